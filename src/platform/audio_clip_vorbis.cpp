// Ogg Vorbis decoding goes through libvorbisfile: this file is one of the platform files that wrap a
// library.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "audio_clip.h"
#include "detail/vorbis_file.h"

namespace platform {
namespace detail {

// open_ becomes true only once ov_open_callbacks has succeeded, so a file that could not be opened
// is not cleared here.
VorbisFile::~VorbisFile() {
    if (open_) ov_clear(&file_);
}

// On false, `error` holds the path and the reason; LoadVorbis and OpenStreamed only put the clip's
// name in front of it.
bool VorbisFile::Open(const std::filesystem::path& path, std::string& error) {
    std::FILE* raw = std::fopen(path.c_str(), "rb");
    if (raw == nullptr) {
        error = "cannot open " + path.string();
        return false;
    }
    const auto unusable = [&](const std::string& reason) {
        error = path.string() + " is not a usable Ogg Vorbis file: " + reason;
        return false;
    };
    // On success the decoder owns `raw` and closes it in ov_clear; on failure it is ours to close.
    if (const int opened = ov_open_callbacks(raw, &file_, nullptr, 0, OV_CALLBACKS_DEFAULT); opened != 0) {
        std::fclose(raw);
        return unusable(Reason(opened));
    }
    // Set before the checks below, so that a file refused for its stream information or channel
    // count is still closed by the destructor.
    open_ = true;
    // Link -1 asks for the current bitstream only. A chained file can hold others, which is why
    // LoadVorbis checks the channel count again as it reads.
    const vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr) return unusable("it has no stream information");
    channels_ = info->channels;
    rate_ = info->rate;
    if (channels_ < 1 || channels_ > 2) {
        return unusable("it has " + std::to_string(channels_) + " channels (mono or stereo only)");
    }
    return true;
}

// Link -1 asks for the length of the whole file. An error code is negative and becomes 0 here, so
// an unknown length looks like an empty file: LoadVorbis only reserves less, while OpenStreamed
// refuses the clip.
std::int64_t VorbisFile::TotalFrames() {
    const ogg_int64_t total = ov_pcm_total(&file_, -1);
    return total > 0 ? static_cast<std::int64_t>(total) : 0;
}

// Takes the codes of both opening and reading; each text is worded to follow "is not a usable Ogg
// Vorbis file: ".
std::string VorbisFile::Reason(long code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "it holds no Vorbis stream";
        case OV_EBADHEADER:
            return "its Vorbis headers are damaged";
        case OV_EVERSION:
            return "its Vorbis version is not supported";
        case OV_EREAD:
            return "it could not be read";
        case OV_EFAULT:
            return "the decoder failed";
        case OV_HOLE:
            return "it has a gap (damaged or cut data)";
        case OV_EBADLINK:
            return "a stream link is damaged";
        default:
            return "decoder error " + std::to_string(code);
    }
}

}  // namespace detail

// Gathers the whole file as interleaved floats, then leaves the rate conversion to FromSamples.
// Any decoding error, even a gap that the decoder could skip, gives up the clip.
std::shared_ptr<const AudioClip> AudioClip::LoadVorbis(std::string name, const std::filesystem::path& path,
                                                       Log& log) {
    const auto fail = [&](std::string_view reason) -> std::shared_ptr<const AudioClip> {
        log.Error("audio clip \"" + name + "\": " + path.string() +
                  " is not a usable Ogg Vorbis file: " + std::string(reason));
        return nullptr;
    };
    detail::VorbisFile decoder;
    if (std::string error; !decoder.Open(path, error)) {
        log.Error("audio clip \"" + name + "\": " + error);
        return nullptr;
    }
    const int channels = decoder.Channels();
    std::vector<float> interleaved;
    // Only saves regrowing: one second of 44.1 kHz stereo reserves 88200 floats, and a length of 0
    // reserves nothing.
    interleaved.reserve(static_cast<std::size_t>(decoder.TotalFrames()) * static_cast<std::size_t>(channels));
    int section = 0;
    for (;;) {
        float** planes = nullptr;
        // 4096 is the most frames per call, and fewer may come; 0 means the end of the file.
        // `planes` points into the decoder's own buffers, one per channel, valid only until the
        // next read, so they are copied at once.
        const long frames = ov_read_float(&decoder.Handle(), &planes, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) return fail(detail::VorbisFile::Reason(frames));
        if (ov_info(&decoder.Handle(), section)->channels != channels)
            return fail("its channel count changes");
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) interleaved.push_back(planes[c][f]);
        }
    }
    if (interleaved.empty()) return fail("it holds no samples");
    const long rate = decoder.Rate();
    auto clip = FromSamples(std::move(name), std::move(interleaved), channels, static_cast<int>(rate));
    // Open has already limited the channels to 1 or 2, which leaves the rate as the reason for a
    // null clip.
    if (!clip) return fail("its rate of " + std::to_string(rate) + " Hz is not supported");
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::OpenStreamed(std::string name, const std::filesystem::path& path,
                                                         Log& log) {
    // The comparison is exact and case-sensitive, so "theme.OGG" goes to LoadFile.
    if (path.extension() != ".ogg") return LoadFile(std::move(name), path, log);
    detail::VorbisFile decoder;
    if (std::string error; !decoder.Open(path, error)) {
        log.Error("audio clip \"" + name + "\": " + error);
        return nullptr;
    }
    // Another rate would need converting across block edges and loop points: such a clip is decoded whole.
    if (decoder.Rate() != kSampleRate) return LoadVorbis(std::move(name), path, log);
    const std::int64_t frames = decoder.TotalFrames();
    if (frames == 0) {
        log.Error("audio clip \"" + name + "\": " + path.string() +
                  " is not a usable Ogg Vorbis file: it holds no samples");
        return nullptr;
    }
    // The clip keeps the path, not this decoder, which closes its file on return. The constructor
    // is private, which rules out std::make_shared.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), path, frames, decoder.Channels()));
}

}  // namespace platform

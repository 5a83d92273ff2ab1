// Ogg Vorbis decoding goes through libvorbisfile: this file is one of the platform files that wrap a
// library.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
#include <vorbis/vorbisfile.h>

#include "audio_clip.h"

namespace platform {
namespace {

// libvorbisfile's error codes as a reader understands them.
std::string Reason(long code) {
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

// Closes the decoder on every way out.
struct OpenFile {
    OggVorbis_File file{};
    bool open = false;
    ~OpenFile() {
        if (open) ov_clear(&file);
    }
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::LoadVorbis(std::string name, const std::filesystem::path& path,
                                                       Log& log) {
    const auto fail = [&](std::string_view reason) -> std::shared_ptr<const AudioClip> {
        log.Error("audio clip \"" + name + "\": " + path.string() +
                  " is not a usable Ogg Vorbis file: " + std::string(reason));
        return nullptr;
    };
    std::FILE* raw = std::fopen(path.c_str(), "rb");
    if (raw == nullptr) {
        log.Error("audio clip \"" + name + "\": cannot open " + path.string());
        return nullptr;
    }
    OpenFile decoder;
    // On success the decoder owns `raw` and closes it in ov_clear; on failure it is ours to close.
    if (const int opened = ov_open_callbacks(raw, &decoder.file, nullptr, 0, OV_CALLBACKS_DEFAULT);
        opened != 0) {
        std::fclose(raw);
        return fail(Reason(opened));
    }
    decoder.open = true;
    const vorbis_info* info = ov_info(&decoder.file, -1);
    if (info == nullptr) return fail("it has no stream information");
    const int channels = info->channels;
    const long rate = info->rate;
    if (channels < 1 || channels > 2) {
        return fail("it has " + std::to_string(channels) + " channels (mono or stereo only)");
    }

    std::vector<float> interleaved;
    if (const ogg_int64_t total = ov_pcm_total(&decoder.file, -1); total > 0) {
        interleaved.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    }
    int section = 0;
    for (;;) {
        float** planes = nullptr;
        const long frames = ov_read_float(&decoder.file, &planes, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) return fail(Reason(frames));
        if (ov_info(&decoder.file, section)->channels != channels) return fail("its channel count changes");
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) interleaved.push_back(planes[c][f]);
        }
    }
    if (interleaved.empty()) return fail("it holds no samples");
    auto clip = FromSamples(std::move(name), std::move(interleaved), channels, static_cast<int>(rate));
    if (!clip) return fail("its rate of " + std::to_string(rate) + " Hz is not supported");
    return clip;
}

}  // namespace platform

// WAVE decoding and rate conversion go through SDL (SDL_LoadWAV_RW, SDL_AudioStream): this file is one of
// the platform files that wrap SDL.
#include "audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

namespace platform {
namespace {

// What a sound file may hold: anything outside is damage, not sound (and would make SDL's converter allocate
// absurd buffers).
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
constexpr int kMaxChannels = 8;

// Bytes of silence for `frames` frames of `format` on `channels` channels.
std::vector<std::uint8_t> Silence(SDL_AudioFormat format, int channels, std::size_t frames) {
    // SDL_AUDIO_BITSIZE counts bits, so 16-bit samples give 2 bytes here.
    const std::size_t sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
    std::vector<std::uint8_t> bytes(frames * static_cast<std::size_t>(channels) * sampleBytes, 0);
    if (!SDL_AUDIO_ISSIGNED(format)) {  // unsigned PCM rests at the middle of its range
        // Only the most significant byte needs setting, and its place depends on byte order:
        // unsigned 16-bit little-endian samples get 0x80 in their second byte, which makes 0x8000.
        // With 8-bit samples the index is 0 and every byte is set.
        const std::size_t top = SDL_AUDIO_ISBIGENDIAN(format) ? 0 : sampleBytes - 1;
        for (std::size_t i = top; i < bytes.size(); i += sampleBytes) bytes[i] = 0x80;
    }
    return bytes;
}

// Converts `length` bytes of interleaved `format` samples to float at AudioClip::kSampleRate with at most
// two channels. Nullopt (SDL's reason in `error`) if SDL cannot convert.
//
// SDL's resampler holds back the last ~1024 output frames even when flushed, so a clip of another rate gets
// silence appended before the flush and is then cut to exactly round(frames × 48000 / rate) frames; the start
// is not delayed.
std::optional<std::vector<float>> Convert(const std::uint8_t* bytes, std::size_t length,
                                          SDL_AudioFormat format, int channels, int rate,
                                          std::string& error) {
    // Mono stays mono; anything wider comes out as stereo.
    const int outChannels = channels < 2 ? channels : 2;
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    // Integer division drops an incomplete last frame: 1003 bytes of 16-bit stereo, at 4 bytes a
    // frame, give 250 frames.
    const std::size_t frames = length / frameBytes;
    // Data already in the target form is copied without SDL. memcpy is used because the byte
    // pointer need not be aligned for float.
    if (format == AUDIO_F32SYS && channels == outChannels && rate == AudioClip::kSampleRate) {
        std::vector<float> samples(frames * static_cast<std::size_t>(channels));
        std::memcpy(samples.data(), bytes, samples.size() * sizeof(float));
        return samples;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                                 static_cast<Uint8>(outChannels), AudioClip::kSampleRate);
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // The exact length the clip must have after resampling: 22050 frames at 44100 Hz become 24000.
    const auto outFrames =
        static_cast<std::size_t>(std::llround(static_cast<double>(frames) * AudioClip::kSampleRate / rate));
    // SDL_AudioStreamPut takes an int length: feed very long clips in pieces of whole frames.
    constexpr std::size_t kPiece = std::size_t{1} << 24;
    // Rounded down to whole frames so that no frame is split between two puts. With 6-byte frames,
    // 16777216 becomes 16777212.
    const std::size_t piece = kPiece - kPiece % frameBytes;
    bool ok = true;
    for (std::size_t done = 0; ok && done < frames * frameBytes; done += piece) {
        const std::size_t n = std::min(piece, frames * frameBytes - done);
        ok = SDL_AudioStreamPut(stream, bytes + done, static_cast<int>(n)) == 0;
    }
    if (ok && rate != AudioClip::kSampleRate) {
        // The tail is counted in source frames and must still exceed the held-back output after
        // conversion. A tenth of a second gives about 4800 output frames at high rates, and the
        // floor of 2048 covers low ones. At 44100 Hz it is 4410 + 64 = 4474 source frames, or
        // about 4870 output frames.
        const auto tail = Silence(format, channels, static_cast<std::size_t>(std::max(rate / 10, 2048) + 64));
        ok = SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0;
    }
    // Flushing makes SDL hand over what it still buffers, so it has to come after the last put and
    // before the available size is read.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    std::vector<float> samples;
    if (ok) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got =
            SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        ok = got >= 0;
        // Uses the count actually delivered, then cuts off the appended silence. outFrames counts
        // frames, so it is multiplied by the channels to compare with floats.
        if (ok)
            samples.resize(std::min(static_cast<std::size_t>(got) / sizeof(float), outFrames * outChannels));
    }
    // The message is fetched before the stream is freed, so that no further SDL call can replace
    // it. The stream is freed on success and failure alike.
    if (!ok) error = SDL_GetError();
    SDL_FreeAudioStream(stream);
    if (!ok) return std::nullopt;
    return samples;
}

}  // namespace

// Takes samples already at kSampleRate; sourceRate only records what they were converted from.
// channels must not be 0, since it is a divisor below.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sourceRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sourceRate_(sourceRate) {
    // Keeps whole frames only, so that frames_ times channels_ equals the sample count.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    for (float& s : samples_) {
        // A NaN or infinity would spread through every sum it enters, so it becomes silence.
        if (!std::isfinite(s)) s = 0;
    }
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
}

// For clips played from a file: samples_ stays empty, so the length has to come from the caller.
AudioClip::AudioClip(std::string name, std::filesystem::path streamFile, std::int64_t frames, int channels)
    : name_(std::move(name)),
      streamFile_(std::move(streamFile)),
      channels_(channels),
      sourceRate_(kSampleRate),
      frames_(frames) {}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(std::string name, const std::filesystem::path& file,
                                                    Log& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.Error("audio clip \"" + name + "\": cannot open " + file.string());
        return nullptr;
    }
    // One read of the whole file: music clips are megabytes.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure; clamped to 0, it leads to an empty buffer, which LoadWavBytes
    // reports as an empty file.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0, std::ios::beg);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        log.Error("audio clip \"" + name + "\": cannot read " + file.string());
        return nullptr;
    }
    return LoadWavBytes(std::move(name), bytes, file.string(), log);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(std::string name, const std::filesystem::path& file,
                                                     Log& log) {
    // The comparison is exact and case-sensitive; every other extension goes to the WAVE loader.
    if (file.extension() == ".ogg") return LoadVorbis(std::move(name), file, log);
    return LoadWav(std::move(name), file, log);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWavBytes(std::string name,
                                                         std::span<const std::uint8_t> bytes,
                                                         std::string_view origin, Log& log) {
    // Captures name by reference, so name may be moved from only after the last possible call to
    // fail.
    const auto fail = [&](std::string_view reason) -> std::shared_ptr<const AudioClip> {
        log.Error("audio clip \"" + name + "\": " + std::string(origin) +
                  " is not a usable WAVE file: " + std::string(reason));
        return nullptr;
    };
    if (bytes.empty()) return fail("the file is empty");
    // SDL_RWFromConstMem takes its size as an int, so the cast below needs this limit.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return fail("the file is larger than 2 GiB");

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    SDL_AudioSpec layout{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 tells SDL to close rw itself, on failure too. On success the buffer belongs to this
    // function until SDL_FreeWAV.
    if (!SDL_LoadWAV_RW(rw, 1, &layout, &buffer, &length)) return fail(SDL_GetError());

    std::string error;
    std::optional<std::vector<float>> samples;
    // The limits are checked before Convert sees the layout. Each branch only sets error, so every
    // outcome reaches the one SDL_FreeWAV below.
    if (length == 0) {
        error = "it holds no samples";
    } else if (layout.freq < kMinRate || layout.freq > kMaxRate) {
        error = "its rate of " + std::to_string(layout.freq) + " Hz is outside " + std::to_string(kMinRate) +
                ".." + std::to_string(kMaxRate) + " Hz";
    } else if (layout.channels > kMaxChannels) {
        error = "it has " + std::to_string(layout.channels) + " channels (at most " +
                std::to_string(kMaxChannels) + ")";
    } else {
        samples = Convert(buffer, length, layout.format, layout.channels, layout.freq, error);
        // Data shorter than one frame has a nonzero length but converts to nothing.
        if (samples && samples->empty()) error = "it holds no samples";
    }
    SDL_FreeWAV(buffer);
    if (!samples || samples->empty()) return fail(error);
    // Must match the channel count Convert produced, or the interleaved samples would be read as
    // the wrong frames.
    const int channels = layout.channels < 2 ? layout.channels : 2;
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(*samples), channels, layout.freq));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate) {
    // Bad arguments give null without a log entry, as there is no log here.
    if ((channels != 1 && channels != 2) || sampleRate < kMinRate || sampleRate > kMaxRate) return nullptr;
    interleaved.resize(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
    // Empty input skips the conversion and yields a clip of zero frames, where LoadWavBytes would
    // fail.
    if (sampleRate != kSampleRate && !interleaved.empty()) {
        // Cleaned before resampling, because the filter mixes neighbouring samples and would
        // spread one NaN over many; the constructor's own pass would come too late.
        for (float& s : interleaved) {
            if (!std::isfinite(s)) s = 0;
        }
        std::string error;
        auto converted =
            Convert(reinterpret_cast<const std::uint8_t*>(interleaved.data()),
                    interleaved.size() * sizeof(float), AUDIO_F32SYS, channels, sampleRate, error);
        if (!converted) return nullptr;
        interleaved = std::move(*converted);
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(interleaved), channels, sampleRate));
}

}  // namespace platform

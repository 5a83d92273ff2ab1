// AudioClip: an immutable sound at the mixer's rate (48 kHz), mono or stereo: either float samples held in
// memory, or (music) an Ogg Vorbis file streamed from disk as it plays (audio_stream.h).
// Clips are shared (std::shared_ptr<const AudioClip>) by the sources and voices that play them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "log.h"

namespace platform {

class AudioClip {
public:
    // Every clip is stored at this rate; other rates are converted when the clip is made.
    static constexpr int kSampleRate = 48000;

    // Reads a RIFF WAVE file (PCM 8/16/24/32-bit, float32, or the compressed kinds SDL reads; any rate from
    // 1 to 768 kHz; mono or stereo, up to 8 channels mixed down to stereo) and converts it to kSampleRate.
    // Null, with one log line naming the file and the reason, if the file is missing, damaged, foreign or
    // holds no samples.
    static std::shared_ptr<const AudioClip> LoadWav(std::string name, const std::filesystem::path& file,
                                                    Log& log);
    // Reads an Ogg Vorbis file (mono or stereo, any rate the converter takes), decoded once into samples at
    // kSampleRate. Null, with one log line naming the file and the reason, if it is missing, damaged or
    // foreign.
    static std::shared_ptr<const AudioClip> LoadVorbis(std::string name, const std::filesystem::path& file,
                                                       Log& log);
    // LoadVorbis for a ".ogg" file, LoadWav for any other.
    static std::shared_ptr<const AudioClip> LoadFile(std::string name, const std::filesystem::path& file,
                                                     Log& log);
    // A clip played from its file as it plays: only the headers and the length of an Ogg Vorbis file at
    // kSampleRate are read now; a voice decodes the rest a second or so ahead of where it plays (a level's
    // music would hold 12 MB decoded). Any other file (another rate, WAVE) is loaded whole, as LoadFile.
    // Null, with one log line as LoadVorbis, if the file is missing, damaged or foreign.
    static std::shared_ptr<const AudioClip> OpenStreamed(std::string name, const std::filesystem::path& file,
                                                         Log& log);
    // The same from the bytes of a WAVE file; `origin` names them in the log line.
    static std::shared_ptr<const AudioClip> LoadWavBytes(std::string name,
                                                         std::span<const std::uint8_t> bytes,
                                                         std::string_view origin, Log& log);
    // A clip from interleaved samples (`channels` 1 or 2) at `sampleRate`, converted to kSampleRate. A
    // trailing partial frame is dropped and non-finite samples become 0. Null unless `channels` is 1 or 2 and
    // `sampleRate` is 1 to 768 kHz.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate = kSampleRate);

    const std::string& Name() const { return name_; }
    // Always kSampleRate (samples are converted when the clip is made).
    int SampleRate() const { return kSampleRate; }
    // The rate the samples were given or stored in before conversion.
    int SourceSampleRate() const { return sourceRate_; }
    // 1 (mono: the same signal on both output channels) or 2 (left, right).
    int Channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    std::int64_t Frames() const { return frames_; }
    // Seconds.
    double Length() const { return static_cast<double>(frames_) / kSampleRate; }
    // Interleaved samples, Frames() × Channels() of them, each finite; empty for a streamed clip.
    std::span<const float> Samples() const { return samples_; }
    // Played from StreamFile() as it plays (OpenStreamed), not held in memory.
    bool IsStreamed() const { return !streamFile_.empty(); }
    const std::filesystem::path& StreamFile() const { return streamFile_; }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sourceRate);
    AudioClip(std::string name, std::filesystem::path streamFile, std::int64_t frames, int channels);

    std::string name_;
    std::vector<float> samples_;
    std::filesystem::path streamFile_;
    int channels_;
    int sourceRate_;
    std::int64_t frames_;
};

}  // namespace platform

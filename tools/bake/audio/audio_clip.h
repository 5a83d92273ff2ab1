// A baked sound clip in memory: float samples at the clip rate, plus what the index reports about it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake::audio {

// Every clip is baked at the game mixer's rate, so nothing is resampled at play time.
inline constexpr int kSampleRate = 48000;

// A spoken item's span inside a narration clip, in seconds from the clip's start.
struct SpokenSpan {
    double start = 0;
    double end = 0;
};

struct AudioClip {
    std::string name;
    int channels = 1;
    std::vector<float> samples;  // interleaved, full scale ±1
    // Narration clips only: one entry per timing row, empty for a row that speaks nothing.
    std::vector<std::optional<SpokenSpan>> spokenSpans;

    // Number of sample frames (samples per channel).
    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
};

}  // namespace bake::audio

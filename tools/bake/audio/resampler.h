// Band-limited sample-rate conversion for sound made at another rate than the clips'.
#pragma once

#include <span>
#include <vector>

namespace bake::audio {

// Converts mono `input` from `fromRate` to `toRate` with a windowed-sinc kernel; content above the
// lower rate's Nyquist frequency is filtered out rather than folded back.
std::vector<float> Resample(std::span<const float> input, int fromRate, int toRate);

}  // namespace bake::audio

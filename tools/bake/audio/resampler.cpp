// Each output sample is the input convolved with a Blackman-windowed sinc centred on its position in
// input time; 16 zero crossings each side keep the pass band flat to about 90 % of the lower Nyquist.
// The rates' ratio is reduced to lowest terms, so an output sample's position between input samples
// takes only `up` distinct values and the kernel is computed once per value (polyphase form).
#include "resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bake::audio {

namespace {

constexpr double kZeroCrossings = 16;
constexpr double kPassBand = 0.92;  // share of the lower Nyquist frequency kept

double Sinc(double x) {
    if (x == 0) return 1;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double Blackman(double u) {  // u in [-1, 1]
    return 0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
}

}  // namespace

std::vector<float> Resample(std::span<const float> input, int fromRate, int toRate) {
    if (fromRate == toRate || input.empty()) return {input.begin(), input.end()};
    const int common = std::gcd(fromRate, toRate);
    const auto up = static_cast<std::size_t>(toRate / common);
    const auto down = static_cast<std::size_t>(fromRate / common);
    const double cutoff = kPassBand * std::min(1.0, static_cast<double>(up) / static_cast<double>(down));
    const double halfWidth = kZeroCrossings / cutoff;  // in input samples
    const auto reach = static_cast<std::size_t>(std::ceil(halfWidth));
    const std::size_t taps = 2 * reach;

    // kernels[phase * taps + i] weighs input sample (base - reach + 1 + i) for an output at base + phase/up.
    std::vector<double> kernels(up * taps, 0.0);
    for (std::size_t phase = 0; phase < up; ++phase) {
        const double fraction = static_cast<double>(phase) / static_cast<double>(up);
        for (std::size_t i = 0; i < taps; ++i) {
            const double x = fraction + static_cast<double>(reach) - 1 - static_cast<double>(i);
            if (std::abs(x) < halfWidth)
                kernels[phase * taps + i] = cutoff * Sinc(cutoff * x) * Blackman(x / halfWidth);
        }
    }

    const std::size_t outputCount = (input.size() * up + down - 1) / down;
    std::vector<float> output(outputCount, 0.0f);
    for (std::size_t j = 0; j < outputCount; ++j) {
        const std::size_t base = j * down / up;
        const std::size_t phase = j * down % up;
        const double* kernel = &kernels[phase * taps];
        double sum = 0;
        for (std::size_t i = 0; i < taps; ++i) {
            // Input index base - reach + 1 + i, skipped outside the input (silence there).
            if (base + 1 + i < reach) continue;
            const std::size_t k = base + 1 + i - reach;
            if (k >= input.size()) break;
            sum += input[k] * kernel[i];
        }
        output[j] = static_cast<float>(sum);
    }
    return output;
}

}  // namespace bake::audio

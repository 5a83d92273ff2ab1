/*
 * Turns a pitch and a length into mono samples in two ways. The struck voices hand a short table
 * of partials to StruckTone, while the two held voices build a Wavetable on each call and read it
 * frame by frame under an AttackRelease envelope. The note functions keep no state between calls
 * and share one signature, so a song can hold any of them as its instrument pointer.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "audio_clip.h"
#include "synth.h"

namespace bake::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One cycle of a waveform made of the first harmonics at the given amplitudes, read with linear
// interpolation: held notes run for seconds, and this keeps them cheap.
class Wavetable {
public:
    explicit Wavetable(std::span<const double> harmonics) {
        for (std::size_t i = 0; i < kSize; ++i) {
            const double x = kTwoPi * static_cast<double>(i) / kSize;
            double v = 0;
            // Entry 0 is the fundamental, hence n + 1. The amplitudes are summed as given, not
            // normalised.
            for (std::size_t n = 0; n < harmonics.size(); ++n)
                v += harmonics[n] * std::sin(static_cast<double>(n + 1) * x);
            _table[i] = v;
        }
    }

    // Value at `phase` cycles (any real number; only its fraction matters).
    double At(double phase) const {
        // Taking the floor keeps negative phases in range: -0.25 becomes 0.75, position 3072.
        const double position = (phase - std::floor(phase)) * kSize;
        const auto i = static_cast<std::size_t>(position);
        const double frac = position - static_cast<double>(i);
        // The second wrap joins the cycle's ends: position 4095.5 averages entries 4095 and 0. The
        // first covers a fraction that rounds up to 1.
        return _table[i % kSize] * (1 - frac) + _table[(i + 1) % kSize] * frac;
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::array<double, kSize> _table{};
};

}  // namespace

std::vector<float> MarimbaNote(double hz, double seconds) {
    // 1 at 440 Hz and about 1.23 at 220 Hz, which lengthens only the fundamental, from 0.5 to
    // about 0.62. `hz` must be above zero.
    const double lowRing = std::pow(440.0 / hz, 0.3);
    const Partial partials[] = {{1.0, 1.0, 0.5 * lowRing}, {3.93, 0.25, 0.1}, {9.2, 0.04, 0.03}};
    return StruckTone(hz, partials, 0.003, seconds);
}

std::vector<float> MusicBoxNote(double hz, double seconds) {
    constexpr Partial kPartials[] = {{1.0, 1.0, 1.2}, {2.0, 0.18, 0.5}, {3.01, 0.12, 0.3}, {5.4, 0.05, 0.1}};
    return StruckTone(hz, kPartials, 0.002, seconds);
}

std::vector<float> BellNote(double hz, double seconds) {
    constexpr Partial kPartials[] = {
        {1.0, 1.0, 0.45}, {2.0, 0.35, 0.25}, {3.0, 0.12, 0.12}, {4.2, 0.05, 0.06}};
    return StruckTone(hz, kPartials, 0.003, seconds);
}

std::vector<float> TinkleNote(double hz, double seconds) {
    constexpr Partial kPartials[] = {{1.0, 1.0, 0.18}, {2.76, 0.3, 0.06}, {5.4, 0.1, 0.03}};
    return StruckTone(hz, kPartials, 0.001, seconds);
}

std::vector<float> HornNote(double hz, double seconds) {
    constexpr double kHarmonics[] = {1.0, 1.0 / 4, 1.0 / 9, 1.0 / 16, 1.0 / 25, 1.0 / 36};
    const Wavetable wave(kHarmonics);
    std::vector<float> out(Frames(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch swings by at most 0.4%, reaching full depth after a quarter of a second.
        const double vibrato = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t * 4);
        // Phase is accumulated because multiplying the varying frequency by `t` would make the
        // swing grow as the note goes on.
        phase += hz * vibrato / kSampleRate;
        out[i] = static_cast<float>(AttackRelease(t, seconds, 0.025, 0.08) * wave.At(phase));
    }
    return out;
}

std::vector<float> PadNote(double hz, double seconds) {
    constexpr double kHarmonics[] = {1.0, 0.3, 0.12, 0.05, 0.02};
    constexpr double kDetuneCents = 5;
    const Wavetable wave(kHarmonics);
    const double spread = std::exp2(kDetuneCents / 1200.0);
    std::vector<float> out(Frames(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cycles = hz * t;
        // At 440 Hz the voices run near 441.3 and 438.7 Hz, beating about 2.5 times a second. The
        // quarter-cycle offset keeps them from starting in step.
        const double voices = wave.At(cycles * spread) + wave.At(cycles / spread + 0.25);
        out[i] = static_cast<float>(0.5 * voices * AttackRelease(t, seconds, 0.7, 1.2));
    }
    return out;
}

std::vector<float> BassNote(double hz, double seconds) {
    constexpr Partial kPartials[] = {{1.0, 1.0, 0.9}, {2.0, 0.25, 0.3}, {3.0, 0.06, 0.15}};
    return StruckTone(hz, kPartials, 0.01, seconds);
}

}  // namespace bake::audio

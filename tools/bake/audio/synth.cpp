/*
 * Builds sounds as plain float buffers at one fixed sample rate. The tone makers sum or glide
 * sines under an envelope and fade their own tails, and their results can then be mixed at frame
 * offsets, filtered, scaled to a peak and faded at the edges. Noise and filters carry state from
 * sample to sample, so a separate stream needs its own object and its samples must go through in
 * order.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_clip.h"

namespace bake::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Partials above this share of the Nyquist frequency are left out: they would fold back as noise.
constexpr double kHighestPartialHz = 0.45 * kSampleRate;

// Rises from 0 at x = 0 through 0.5 at the middle to 1 at x = 1, level at both ends so that ramps
// join without a click. Clamping holds the end values outside that range.
double RaisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

// The duration must not be negative, since the result is unsigned.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double MidiToHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

float Noise::Next() {
    return static_cast<float>(NextUnit() * 2.0 - 1.0);
}

// The shifts never turn a nonzero state into zero, which would stay zero for good; the constructor
// replaces a zero seed for that reason. Dividing by 2^32 keeps the result below 1.
double Noise::NextUnit() {
    // xorshift32: tiny, fast and the same everywhere, unlike the standard library's distributions.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<double>(_state) / 4294967296.0;
}

double AttackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    // Both branches meet at gain 1 when t equals `attack`. A zero attack never gets here, so
    // nothing is divided by zero.
    if (t < attack) return RaisedCosine(t / attack);
    return std::exp(-(t - attack) / decay);
}

double AttackRelease(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0;
    // The ramps multiply, so a note shorter than attack plus release never reaches full gain. Both
    // times must be above zero.
    return RaisedCosine(t / attack) * RaisedCosine((length - t) / release);
}

std::vector<float> StruckTone(double hz, std::span<const Partial> partials, double attack, double seconds) {
    std::vector<float> out(Frames(seconds), 0.0f);
    for (const Partial& partial : partials) {
        const double partialHz = hz * partial.ratio;
        if (partialHz >= kHighestPartialHz) continue;
        const double step = kTwoPi * partialHz / kSampleRate;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            out[i] += static_cast<float>(partial.amplitude * AttackDecay(t, attack, partial.decaySeconds) *
                                         std::sin(step * static_cast<double>(i)));
        }
    }
    // The sines start at zero, so only the tail needs a fade. A 0.06 s tone fades over its last
    // 0.015 s.
    FadeEdges(out, 1, 0.0, std::min(0.05, seconds / 4));
    return out;
}

std::vector<float> GlideTone(double fromHz, double toHz, double seconds, double attack, double decay,
                             double secondHarmonic) {
    std::vector<float> out(Frames(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal times give equal pitch ratios: a glide from 200 to 800 Hz passes 400 Hz halfway.
        const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        // Summing the phase step by step keeps the wave continuous while its frequency changes;
        // doubling that phase below gives the octave, locked to the fundamental.
        phase += kTwoPi * hz / kSampleRate;
        const double wave = std::sin(phase) + secondHarmonic * std::sin(2 * phase);
        out[i] = static_cast<float>(AttackDecay(t, attack, decay) * wave);
    }
    FadeEdges(out, 1, 0.0, std::min(0.03, seconds / 4));
    return out;
}

// Dividing by a0 once here spares a division for each sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}

Biquad Biquad::BandPass(double hz, double q) {
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

Biquad Biquad::LowPass(double hz, double q) {
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double hz, double q) {
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value must be moved before the newer one replaces it.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

void MixInto(std::vector<float>& target, std::span<const float> source, std::size_t at, float gain) {
    // Sounds may overlap: 50 samples at 100 grow a 120-sample target to 150 and add to the 20
    // already there. `source` must not view `target`, because growing can move its storage.
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += gain * source[i];
}

void NormalizePeak(std::span<float> samples, double peakDbfs) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak == 0) return;
    // A peak of 0.5 with a target of -20 dBFS gives 0.1 / 0.5 = 0.2.
    const float gain = static_cast<float>(std::pow(10.0, peakDbfs / 20.0) / peak);
    for (float& s : samples) s *= gain;
}

void FadeEdges(std::span<float> samples, int channels, double fadeIn, double fadeOut) {
    const auto stride = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / stride;
    const std::size_t inFrames = std::min(frames, Frames(fadeIn));
    const std::size_t outFrames = std::min(frames, Frames(fadeOut));
    for (std::size_t f = 0; f < frames; ++f) {
        double gain = 1;
        if (f < inFrames) gain *= RaisedCosine(static_cast<double>(f) / static_cast<double>(inFrames));
        // The last frame has distance 0 and so gain 0, as the first has with a fade-in. A fade of
        // no frames leaves its edge alone, and overlapping fades multiply.
        const std::size_t fromEnd = frames - 1 - f;
        if (fromEnd < outFrames)
            gain *= RaisedCosine(static_cast<double>(fromEnd) / static_cast<double>(outFrames));
        if (gain == 1) continue;
        for (std::size_t c = 0; c < stride; ++c) samples[f * stride + c] *= static_cast<float>(gain);
    }
}

}  // namespace bake::audio

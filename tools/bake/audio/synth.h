// Small synthesis kit for the baked sounds: tones, envelopes, filters, noise and buffer helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bake::audio {

// Whole frames at the clip rate for a duration in seconds (rounded to nearest).
std::size_t Frames(double seconds);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double midi);

// White noise in [-1, 1] from a fixed seed: the same seed gives the same samples on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed != 0 ? seed : 1u) {}

    // Next sample of the sequence.
    float Next();
    // Next value in [0, 1).
    double NextUnit();

private:
    std::uint32_t _state;
};

// Gain at time t: a raised-cosine rise over `attack` seconds, then an exponential fall with time constant
// `decay`.
double AttackDecay(double t, double attack, double decay);

// Gain at time t of a held note `length` seconds long: raised-cosine rise and fall, flat in between.
double AttackRelease(double t, double length, double attack, double release);

// One sine component of a struck tone, relative to its fundamental.
struct Partial {
    double ratio = 1;
    double amplitude = 1;
    double decaySeconds = 1;
};

// A struck or plucked tone (bell, marimba bar, music-box tine): decaying sine partials after a soft
// attack, `seconds` long and faded to silence at its end.
std::vector<float> StruckTone(double hz, std::span<const Partial> partials, double attack, double seconds);

// A sine whose pitch glides exponentially from `fromHz` to `toHz` over `seconds`, with a soft
// attack-decay gain; `secondHarmonic` adds that much of the octave for warmth.
std::vector<float> GlideTone(double fromHz, double toHz, double seconds, double attack, double decay,
                             double secondHarmonic);

// Second-order filter section (RBJ cookbook forms), processed one sample at a time.
class Biquad {
public:
    // Band-pass around `hz` with quality `q`, 0 dB at the centre.
    static Biquad BandPass(double hz, double q);
    // Low-pass at `hz` with quality `q` (0.707 is maximally flat).
    static Biquad LowPass(double hz, double q);
    // High-pass at `hz` with quality `q`.
    static Biquad HighPass(double hz, double q);

    // Filters one sample.
    float Process(float x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Adds `source` × `gain` into `target` starting at frame `at`, growing `target` as needed (mono).
void MixInto(std::vector<float>& target, std::span<const float> source, std::size_t at, float gain);

// Scales the samples so that the largest magnitude sits at `peakDbfs` (silence stays silence).
void NormalizePeak(std::span<float> samples, double peakDbfs);

// Fades the first `fadeIn` and last `fadeOut` seconds with raised-cosine ramps, so a clip starts and ends
// at zero; `channels` tells how the samples are interleaved.
void FadeEdges(std::span<float> samples, int channels, double fadeIn, double fadeOut);

}  // namespace bake::audio

// Each effect is a few tones and filtered noise bursts mixed at fixed times. Everything is kept soft:
// sine partials, rounded attacks, low-passed noise, nothing above a few kHz that could sting.
#include "sound_effects.h"

#include <cstdint>
#include <iterator>

#include "instruments.h"
#include "synth.h"

namespace bake::audio {

namespace {

constexpr double kEffectPeakDbfs = -3.0;

// --- Helpers -------------------------------------------------------------------------------------------

// Noise through `filter`, shaped by an attack-decay gain, `seconds` long.
std::vector<float> NoiseBurst(std::uint32_t seed, Biquad filter, double seconds, double attack,
                              double decay) {
    Noise noise(seed);
    std::vector<float> out(Frames(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] = static_cast<float>(AttackDecay(t, attack, decay)) * filter.Process(noise.Next());
    }
    return out;
}

void LowPass(std::vector<float>& samples, double hz) {
    Biquad filter = Biquad::LowPass(hz, 0.707);
    for (float& s : samples) s = filter.Process(s);
}

// --- Effects -------------------------------------------------------------------------------------------

// A right answer: two bell notes rising a sixth, G5 then E6.
std::vector<float> Match() {
    std::vector<float> out;
    MixInto(out, BellNote(MidiToHz(79), 0.6), 0, 0.8f);
    MixInto(out, BellNote(MidiToHz(88), 0.65), Frames(0.09), 1.0f);
    return out;
}

// A wrong answer, gentle and never scary: two soft low "boops" gliding down.
std::vector<float> Wrong() {
    std::vector<float> out;
    MixInto(out, GlideTone(330, 262, 0.2, 0.015, 0.12, 0.15), 0, 1.0f);
    MixInto(out, GlideTone(262, 196, 0.32, 0.015, 0.18, 0.15), Frames(0.2), 0.9f);
    LowPass(out, 1200);
    return out;
}

// Something appears: a bubbly upward "bloop" over a faint breath of noise.
std::vector<float> Entry() {
    std::vector<float> out;
    MixInto(out, GlideTone(300, 720, 0.28, 0.02, 0.12, 0.2), 0, 1.0f);
    MixInto(out, NoiseBurst(11, Biquad::BandPass(2500, 1.0), 0.28, 0.08, 0.07), 0, 0.12f);
    LowPass(out, 5000);
    return out;
}

// A balloon or bubble pops: a quick rising blip inside a short puff of band-passed noise.
std::vector<float> Pop() {
    std::vector<float> out;
    MixInto(out, GlideTone(500, 1400, 0.07, 0.002, 0.025, 0.1), 0, 0.8f);
    MixInto(out, NoiseBurst(23, Biquad::BandPass(1800, 0.8), 0.12, 0.001, 0.012), 0, 1.2f);
    LowPass(out, 5000);
    return out;
}

// A soap bubble bursts: a light watery "plip", two quick glides up over a tiny breath of air, softer and
// higher than a balloon's pop.
std::vector<float> BubblePop() {
    std::vector<float> out;
    MixInto(out, GlideTone(650, 1800, 0.09, 0.003, 0.04, 0.05), 0, 0.9f);
    MixInto(out, GlideTone(1100, 2500, 0.06, 0.002, 0.025, 0.0), Frames(0.035), 0.4f);
    MixInto(out, NoiseBurst(41, Biquad::BandPass(3200, 1.2), 0.06, 0.001, 0.01), 0, 0.3f);
    LowPass(out, 6000);
    return out;
}

// A piece drops into place: a short wooden knock over a small low thump.
std::vector<float> Snap() {
    constexpr Partial kKnock[] = {{1.0, 1.0, 0.03}, {2.3, 0.4, 0.012}};
    std::vector<float> out;
    MixInto(out, StruckTone(880, kKnock, 0.001, 0.12), 0, 0.7f);
    MixInto(out, GlideTone(180, 110, 0.1, 0.002, 0.035, 0.0), 0, 0.8f);
    LowPass(out, 4000);
    return out;
}

// A box opens: a quick upward arpeggio of tinkles (C5 E5 G5 C6 E6) over a soft shimmer.
std::vector<float> Reveal() {
    constexpr int kNotes[] = {72, 76, 79, 84, 88};
    std::vector<float> out;
    for (std::size_t i = 0; i < std::size(kNotes); ++i) {
        const float gain = 0.7f + 0.075f * static_cast<float>(i);
        MixInto(out, TinkleNote(MidiToHz(kNotes[i]), 0.4), Frames(0.055 * static_cast<double>(i)), gain);
    }
    std::vector<float> shimmer = NoiseBurst(37, Biquad::HighPass(5000, 0.707), 0.6, 0.2, 0.15);
    MixInto(out, shimmer, 0, 0.15f);
    LowPass(out, 9000);
    return out;
}

// A star is won: a high bell chord with a sprinkle of pentatonic tinkles.
std::vector<float> Star() {
    constexpr int kSparkleNotes[] = {96, 98, 100, 103, 105};  // C7 D7 E7 G7 A7
    std::vector<float> out;
    MixInto(out, BellNote(MidiToHz(88), 0.9), 0, 0.8f);
    MixInto(out, BellNote(MidiToHz(95), 0.85), Frames(0.05), 0.6f);
    Noise chance(53);
    for (int k = 0; k < 7; ++k) {
        const double at = 0.08 + 0.09 * k + 0.03 * chance.NextUnit();
        const int note =
            kSparkleNotes[static_cast<std::size_t>(chance.NextUnit() * std::size(kSparkleNotes))];
        MixInto(out, TinkleNote(MidiToHz(note), 0.25), Frames(at), 0.3f - 0.03f * k);
    }
    LowPass(out, 9000);
    return out;
}

// A button press: a short soft tick with a little body under it.
std::vector<float> Click() {
    constexpr Partial kTick[] = {{1.0, 1.0, 0.012}, {2.1, 0.3, 0.006}};
    constexpr Partial kBody[] = {{1.0, 0.5, 0.02}};
    std::vector<float> out;
    MixInto(out, StruckTone(1200, kTick, 0.0008, 0.06), 0, 1.0f);
    MixInto(out, StruckTone(500, kBody, 0.001, 0.06), 0, 1.0f);
    LowPass(out, 6000);
    return out;
}

// A level is done: a short happy fanfare, "ta-ta-ta-taaa, ta-ta-taaaa", ending on a full C major chord.
std::vector<float> LevelComplete() {
    struct FanfareNote {
        double at, seconds;
        int midi;
    };
    constexpr FanfareNote kNotes[] = {{0.0, 0.14, 67},  {0.13, 0.14, 72}, {0.26, 0.14, 76}, {0.39, 0.32, 79},
                                      {0.72, 0.13, 76}, {0.86, 0.13, 79}, {1.0, 0.95, 84},  {1.0, 0.95, 79},
                                      {1.0, 0.95, 76},  {1.0, 0.95, 72}};
    std::vector<float> out;
    for (const FanfareNote& note : kNotes) {
        const double hz = MidiToHz(note.midi);
        MixInto(out, HornNote(hz, note.seconds), Frames(note.at), 0.5f);
        MixInto(out, MarimbaNote(hz, note.seconds + 0.3), Frames(note.at), 0.35f);
    }
    MixInto(out, TinkleNote(MidiToHz(96), 0.4), Frames(1.05), 0.15f);
    LowPass(out, 7000);
    return out;
}

struct EffectRecipe {
    const char* name;
    std::vector<float> (*make)();
};

constexpr EffectRecipe kEffects[] = {
    {"match", Match},          {"wrong", Wrong},
    {"entry", Entry},          {"pop", Pop},
    {"bubble_pop", BubblePop}, {"snap", Snap},
    {"reveal", Reveal},        {"star", Star},
    {"click", Click},          {"level_complete", LevelComplete},
};

}  // namespace

std::vector<AudioClip> MakeSoundEffects() {
    std::vector<AudioClip> clips;
    for (const EffectRecipe& recipe : kEffects) {
        AudioClip clip{.name = recipe.name, .channels = 1, .samples = recipe.make(), .spokenSpans = {}};
        NormalizePeak(clip.samples, kEffectPeakDbfs);
        FadeEdges(clip.samples, 1, 0.002, 0.01);
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace bake::audio

// The baked sounds' instruments: one mono note at a time, as samples at the clip rate.
#pragma once

#include <vector>

namespace bake::audio {

// A soft wooden bar: strong fundamental, quick overtones; rings a little longer in the low notes.
std::vector<float> MarimbaNote(double hz, double seconds);

// A music-box tine: a clear, long-ringing fundamental with a faint metallic shimmer.
std::vector<float> MusicBoxNote(double hz, double seconds);

// A round bell with octave and twelfth overtones.
std::vector<float> BellNote(double hz, double seconds);

// A tiny high tinkle, for sparkles.
std::vector<float> TinkleNote(double hz, double seconds);

// A round, horn-like held note with a gentle vibrato.
std::vector<float> HornNote(double hz, double seconds);

// A warm held pad note: two slightly detuned flute-like voices, slow rise and long release included in
// `seconds`.
std::vector<float> PadNote(double hz, double seconds);

// A soft plucked bass note.
std::vector<float> BassNote(double hz, double seconds);

}  // namespace bake::audio

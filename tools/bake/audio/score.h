// A tiny text notation for the music loops: melody lines by steps and chord symbols by bars.
#pragma once

#include <string_view>
#include <vector>

namespace bake::audio {

// One note of a melody line, placed and measured in score steps.
struct ScoreNote {
    int step = 0;
    int steps = 1;
    int midi = 60;
};

// Reads a melody line of whitespace-separated tokens, one per step: a note name with octave ("C5", "F#4",
// "Bb3") starts a note, "-" holds the note before one step longer, "." rests. Throws std::invalid_argument
// on any other token.
std::vector<ScoreNote> ParseMelody(std::string_view line);

// A chord as pitch class of its root (C = 0) and intervals above the root in semitones.
struct Chord {
    int rootPitchClass = 0;
    std::vector<int> intervals;
};

// Reads whitespace-separated chord symbols, a root ("C", "F#", "Bb") with an optional "m" (minor) and "7"
// (dominant seventh). Throws std::invalid_argument on anything else.
std::vector<Chord> ParseChords(std::string_view symbols);

}  // namespace bake::audio

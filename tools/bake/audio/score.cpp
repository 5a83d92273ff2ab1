/*
 * Turns short text lines into notes and chords. Both parsers split their line at whitespace and
 * let one shared helper take the note letter and its accidental off the front of a token, then
 * read what is left in their own way. A token that does not fit throws, so a caller gets the whole
 * line or nothing.
 */
#include "score.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

namespace bake::audio {

namespace {

// The words are views into `text`, so they hold only as long as its characters do. Blank text
// gives no words.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Reads a note letter with an optional sharp or flat from the front of `text`, consuming it.
std::optional<int> TakePitchClass(std::string_view& text) {
    constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pitchClass = kNaturals[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pitchClass += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Adding 12 first keeps the remainder from going negative: a flat C is -1 and wraps to 11, a
    // sharp B is 12 and wraps to 0.
    return (pitchClass + 12) % 12;
}

[[noreturn]] void Reject(std::string_view what, std::string_view token) {
    throw std::invalid_argument("bad " + std::string(what) + " '" + std::string(token) + "'");
}

}  // namespace

std::vector<ScoreNote> ParseMelody(std::string_view line) {
    std::vector<ScoreNote> notes;
    int step = 0;
    for (std::string_view token : SplitWords(line)) {
        if (token == "-") {
            // A hold must directly follow a note or another hold. In "C5 - . -" the note ends at
            // step 2, so the hold at step 3 is rejected.
            if (notes.empty() || notes.back().step + notes.back().steps != step) Reject("hold", token);
            ++notes.back().steps;
        } else if (token != ".") {
            std::string_view rest = token;
            const std::optional<int> pitchClass = TakePitchClass(rest);
            if (!pitchClass || rest.size() != 1 || !std::isdigit(static_cast<unsigned char>(rest[0]))) {
                Reject("note", token);
            }
            const int octave = rest[0] - '0';
            // "Bb3" gives 12 * 4 + 10 = 58.
            notes.push_back({.step = step, .steps = 1, .midi = 12 * (octave + 1) + *pitchClass});
        }
        ++step;
    }
    return notes;
}

std::vector<Chord> ParseChords(std::string_view symbols) {
    std::vector<Chord> chords;
    for (std::string_view symbol : SplitWords(symbols)) {
        std::string_view rest = symbol;
        const std::optional<int> root = TakePitchClass(rest);
        if (!root) Reject("chord", symbol);
        Chord chord{.rootPitchClass = *root, .intervals = {0, 4, 7}};
        // The triad starts out major and "m" lowers its third, so "Gm7" ends as 0, 3, 7, 10.
        // "Cmaj7" loses its "m" here and is then rejected for "aj7".
        if (!rest.empty() && rest[0] == 'm') {
            chord.intervals[1] = 3;
            rest.remove_prefix(1);
        }
        if (rest == "7") {
            chord.intervals.push_back(10);
        } else if (!rest.empty()) {
            Reject("chord", symbol);
        }
        chords.push_back(chord);
    }
    return chords;
}

}  // namespace bake::audio

// What each narration clip says and where: the vocabulary's timing rows with the text spoken in each.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/narration.h"
#include "vocabulary/spoken_lines.h"

namespace bake::audio {

// One row of a clip: a segment in seconds from the clip's start and the text spoken in it.
struct NarrationRow {
    double start;
    double end;
    std::string text;  // empty for a row that belongs to no item and stays silent
};

// One narration clip: its name and its rows in the game's row order.
struct NarrationScript {
    std::string_view clipName;
    std::vector<NarrationRow> rows;
    // Rows the game plays end to end as parts of one line: each is spoken to fill its span to the edges,
    // so a join is no longer than a pause between words.
    bool joined = false;
};

namespace detail {

inline std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The text spoken in row `row` of a category's clip. Letters are written with a full stop so the voice
// says the letter's name ("A." is "ay", not "uh").
inline std::string SpokenText(vocabulary::NarrationCategory category, std::size_t row) {
    using vocabulary::NarrationCategory;
    switch (category) {
        case NarrationCategory::LETTERS:
            return std::string(1, static_cast<char>('A' + row)) + ".";
        case NarrationCategory::NUMBERS:
            return Lower(vocabulary::kNumberWords[row]);
        case NarrationCategory::SHAPES:
            return Lower(vocabulary::kShapes[row].name);
        case NarrationCategory::COLORS:
            return Lower(vocabulary::kColors[row].name);
        case NarrationCategory::PUZZLES:
            return std::string(vocabulary::kPuzzles[row].title);
        case NarrationCategory::WORDS:
            return Lower(vocabulary::WordAt(static_cast<int>(row)).value_or(""));
    }
    return {};
}

}  // namespace detail

// Every narration clip the bake makes: the categories' in the vocabulary's order, then the guides' and
// the titles'.
inline std::vector<NarrationScript> NarrationScripts() {
    std::vector<NarrationScript> scripts;
    for (const vocabulary::NarrationClip& clip : vocabulary::kNarrationClips) {
        NarrationScript script{clip.clipName, {}};
        for (std::size_t i = 0; i < clip.rows.size(); ++i) {
            script.rows.push_back(
                {clip.rows[i].start, clip.rows[i].end, detail::SpokenText(clip.category, i)});
        }
        scripts.push_back(std::move(script));
    }
    for (const vocabulary::SpokenClip& clip : vocabulary::kSpokenClips) {
        NarrationScript script{clip.clipName, {}, true};
        for (const vocabulary::SpokenRow& row : clip.rows)
            script.rows.push_back({row.span.start, row.span.end, std::string(row.text)});
        scripts.push_back(std::move(script));
    }
    return scripts;
}

}  // namespace bake::audio

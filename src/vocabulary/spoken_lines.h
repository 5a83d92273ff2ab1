// What the game says beyond the category narration: every guide's line and the menu's titles. A line is
// made of parts; each part is a row of a narration clip (two clips of this table's own, plus the
// category clips for the letters, shapes and colours a line names). The bake speaks each row of
// this table inside its span, the game plays a line's rows one after another, and the line's text is
// its parts' written forms: what the child hears is what the panel shows.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "animals.h"
#include "colors.h"
#include "narration.h"
#include "numbers.h"
#include "shapes.h"

namespace vocabulary {

// One part of a spoken line: how it is written and where it is spoken.
struct SpokenPart {
    std::string_view written;
    std::string_view clipName;
    NarrationRow span;
};

// A line of one to three parts, written with a space between them.
struct SpokenLine {
    std::array<SpokenPart, 3> parts{};
    std::size_t count = 0;

    std::span<const SpokenPart> Parts() const { return {parts.data(), count}; }
    std::string Text() const {
        std::string text;
        for (const SpokenPart& part : Parts()) {
            if (!text.empty()) text += ' ';
            text += part.written;
        }
        return text;
    }
};

// A row of one of this table's clips: its text, spoken as written, and where it is spoken.
struct SpokenRow {
    std::string_view text;
    NarrationRow span;
};

namespace detail {

// A row's text and the length of its span, about the voice's own time for it plus a little: parts are
// joined end to end, so a span the voice does not fill is a pause the child hears.
struct Phrase {
    std::string_view text;
    double seconds;
};

inline constexpr double kFirstRowAt = 0.05;
inline constexpr double kRowGap = 0.3;  // silence between rows

template <std::size_t kRows>
constexpr std::array<SpokenRow, kRows> LayOut(const std::array<Phrase, kRows>& phrases) {
    std::array<SpokenRow, kRows> rows{};
    double at = kFirstRowAt;
    for (std::size_t i = 0; i < kRows; ++i) {
        rows[i] = {phrases[i].text, {at, at + phrases[i].seconds}};
        at += phrases[i].seconds + kRowGap;
    }
    return rows;
}

inline constexpr std::string_view kLetterNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::array<std::string_view, 10> kNumerals{"1", "2", "3", "4", "5",
                                                            "6", "7", "8", "9", "10"};

}  // namespace detail

// ---- the guides' clip

inline constexpr std::string_view kGuideClip = "narration_guides";

// Rows of the guides' clip; the animal kinds' plurals follow FIND, in AnimalType order from FOXES, and
// then the counts one to ten. (The numbers' own narration leaves room after each word, a pause inside a
// line; these fill their spans.)
enum class GuidePhrase : std::size_t {
    MOVE_THE_LETTER,
    MOVE_THE_NUMBER,
    MOVE_THE_SHAPE,
    TAP_THE_BALLOON_WITH_THE_LETTER,
    TAP_ON_THE,
    SHAPE_OBJECT,
    TAP_THE_BUBBLE_WITH_THE_LETTER,
    REVEAL_NUMBER,
    REVEAL_COLOR,
    COUNT_THE_FRUITS,
    BALLOON_TO_POP,
    SORT_BY_COLOR,
    DRAW_A_LINE,
    DRAG_THE_PIECES,
    DRAG_THE_LETTERS,
    TAP_THE_SAME_PICTURES,
    SAMPLE_LEVEL,
    FIND,
};

inline constexpr std::array<SpokenRow, 36> kGuideRows = detail::LayOut<36>({{
    {"Move the letter into the outline", 1.85},
    {"Move the number into the outline", 1.9},
    {"Move the shape into the outline", 1.9},
    {"Tap the balloon with the letter:", 1.45},
    {"Tap on the", 0.8},
    {"shape object.", 1.2},
    {"Tap the bubble with the letter:", 1.55},
    {"Tap on the box to reveal number", 2.2},
    {"Tap on the box to reveal color", 2.2},
    {"Count the fruits and tap the basket with that number", 2.9},
    {"balloon to pop.", 0.95},
    {"Sort the things by color", 1.5},
    {"Draw a line to the same shape", 1.9},
    {"Drag the pieces into the picture", 2.0},
    {"Drag the letters into the word", 1.75},
    {"Tap the two same pictures", 1.85},
    {"This is a sample level. Press play!", 2.4},
    {"Find", 0.6},
    {"Foxes", 0.85},
    {"Giraffes", 0.7},
    {"Horses", 0.75},
    {"Koalas", 0.65},
    {"Lions", 0.55},
    {"Raccoons", 0.75},
    {"Tigers", 0.75},
    {"Zebras", 0.65},
    {"One", 0.5},
    {"Two", 0.4},
    {"Three", 0.55},
    {"Four", 0.45},
    {"Five", 0.55},
    {"Six", 0.45},
    {"Seven", 0.55},
    {"Eight", 0.35},
    {"Nine", 0.5},
    {"Ten", 0.45},
}});

inline constexpr std::size_t kFirstAnimalRow = static_cast<std::size_t>(GuidePhrase::FIND) + 1;
inline constexpr std::size_t kFirstCountRow = kFirstAnimalRow + kAnimals.size() - 1;

// The animals' rows say the plurals the game shows, the counts' rows the number words.
static_assert([] {
    for (std::size_t i = 1; i < kAnimals.size(); ++i)
        if (kGuideRows[kFirstAnimalRow + i - 1].text != kAnimals[i].title) return false;
    for (std::size_t i = 0; i < kNumberWords.size(); ++i)
        if (kGuideRows[kFirstCountRow + i].text != kNumberWords[i]) return false;
    return kFirstCountRow + kNumberWords.size() == kGuideRows.size();
}());

// ---- the menu's clip: the eight category cards in Level order, then each sub-level of the first four

inline constexpr std::string_view kTitleClip = "narration_titles";
inline constexpr std::size_t kCategoryCount = 8;
inline constexpr std::size_t kSubLevelCategories = 4;

inline constexpr std::array<SpokenRow, kCategoryCount + 3 * kSubLevelCategories> kTitleRows =
    detail::LayOut<kCategoryCount + 3 * kSubLevelCategories>({{
        {"Letters", 0.75},
        {"Numbers", 0.8},
        {"Shapes", 0.6},
        {"Colors", 0.6},  // spelt as the mini-games' titles ("Learn Colors")
        {"Pairs", 0.6},
        {"Animals", 0.7},
        {"Puzzle", 0.6},
        {"Words", 0.7},
        {"Match Letter", 0.85},
        {"Letter Balloons", 1.05},
        {"Bubble Pop", 0.85},
        {"Match Numbers", 1.2},
        {"Learn Counting", 1.15},
        {"Fruit Basket", 1.0},
        {"Match Shapes", 0.95},
        {"Find Shapes", 0.85},
        {"Connecting Shapes", 1.4},
        {"Learn Colors", 0.9},
        {"Balloon Pop", 0.85},
        {"Item Sorting", 1.15},
    }});

// The clips of this table, for the bake.
struct SpokenClip {
    std::string_view clipName;
    std::span<const SpokenRow> rows;
};
inline constexpr std::array<SpokenClip, 2> kSpokenClips{{{kGuideClip, kGuideRows}, {kTitleClip, kTitleRows}}};

// ---- parts

inline SpokenPart Part(std::string_view clip, const SpokenRow& row) {
    return {row.text, clip, row.span};
}
inline SpokenPart Part(GuidePhrase phrase) {
    return Part(kGuideClip, kGuideRows[static_cast<std::size_t>(phrase)]);
}
// A letter (0 = A), colour or shape named in a line, spoken from its category's narration.
inline SpokenPart LetterPart(int letter) {
    const auto i = static_cast<std::size_t>(letter);
    return {detail::kLetterNames.substr(i, 1), "narration_letters", kLetterTimings[i]};
}
inline SpokenPart ColorPart(GameColor color) {
    const auto i = static_cast<std::size_t>(color);
    return {kColors[i].name, "narration_colors", kColorTimings[i]};
}
inline SpokenPart ShapePart(int shape) {
    const auto i = static_cast<std::size_t>(shape);
    return {kShapes[i].name, "narration_shapes", kShapeTimings[i]};
}
// A count of one to ten, written in figures and spoken as its word.
inline SpokenPart CountPart(int count) {
    const auto i = static_cast<std::size_t>(count - 1);
    return {detail::kNumerals[i], kGuideClip, kGuideRows[kFirstCountRow + i].span};
}

// ---- the lines

inline SpokenLine GuideLine(GuidePhrase phrase) {
    return {{Part(phrase)}, 1};
}
inline SpokenLine ShapeObjectGuide(int shape) {
    return {{Part(GuidePhrase::TAP_ON_THE), ShapePart(shape), Part(GuidePhrase::SHAPE_OBJECT)}, 3};
}
inline SpokenLine LetterBalloonGuide(int letter) {
    return {{Part(GuidePhrase::TAP_THE_BALLOON_WITH_THE_LETTER), LetterPart(letter)}, 2};
}
inline SpokenLine LetterBubbleGuide(int letter) {
    return {{Part(GuidePhrase::TAP_THE_BUBBLE_WITH_THE_LETTER), LetterPart(letter)}, 2};
}
inline SpokenLine ColorBalloonGuide(GameColor color) {
    return {{Part(GuidePhrase::TAP_ON_THE), ColorPart(color), Part(GuidePhrase::BALLOON_TO_POP)}, 3};
}
// "Find 3 Raccoons"; `kind` is never FILLERS.
inline SpokenLine FindAnimalsGuide(int count, AnimalType kind) {
    const std::size_t row = kFirstAnimalRow + static_cast<std::size_t>(kind) - 1;
    return {{Part(GuidePhrase::FIND), CountPart(count), Part(kGuideClip, kGuideRows[row])}, 3};
}

// A category card's title; `level` is a Level value (LETTERS = 0 … WORDS = 7).
inline SpokenLine CategoryTitle(int level) {
    return {{Part(kTitleClip, kTitleRows[static_cast<std::size_t>(level)])}, 1};
}
// The title of mini-game `subLevel` (1 … 3) of one of the first four categories.
inline SpokenLine SubLevelTitle(int level, int subLevel) {
    const auto row =
        kCategoryCount + 3 * static_cast<std::size_t>(level) + static_cast<std::size_t>(subLevel - 1);
    return {{Part(kTitleClip, kTitleRows[row])}, 1};
}

}  // namespace vocabulary

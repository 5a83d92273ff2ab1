// The narration timing tables: one clip per category, one row per spoken item (row i of a table is
// item i of its category).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "colors.h"
#include "narration_row.h"
#include "numbers.h"
#include "puzzles.h"
#include "shapes.h"
#include "words.h"

namespace vocabulary {

// Row = letter index (A = 0).
inline constexpr std::array<NarrationRow, kLetterCount> kLetterTimings{{
    {0, 0.74},      {1.02, 1.75},   {1.95, 3.01},   {3.08, 4.21},   {4.23, 5.27},   {5.42, 6.62},
    {6.7, 7.74},    {7.81, 9.06},   {9.08, 10.17},  {10.26, 11.45}, {11.51, 12.6},  {12.6, 13.71},
    {13.76, 14.89}, {15.04, 16.15}, {16.22, 17.33}, {17.35, 18.49}, {18.6, 19.53},  {19.53, 20.716},
    {20.82, 22.03}, {22.15, 23.31}, {23.24, 24.39}, {24.49, 25.63}, {25.91, 27.13}, {27.13, 28.15},
    {28.15, 29.33}, {29.4, 30.35},
}};

// Row = number index (one = 0).
inline constexpr std::array<NarrationRow, kNumberWords.size()> kNumberTimings{{
    {0, 0.745},
    {1.31, 1.79},
    {2.14, 2.95},
    {3.36, 4.15},
    {4.59, 5.4},
    {5.86, 6.9},
    {7.29, 8.17},
    {8.52, 9.34},
    {9.68, 10.5},
    {10.99, 11.65},
}};

// Row = puzzle index (kPuzzles order).
inline constexpr std::array<NarrationRow, kPuzzles.size()> kPuzzleTimings{{
    {0, 0.68},
    {1.07, 1.73},
    {2.23, 2.81},
    {3.25, 4},
    {4.51, 5.39},
    {5.75, 6.87},
    {7.27, 7.9},
    {8.28, 9.09},
    {9.47, 10.17},
    {10.68, 11.23},
}};

// Row = word picture index (Word::index); rows 18, 24 and 29 belong to no word.
inline constexpr std::array<NarrationRow, kWordPictureCount> kWordTimings{{
    {0, 0.81},      {0.98, 2.18},   {2.29, 3.42},   {3.49, 4.83},   {4.83, 5.9},    {6.12, 7.25},
    {7.55, 8.52},   {8.56, 9.84},   {9.91, 11.06},  {11.13, 12.26}, {12.33, 13.33}, {13.48, 14.42},
    {14.55, 15.69}, {15.73, 17.27}, {17.31, 18.28}, {18.41, 19.41}, {19.71, 21.02}, {21.13, 22.07},
    {0, 0},         {22.2, 23.24},  {23.27, 24.59}, {24.61, 25.69}, {25.73, 27.08}, {27.14, 28.38},
    {28.32, 29.71}, {29.88, 31.1},  {31.1, 32.26},  {32.43, 33.58}, {33.76, 34.93}, {0, 0},
    {35.3, 36.35},  {36.41, 37.48},
}};

enum class NarrationCategory { LETTERS, NUMBERS, SHAPES, COLORS, PUZZLES, WORDS };

// A category's clip, by the name the game loads it under, and its rows. The colours' and shapes' rows
// are kColorTimings (colors.h) and kShapeTimings (shapes.h).
struct NarrationClip {
    NarrationCategory category;
    std::string_view clipName;
    std::span<const NarrationRow> rows;
};

inline constexpr std::array<NarrationClip, 6> kNarrationClips{{
    {NarrationCategory::LETTERS, "narration_letters", kLetterTimings},
    {NarrationCategory::NUMBERS, "narration_numbers", kNumberTimings},
    {NarrationCategory::SHAPES, "narration_shapes", kShapeTimings},
    {NarrationCategory::COLORS, "narration_colors", kColorTimings},
    {NarrationCategory::PUZZLES, "narration_puzzles", kPuzzleTimings},
    {NarrationCategory::WORDS, "narration_words", kWordTimings},
}};

}  // namespace vocabulary

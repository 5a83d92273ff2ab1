// Where each spoken item lies in its category's narration clip, and what is said there. The game keeps
// the same start and end times in its own tables and plays row i as [start, end] of the clip.
#pragma once

#include <span>

namespace bake::audio {

// One row of a timing table: a segment in seconds from the clip's start and the text spoken in it.
struct NarrationRow {
    double start;
    double end;
    const char* text;  // nullptr for a row that belongs to no item and stays silent
};

// One narration clip: its name and its rows in the game's row order.
struct NarrationScript {
    const char* clipName;
    std::span<const NarrationRow> rows;
};

// Letters are written with a full stop so the voice says the letter's name ("A." is "ay", not "uh").
inline constexpr NarrationRow kLetterRows[] = {
    {0, 0.74, "A."},      {1.02, 1.75, "B."},    {1.95, 3.01, "C."},   {3.08, 4.21, "D."},
    {4.23, 5.27, "E."},   {5.42, 6.62, "F."},    {6.7, 7.74, "G."},    {7.81, 9.06, "H."},
    {9.08, 10.17, "I."},  {10.26, 11.45, "J."},  {11.51, 12.6, "K."},  {12.6, 13.71, "L."},
    {13.76, 14.89, "M."}, {15.04, 16.15, "N."},  {16.22, 17.33, "O."}, {17.35, 18.49, "P."},
    {18.6, 19.53, "Q."},  {19.53, 20.716, "R."}, {20.82, 22.03, "S."}, {22.15, 23.31, "T."},
    {23.24, 24.39, "U."}, {24.49, 25.63, "V."},  {25.91, 27.13, "W."}, {27.13, 28.15, "X."},
    {28.15, 29.33, "Y."}, {29.4, 30.35, "Z."},
};

inline constexpr NarrationRow kNumberRows[] = {
    {0, 0.745, "one"},    {1.31, 1.79, "two"},   {2.14, 2.95, "three"}, {3.36, 4.15, "four"},
    {4.59, 5.4, "five"},  {5.86, 6.9, "six"},    {7.29, 8.17, "seven"}, {8.52, 9.34, "eight"},
    {9.68, 10.5, "nine"}, {10.99, 11.65, "ten"},
};

// Row order is the shape enumeration's order.
inline constexpr NarrationRow kShapeRows[] = {
    {0, 0.79, "circle"},       {1.32, 2.14, "crescent"}, {2.64, 3.36, "heart"}, {3.89, 4.89, "pentagon"},
    {5.31, 6.34, "rectangle"}, {6.87, 7.61, "square"},   {8.04, 8.82, "star"},  {9.35, 10.18, "triangle"},
};

// Row order is the colour enumeration's order.
inline constexpr NarrationRow kColorRows[] = {
    {0.07, 0.5, "blue"}, {1.05, 1.62, "green"},  {2.18, 2.72, "pink"},   {3.28, 3.92, "purple"},
    {4.43, 5.03, "red"}, {5.51, 6.24, "yellow"}, {6.78, 7.52, "orange"},
};

// Row order is the jigsaw's play order; each puzzle's title is spoken when it is solved.
inline constexpr NarrationRow kPuzzleRows[] = {
    {0, 0.68, "Turtle"},     {1.07, 1.73, "Bird"},     {2.23, 2.81, "Bee"},  {3.25, 4, "Monkey"},
    {4.51, 5.39, "Giraffe"}, {5.75, 6.87, "Kangaroo"}, {7.27, 7.9, "Camel"}, {8.28, 9.09, "Cat"},
    {9.47, 10.17, "Goat"},   {10.68, 11.23, "Cow"},
};

// Row = the word's picture and narration index; rows 18, 24 and 29 belong to no word.
inline constexpr NarrationRow kWordRows[] = {
    {0, 0.81, "dog"},         {0.98, 2.18, "jaguar"},     {2.29, 3.42, "moon"},
    {3.49, 4.83, "cloud"},    {4.83, 5.9, "star"},        {6.12, 7.25, "koala"},
    {7.55, 8.52, "sun"},      {8.56, 9.84, "crescent"},   {9.91, 11.06, "lion"},
    {11.13, 12.26, "cat"},    {12.33, 13.33, "gift"},     {13.48, 14.42, "bee"},
    {14.55, 15.69, "tree"},   {15.73, 17.27, "snowman"},  {17.31, 18.28, "deer"},
    {18.41, 19.41, "sock"},   {19.71, 21.02, "starfish"}, {21.13, 22.07, "apple"},
    {0, 0, nullptr},          {22.2, 23.24, "ant"},       {23.27, 24.59, "zebra"},
    {24.61, 25.69, "kettle"}, {25.73, 27.08, "elephant"}, {27.14, 28.38, "monkey"},
    {28.32, 29.71, nullptr},  {29.88, 31.1, "glass"},     {31.1, 32.26, "jar"},
    {32.43, 33.58, "basket"}, {33.76, 34.93, "mushroom"}, {0, 0, nullptr},
    {35.3, 36.35, "fish"},    {36.41, 37.48, "carrot"},
};

inline constexpr NarrationScript kNarrationScripts[] = {
    {"narration_letters", kLetterRows}, {"narration_numbers", kNumberRows}, {"narration_shapes", kShapeRows},
    {"narration_colors", kColorRows},   {"narration_puzzles", kPuzzleRows}, {"narration_words", kWordRows},
};

}  // namespace bake::audio

// The ten jigsaw puzzles, in play order.
#pragma once

#include <array>
#include <string_view>

namespace vocabulary {

// A puzzle's sprites all live under this path followed by its sheet name: "base" (the board) and
// "1" … piecesCount (piece k is sprite k + 1).
inline constexpr std::string_view kPuzzlesPath = "Sprites/puzzles/";

struct BoardPoint {
    double x, y;  // local to the board
};

inline constexpr int kPuzzlePieces = 5;

struct Puzzle {
    std::string_view title;       // the animal's name, shown and spoken when the puzzle is solved
    std::string_view spritePath;  // the sheet's name under kPuzzlesPath
    int piecesCount;
    std::array<BoardPoint, kPuzzlePieces> initialPos;  // where loose piece k is put down
    std::array<BoardPoint, kPuzzlePieces> finalPos;  // piece k's spot; the bake cuts the picture around these
};

// The puzzles in play order; row i is also the puzzle's narration row.
inline constexpr std::array<Puzzle, 10> kPuzzles{{
    {"Turtle",
     "Puzzle2_3_SpriteSheet",
     5,
     {{{-3.76, 1.77}, {0.66, 2.25}, {2.54, 1.75}, {3.5, -1.11}, {-3.43, -1.05}}},
     {{{-1.66, 0.945}, {-0.376, 0.32}, {0.87, -0.15}, {1.75, -0.8}, {-0.58, -1.16}}}},
    {"Bird",
     "Puzzle2_1_SpriteSheet",
     5,
     {{{-3.24, 2.23}, {-4.35, 0.08}, {2.84, 1.19}, {4.59, -0.39}, {-2.21, -1.3}}},
     {{{-1.081, 1.51}, {-0.97, -0.035}, {-0.18, 0.32}, {1.215, 1.17}, {0.89, -1.316}}}},
    {"Bee",
     "Puzzle11_1_SpriteSheet",
     5,
     {{{-3.25, 1.97}, {-4.84, -0.2}, {3.79, 1.6}, {3.91, -1.01}, {-2.94, -1.17}}},
     {{{-1.82, 0.99}, {-0.81, -0.8}, {0.97, -1.2}, {1.25, 0.81}, {-0.27, 1.31}}}},
    {"Monkey",
     "Puzzle5_6_SpriteSheet",
     5,
     {{{-3.69, 1.36}, {-3.41, -0.94}, {2.77, 1.94}, {4.01, -1.3}, {3.73, 0.52}}},
     {{{-0.52, 1.05}, {-1.21, -0.54}, {0.19, -0.32}, {1.24, 1.31}, {0.33, -1.55}}}},
    {"Giraffe",
     "Puzzle8_1_SpriteSheet",
     5,
     {{{-3.81, 0.87}, {-2.95, -1.01}, {3.26, 0.17}, {1.24, 1.31}, {4.26, -1.36}}},
     {{{-1.5, 1.5}, {-0.69, 0.77}, {-0.64, -1.77}, {0.12, -0.931}, {1.38, -1.68}}}},
    {"Kangaroo",
     "Puzzle7_4_SpriteSheet",
     5,
     {{{-4.04, 1.71}, {1.92, 1.32}, {-4.14, -0.99}, {4.11, 0.76}, {3.68, -1.71}}},
     {{{-1.23, 1.48}, {-0.74, 0.1}, {-0.2, -0.71}, {1.158, -0.94}, {-0.63, -1.99}}}},
    {"Camel",
     "Puzzle7_3_SpriteSheet",
     5,
     {{{0.22, 2.33}, {-4.45, 1.97}, {3.33, 1.66}, {4.7, -0.33}, {-4.03, -0.24}}},
     {{{-1.82, 1.26}, {-0.68, 0.96}, {1.63, -0.525}, {-0.64, -1.17}, {-0.14, -0.23}}}},
    {"Cat",
     "Puzzle3_2_SpriteSheet",
     5,
     {{{-4.07, -0.54}, {1.447, 2.01}, {3.52, 1.84}, {3.78, -0.41}, {-4.23, 2.22}}},
     {{{-1.3, 1.53}, {-0.97, -0.22}, {-1.16, -1.49}, {0.31, -1.03}, {1.652, -1.9}}}},
    {"Goat",
     "Puzzle3_6_SpriteSheet",
     5,
     {{{-4.45, -1.06}, {0.94, 2.1}, {-4.58, 1.69}, {4.5, -0.68}, {3.36, 1.42}}},
     {{{-1.53, 1.22}, {-1.12, 0.52}, {-0.57, -1.4}, {1.4, -0.87}, {0.34, -0.1}}}},
    {"Cow",
     "Puzzle4_5_SpriteSheet",
     5,
     {{{-4.7, -1.49}, {-4.62, 0.61}, {-3.44, 2.27}, {4.65, -0.94}, {3.38, 1.69}}},
     {{{-1.78, 0.69}, {-0.76, 0.16}, {-1.14, -0.9}, {0.47, -0.08}, {1.75, -0.13}}}},
}};

}  // namespace vocabulary

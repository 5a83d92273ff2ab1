// PuzzleInfos: the ten jigsaw puzzles in play order, from the shared vocabulary (the bake cuts the
// pictures around the same spots).
#pragma once

#include <array>
#include <string>

#include "vocabulary/puzzles.h"

class PuzzleInfo {
public:
    using Points = std::array<std::array<float, 2>, vocabulary::kPuzzlePieces>;  // (x, y) per piece

    std::string title;       // the animal's name, shown and spoken when the puzzle is solved
    std::string spritePath;  // the sheet's name under "Sprites/puzzles/"
    int piecesCount = 0;
    Points initialPos{};  // where loose piece k is put down, local to the board
    Points finalPos{};    // piece k's spot, local to the board

    PuzzleInfo(std::string title, std::string spritePath, int piecesCount, const Points& initialPos,
               const Points& finalPos);
};

class PuzzleInfos {
public:
    static const std::array<PuzzleInfo, vocabulary::kPuzzles.size()> puzzles;
};

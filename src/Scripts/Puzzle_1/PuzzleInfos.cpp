/*
 * Builds the puzzle table from vocabulary::kPuzzles, copying each row's texts into strings and
 * turning its points into float pairs.
 */
#include "Puzzle_1/PuzzleInfos.h"

#include <utility>

namespace {

PuzzleInfo::Points PointsOf(const std::array<vocabulary::BoardPoint, vocabulary::kPuzzlePieces>& points) {
    PuzzleInfo::Points out{};
    for (std::size_t k = 0; k < points.size(); ++k) {
        out[k] = {static_cast<float>(points[k].x), static_cast<float>(points[k].y)};
    }
    return out;
}

PuzzleInfo InfoOf(const vocabulary::Puzzle& row) {
    return {std::string(row.title), std::string(row.spritePath), row.piecesCount, PointsOf(row.initialPos),
            PointsOf(row.finalPos)};
}

template <std::size_t... I>
std::array<PuzzleInfo, sizeof...(I)> TableFromVocabulary(std::index_sequence<I...>) {
    return {InfoOf(vocabulary::kPuzzles[I])...};
}

}  // namespace

PuzzleInfo::PuzzleInfo(std::string name, std::string sheet, int pieces, const Points& initial,
                       const Points& final)
    : title(std::move(name)),
      spritePath(std::move(sheet)),
      piecesCount(pieces),
      initialPos(initial),
      finalPos(final) {}

const std::array<PuzzleInfo, vocabulary::kPuzzles.size()> PuzzleInfos::puzzles =
    TableFromVocabulary(std::make_index_sequence<vocabulary::kPuzzles.size()>{});

/*
 * Picks the robot's solver for a scene: SolverFor searches a compile-time table that pairs scenes
 * with factory functions, then calls the factory it finds. The factories are defined in their own
 * files, so supporting another scene takes a declaration here and a row in scene order.
 */
#include <algorithm>
#include <array>

#include "GameManager.h"
#include "robot/solver.h"

namespace robot {

// Solver factories, one per solver file (solver_<key>.cpp).
std::unique_ptr<Solver> MakeLetterMatchingSolver();
std::unique_ptr<Solver> MakeLetterBalloonsSolver();
std::unique_ptr<Solver> MakeBubblePopSolver();
std::unique_ptr<Solver> MakeCountingPanelsSolver();
std::unique_ptr<Solver> MakeFruitBasketSolver();
std::unique_ptr<Solver> MakeBalloonPopSolver();
std::unique_ptr<Solver> MakeJigsawSolver();
std::unique_ptr<Solver> MakeFindAnimalsSolver();
std::unique_ptr<Solver> MakeWordSpellingSolver();
std::unique_ptr<Solver> MakeItemSortingSolver();
std::unique_ptr<Solver> MakeConnectingShapesSolver();
std::unique_ptr<Solver> MakeSimilarObjectsSolver();

namespace {

struct SolverRow {
    GameManager::Scenes scene;
    // A plain function pointer lets the table be constexpr; no solver exists until it is called.
    std::unique_ptr<Solver> (*make)();
};

using Scenes = GameManager::Scenes;

constexpr std::array kSolvers{
    SolverRow{Scenes::LETTER_1, MakeLetterMatchingSolver},
    SolverRow{Scenes::LETTER_2, MakeLetterBalloonsSolver},
    SolverRow{Scenes::LETTER_3, MakeBubblePopSolver},
    SolverRow{Scenes::NUMBER_2, MakeCountingPanelsSolver},
    SolverRow{Scenes::NUMBER_3, MakeFruitBasketSolver},
    SolverRow{Scenes::COLOR_2, MakeBalloonPopSolver},
    SolverRow{Scenes::COLOR_3, MakeItemSortingSolver},
    SolverRow{Scenes::SHAPE_3, MakeConnectingShapesSolver},
    SolverRow{Scenes::PUZZLE, MakeJigsawSolver},
    SolverRow{Scenes::ANIMALS, MakeFindAnimalsSolver},
    SolverRow{Scenes::WORDS, MakeWordSpellingSolver},
    SolverRow{Scenes::SAME_OBJECTS, MakeSimilarObjectsSolver},
};

static_assert(std::ranges::is_sorted(kSolvers, {}, &SolverRow::scene), "rows in scene index order");
// Comparing neighbours is enough to catch any duplicate, because the check above, which lets equal
// scenes pass, has put them side by side.
static_assert(std::ranges::adjacent_find(kSolvers, {}, &SolverRow::scene) == kSolvers.end(),
              "one row per scene");

}  // namespace

// Returns a new solver owned by the caller, or null when no row has this index; rows are compared
// as ints, so any sceneIndex is accepted.
std::unique_ptr<Solver> SolverFor(int sceneIndex) {
    const auto row = std::ranges::find(
        kSolvers, sceneIndex, [](const SolverRow& solver) { return static_cast<int>(solver.scene); });
    return row == kSolvers.end() ? nullptr : row->make();
}

}  // namespace robot

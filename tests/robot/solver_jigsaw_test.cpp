// The robot solves the ten jigsaw puzzles headless, for twenty seeds, dropping a piece short of its spot
// now and then; and, left for the menu in the middle of a puzzle, it comes back through the menu to the
// first unsolved puzzle, without the guide, and finishes. The seeds share one engine, each from a first
// visit.
#include <cstdint>
#include <string>

#include "GameManager.h"
#include "Puzzle_1/PuzzleObject.h"
#include "Puzzle_1/Puzzle_1_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace solver_jigsaw_test {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::PUZZLE);
constexpr int kSeeds = 20;
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so dropped pieces come up in every level
constexpr const char* kProgressKey = "puzzle.1.progress";
constexpr const char* kGuideKey = "puzzle.1.guide.shown";

class JigsawSolver : public GameTest {
protected:
    JigsawSolver() { GameManager::_level = GameManager::Level::PUZZLE; }

    void OpenFirstVisit(int seed) {
        engine().Store().SetInt(kProgressKey, 0);
        engine().Store().SetInt(kGuideKey, 0);
        engine().Rand().Seed(static_cast<std::uint64_t>(seed));
        Open(kScene);
    }
    Puzzle_1_UIManager& manager() { return Get<Puzzle_1_UIManager>("Puzzle Manager"); }
    robot::Player MakePlayer(int seed, std::function<void()> step) {
        return robot::Player(engine(), static_cast<std::uint64_t>(seed), kWrongMoveChance, std::move(step));
    }
};

TEST_F(JigsawSolver, SolvesAllTenPuzzlesForEverySeed) {
    int wrongMoves = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OpenFirstVisit(seed);
        robot::Player player = MakePlayer(seed, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(manager().count, 10);
        EXPECT_EQ(engine().Store().GetInt(kProgressKey), 0);
        EXPECT_EQ(engine().Store().GetInt(kGuideKey), 0);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot drops a piece short now and then";
}

TEST_F(JigsawSolver, LeftInTheMiddleOfAPuzzleItComesBackToItWithoutTheGuideAndFinishes) {
    constexpr int kLeaveAt = 3;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OpenFirstVisit(seed);
        bool left = false;
        robot::Player player = MakePlayer(seed, [&] {
            Step();
            // As the pause panel's Menu control does, once a piece of puzzle kLeaveAt is in place.
            if (left || engine().Scenes().ActiveIndex() != kScene || manager().count != kLeaveAt) return;
            const PuzzleObject* board = manager().puzzle.Get();
            if (board && board->matchedPices > board->fixedCount) {
                left = true;
                manager().Menu();
            }
        });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        ASSERT_TRUE(left);
        ASSERT_TRUE(player.WaitUntil([&] { return engine().Scenes().ActiveIndex() == kMenuScene; }, 5));
        EXPECT_EQ(engine().Store().GetInt(kProgressKey), kLeaveAt);

        for (const char* control : {"Main Screen/Play", "Level Panel/PUZZLE"}) {
            ASSERT_TRUE(player.TapControlWhenReady(control)) << control;
        }
        ASSERT_TRUE(player.WaitUntil([&] { return engine().Scenes().ActiveIndex() == kScene; }, 5));
        Step();
        EXPECT_EQ(manager().count, kLeaveAt);
        EXPECT_FLOAT_EQ(manager()._progressValue, 0.3f);
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(manager().count, 10);
    }
}

}  // namespace solver_jigsaw_test

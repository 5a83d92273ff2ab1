// The robot plays "Letter Balloons" and "Find Shapes" to the level-complete panel headless, for many
// seeds each, tapping a blank balloon or another item now and then on the way.
#include <cstdint>
#include <string>

#include "Balloons/Balloon.h"
#include "GameManager.h"
#include "Letter_2/Letter_2_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_letter_balloons_test {

using game_testing::SolverTest;
using Level = GameManager::Level;

constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_2);

class LetterBalloonsSolver : public SolverTest, public testing::WithParamInterface<Level> {};

TEST_P(LetterBalloonsSolver, FinishesTheLevelForEverySeed) {
    GameManager::_level = GetParam();
    GameManager::_subLevel = 2;
    const int wrongMoves = PlayEverySeed(
        kScene,
        [&](robot::Player&) {
            EXPECT_EQ(Get<Letter_2_UIManager>("Letter Balloons").matchedCount, Letter_2_UIManager::kTurns);
        },
        [&] { Balloon::disabled = false; });
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong balloon now and then";
}

INSTANTIATE_TEST_SUITE_P(BothVariants, LetterBalloonsSolver, testing::Values(Level::LETTERS, Level::SHAPES),
                         [](const testing::TestParamInfo<Level>& param) {
                             return std::string(GameManager::LevelName(param.param));
                         });

}  // namespace solver_letter_balloons_test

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

namespace {

using game_testing::GameTest;
using Level = GameManager::Level;

constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_2);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong taps come up in most levels

class LetterBalloonsSolver : public GameTest, public testing::WithParamInterface<Level> {};

TEST_P(LetterBalloonsSolver, FinishesTheLevelForEverySeed) {
    GameManager::_level = GetParam();
    GameManager::_subLevel = 2;
    int wrongMoves = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Balloon::disabled = false;
        engine().Rand().Seed(seed);
        Open(kScene);
        robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(Get<Letter_2_UIManager>("Letter Balloons").matchedCount, Letter_2_UIManager::kTurns);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong balloon now and then";
}

INSTANTIATE_TEST_SUITE_P(BothVariants, LetterBalloonsSolver, testing::Values(Level::LETTERS, Level::SHAPES),
                         [](const testing::TestParamInfo<Level>& param) {
                             return std::string(GameManager::LevelName(param.param));
                         });

}  // namespace

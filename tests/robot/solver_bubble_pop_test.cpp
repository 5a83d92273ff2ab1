// The robot plays "Bubble Pop" to the level-complete panel headless, for many seeds, tapping an empty
// bubble or another letter now and then on the way.
#include <cstdint>

#include "Balloons/Balloon.h"
#include "GameManager.h"
#include "Letter_3/Letter_3_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_3);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong taps come up in most levels

class BubblePopSolver : public GameTest {
protected:
    BubblePopSolver() {
        GameManager::_level = GameManager::Level::LETTERS;
        GameManager::_subLevel = 3;
    }
};

TEST_F(BubblePopSolver, FinishesTheLevelForEverySeed) {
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
        EXPECT_EQ(Get<Letter_3_UIManager>("Bubble Pop").arrivedCount, Letter_3_UIManager::kCatches);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong bubble now and then";
}

}  // namespace

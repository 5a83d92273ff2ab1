// The robot plays "Balloon Pop" to the level-complete panel headless, for many seeds, popping a wrong
// balloon now and then on the way.
#include <cstdint>

#include "Balloons/Balloon.h"
#include "Colors_2/Color_2_UIManager.h"
#include "GameManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::COLOR_2);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong pops come up in most levels

class BalloonPopSolver : public GameTest {
protected:
    BalloonPopSolver() {
        GameManager::_level = GameManager::Level::COLORS;
        GameManager::_subLevel = 2;
    }
};

TEST_F(BalloonPopSolver, FinishesTheLevelForEverySeed) {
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
        EXPECT_EQ(Get<Color_2_UIManager>("Balloon Pop").count, Color_2_UIManager::TOTAL_LEVELS);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot pops a wrong balloon now and then";
}

}  // namespace

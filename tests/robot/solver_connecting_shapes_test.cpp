// The robot plays "Connecting Shapes" to the level-complete panel headless, for twenty seeds,
// letting a line go short of its twin now and then on the way.
#include <cstdint>

#include "GameManager.h"
#include "Shapes_3/Shapes_3_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::SHAPE_3);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so failed lines come up in most levels

class ConnectingShapesSolver : public GameTest {
protected:
    ConnectingShapesSolver() {
        GameManager::_level = GameManager::Level::SHAPES;
        GameManager::_subLevel = 3;
    }
};

TEST_F(ConnectingShapesSolver, FinishesTheLevelForEverySeed) {
    int wrongMoves = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine().Rand().Seed(seed);
        Open(kScene);
        robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(Get<Shapes_3_UIManager>("Connecting Shapes").count, Shapes_3_UIManager::TOTAL_LEVELS);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot fails a line now and then";
}

}  // namespace

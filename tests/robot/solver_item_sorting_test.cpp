// The robot plays "Item Sorting" to the level-complete panel headless, for twenty seeds,
// dropping an object into the wrong bin now and then on the way.
#include <cstdint>

#include "Color_3/Color_3_UIManager.h"
#include "GameManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::COLOR_3);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong drops come up in most levels

class ItemSortingSolver : public GameTest {
protected:
    ItemSortingSolver() {
        GameManager::_level = GameManager::Level::COLORS;
        GameManager::_subLevel = 3;
    }
};

TEST_F(ItemSortingSolver, FinishesTheLevelForEverySeed) {
    int wrongMoves = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine().Rand().Seed(seed);
        Open(kScene);
        robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(Get<Color_3_UIManager>("Item Sorting").count, Color_3_UIManager::TOTAL_LEVELS);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot drops into a wrong bin now and then";
}

}  // namespace

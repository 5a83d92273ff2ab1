// The robot plays "Fruit Basket" to the level-complete panel headless for twenty seeds, counting the
// fruit on the tree and now and then tapping a wrong basket first; and a new player reaches it from the
// menu.
#include <cstdint>
#include <string>

#include "GameManager.h"
#include "Number_3/Number_3_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_fruit_basket_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::NUMBER_3);

class FruitBasketSolver : public SolverTest {
protected:
    Number_3_UIManager& manager() { return Get<Number_3_UIManager>("Fruit Basket"); }
};

TEST_F(FruitBasketSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(
        kScene, [&](robot::Player&) { EXPECT_EQ(manager().count, Number_3_UIManager::TOTAL_ROUNDS); },
        [&] {
            GameManager::_level = GameManager::Level::NUMBERS;
            GameManager::_subLevel = 3;
        });
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong basket now and then";
}

TEST_F(FruitBasketSolver, ANewPlayerOpensItFromTheMenuAndPlaysItThrough) {
    Open(kMenuScene);
    robot::Player player(engine(), 5, kWrongMoveChance, [this] { Step(); });
    for (const char* control : {"Main Screen/Play", "Level Panel/NUMBERS", "Sub Level Panel/Game 3"}) {
        ASSERT_TRUE(player.TapControlWhenReady(control)) << control;
    }
    ASSERT_TRUE(player.WaitUntil([&] { return engine().Scenes().ActiveIndex() == kScene; }, 10));
    Step();
    player.StartGuideIfShown(3);
    robot::SolverFor(kScene)->Play(player);
    EXPECT_TRUE(player.LevelCompleteShown());
    EXPECT_EQ(manager().count, Number_3_UIManager::TOTAL_ROUNDS);
}

}  // namespace solver_fruit_basket_test

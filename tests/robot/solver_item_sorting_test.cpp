// The robot plays "Item Sorting" to the level-complete panel headless, for twenty seeds,
// dropping an object into the wrong bin now and then on the way.
#include <cstdint>

#include "Color_3/Color_3_UIManager.h"
#include "GameManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_item_sorting_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::COLOR_3);

class ItemSortingSolver : public SolverTest {
protected:
    ItemSortingSolver() {
        GameManager::_level = GameManager::Level::COLORS;
        GameManager::_subLevel = 3;
    }
};

TEST_F(ItemSortingSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(kScene, [&](robot::Player&) {
        EXPECT_EQ(Get<Color_3_UIManager>("Item Sorting").count, Color_3_UIManager::TOTAL_LEVELS);
    });
    EXPECT_GT(wrongMoves, 0) << "the robot drops into a wrong bin now and then";
}

}  // namespace solver_item_sorting_test

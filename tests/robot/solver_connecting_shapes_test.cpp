// The robot plays "Connecting Shapes" to the level-complete panel headless, for twenty seeds,
// letting a line go short of its twin now and then on the way.
#include <cstdint>

#include "GameManager.h"
#include "Shapes_3/Shapes_3_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_connecting_shapes_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::SHAPE_3);

class ConnectingShapesSolver : public SolverTest {
protected:
    ConnectingShapesSolver() {
        GameManager::_level = GameManager::Level::SHAPES;
        GameManager::_subLevel = 3;
    }
};

TEST_F(ConnectingShapesSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(kScene, [&](robot::Player&) {
        EXPECT_EQ(Get<Shapes_3_UIManager>("Connecting Shapes").count, Shapes_3_UIManager::TOTAL_LEVELS);
    });
    EXPECT_GT(wrongMoves, 0) << "the robot fails a line now and then";
}

}  // namespace solver_connecting_shapes_test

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
#include "solver_fixture.h"

namespace {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::COLOR_2);

class BalloonPopSolver : public SolverTest {
protected:
    BalloonPopSolver() {
        GameManager::_level = GameManager::Level::COLORS;
        GameManager::_subLevel = 2;
    }
};

TEST_F(BalloonPopSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(
        kScene,
        [&](robot::Player&) {
            EXPECT_EQ(Get<Color_2_UIManager>("Balloon Pop").count, Color_2_UIManager::TOTAL_LEVELS);
        },
        [&] { Balloon::disabled = false; });
    EXPECT_GT(wrongMoves, 0) << "the robot pops a wrong balloon now and then";
}

}  // namespace

// The robot plays "Bubble Pop" to the level-complete panel headless, for many seeds, tapping an empty
// bubble or another letter now and then on the way.
#include <cstdint>

#include "Balloons/Balloon.h"
#include "GameManager.h"
#include "Letter_3/Letter_3_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_bubble_pop_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_3);

class BubblePopSolver : public SolverTest {
protected:
    BubblePopSolver() {
        GameManager::_level = GameManager::Level::LETTERS;
        GameManager::_subLevel = 3;
    }
};

TEST_F(BubblePopSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(
        kScene,
        [&](robot::Player&) {
            EXPECT_EQ(Get<Letter_3_UIManager>("Bubble Pop").arrivedCount, Letter_3_UIManager::kCatches);
        },
        [&] { Balloon::disabled = false; });
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong bubble now and then";
}

}  // namespace solver_bubble_pop_test

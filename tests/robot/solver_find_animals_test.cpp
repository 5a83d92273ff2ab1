// The robot plays "find the animals" to the level-complete panel headless, for twenty seeds, tapping a
// wrong animal now and then on the way.
#include <cstdint>

#include "Find_Animals_1/Find_Animals_1_UIManager.h"
#include "GameManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_find_animals_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::ANIMALS);

class FindAnimalsSolver : public SolverTest {
protected:
    FindAnimalsSolver() { GameManager::_level = GameManager::Level::ANIMALS; }
};

TEST_F(FindAnimalsSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(kScene, [&](robot::Player&) {
        const auto& manager = Get<Find_Animals_1_UIManager>("Find Animals");
        EXPECT_EQ(manager.count, manager.findCount);
    });
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong animal now and then";
}

}  // namespace solver_find_animals_test

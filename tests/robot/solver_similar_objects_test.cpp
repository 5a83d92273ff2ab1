// The robot plays the similar-objects game to the level-complete panel headless, for twenty seeds,
// tapping a wrong pair now and then on the way.
#include <cstdint>

#include "GameManager.h"
#include "SimillarObjects/Simillar_Object_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_similar_objects_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::SAME_OBJECTS);

class SimilarObjectsSolver : public SolverTest {
protected:
    SimilarObjectsSolver() { GameManager::_level = GameManager::Level::SIMILLAR_OBJECTS; }
};

TEST_F(SimilarObjectsSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(kScene, [&](robot::Player&) {
        EXPECT_EQ(Get<Simillar_Object_UIManager>("Similar Objects").count,
                  Simillar_Object_UIManager::TOTAL_LEVELS);
    });
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong pair now and then";
}

}  // namespace solver_similar_objects_test

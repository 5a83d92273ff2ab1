// The robot plays the similar-objects game to the level-complete panel headless, for twenty seeds,
// tapping a wrong pair now and then on the way.
#include <cstdint>

#include "GameManager.h"
#include "SimillarObjects/Simillar_Object_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::SAME_OBJECTS);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong pairs come up in most levels

class SimilarObjectsSolver : public GameTest {
protected:
    SimilarObjectsSolver() { GameManager::_level = GameManager::Level::SIMILLAR_OBJECTS; }
};

TEST_F(SimilarObjectsSolver, FinishesTheLevelForEverySeed) {
    int wrongMoves = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine().Rand().Seed(seed);
        Open(kScene);
        robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(Get<Simillar_Object_UIManager>("Similar Objects").count,
                  Simillar_Object_UIManager::TOTAL_LEVELS);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong pair now and then";
}

}  // namespace

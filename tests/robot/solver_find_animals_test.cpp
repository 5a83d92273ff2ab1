// The robot plays "find the animals" to the level-complete panel headless, for twenty seeds, tapping a
// wrong animal now and then on the way.
#include <cstdint>

#include "Find_Animals_1/Find_Animals_1_UIManager.h"
#include "GameManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::ANIMALS);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong taps come up in most levels

class FindAnimalsSolver : public GameTest {
protected:
    FindAnimalsSolver() { GameManager::_level = GameManager::Level::ANIMALS; }
};

TEST_F(FindAnimalsSolver, FinishesTheLevelForEverySeed) {
    int wrongMoves = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine().Rand().Seed(seed);
        Open(kScene);
        robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        const auto& manager = Get<Find_Animals_1_UIManager>("Find Animals");
        EXPECT_EQ(manager.count, manager.findCount);
        wrongMoves += player.WrongMoves();
    }
    EXPECT_GT(wrongMoves, 0) << "the robot taps a wrong animal now and then";
}

}  // namespace

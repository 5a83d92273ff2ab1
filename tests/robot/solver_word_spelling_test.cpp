// The robot spells the twenty words of a level headless, for twenty seeds, dropping a letter short of
// its slot now and then.
#include <cstdint>
#include <string>

#include "GameManager.h"
#include "Words/Words_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::WORDS);
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so dropped letters come up in every level

class WordSpellingSolver : public GameTest {
protected:
    WordSpellingSolver() { GameManager::_level = GameManager::Level::WORDS; }
};

TEST_F(WordSpellingSolver, SpellsTwentyWordsForEverySeed) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine().Rand().Seed(seed);
        Open(kScene);
        robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(Get<Words_UIManager>("Words Manager").count, Words_UIManager::TOTAL_LEVELS);
        EXPECT_GT(player.WrongMoves(), 0);
    }
}

}  // namespace

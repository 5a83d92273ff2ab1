// The robot spells the twenty words of a level headless, for twenty seeds, dropping a letter short of
// its slot now and then.
#include <cstdint>
#include <string>

#include "GameManager.h"
#include "Words/Words_UIManager.h"
#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_word_spelling_test {

using game_testing::SolverTest;

constexpr int kScene = static_cast<int>(GameManager::Scenes::WORDS);

class WordSpellingSolver : public SolverTest {
protected:
    WordSpellingSolver() { GameManager::_level = GameManager::Level::WORDS; }
};

TEST_F(WordSpellingSolver, SpellsTwentyWordsForEverySeed) {
    PlayEverySeed(kScene, [&](robot::Player& player) {
        EXPECT_EQ(Get<Words_UIManager>("Words Manager").count, Words_UIManager::TOTAL_LEVELS);
        EXPECT_GT(player.WrongMoves(), 0);
    });
}

}  // namespace solver_word_spelling_test

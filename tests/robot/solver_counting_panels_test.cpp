// The robot plays "Learn Counting" and "Learn Colors" to the level-complete panel headless, for twenty
// seeds each, opening the boxes from the left and tapping an open one again now and then; and a new
// player reaches each variant from the menu and hears every number or colour named on the way.
#include <cstdint>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Number_2/Number_2_UIManager.h"
#include "Util/AudioUtils.h"
#include "game_fixture.h"
#include "platform/audio_source.h"
#include "robot/player.h"
#include "robot/solver.h"
#include "solver_fixture.h"

namespace solver_counting_panels_test {

using game_testing::SolverTest;
using Level = GameManager::Level;

// Plays one scene as two games, numbers and colours, told apart by the level and sub-level held in
// GameManager. One test sets that choice directly and has the robot finish the level for many
// seeds. The other makes the choice by tapping through the menu, then compares the start positions
// in the narration's play log with those AudioUtils gives for each word.
struct Variant {
    const char* name;
    Level level;
    int subLevel;
    // Serves as the expected matchedCount at the end and as the number of words to be heard. A
    // colour variant can have at most six, the length of the colour list in EveryWordFrom.
    int panels;
};

constexpr Variant kVariants[] = {
    {"Counting", Level::NUMBERS, 2, 10},
    {"Colors", Level::COLORS, 1, 6},
};
constexpr int kScene = static_cast<int>(GameManager::Scenes::NUMBER_2);

class CountingPanelsSolver : public SolverTest, public ::testing::WithParamInterface<Variant> {
protected:
    const Variant& variant() const { return GetParam(); }
    Number_2_UIManager& manager() { return Get<Number_2_UIManager>("Counting Panels"); }

    // The narration rows the level spoke, in order.
    std::vector<double> SpokenFrom() {
        std::vector<double> from;
        for (const auto& play : manager().audioSource->PlayLog()) from.push_back(play.from);
        return from;
    }
    std::vector<double> EveryWordFrom() {
        std::vector<double> from;
        const GameColor colours[] = {GameColor::RED,   GameColor::YELLOW, GameColor::BLUE,
                                     GameColor::GREEN, GameColor::PURPLE, GameColor::ORANGE};
        for (int i = 0; i < variant().panels; ++i) {
            // Element 0 is the start position, the value the play log keeps as from. Counting
            // looks up indices 0 to 9, Colors the six entries above.
            from.push_back(variant().level == Level::COLORS ? AudioUtils::GetColorSound(colours[i])[0]
                                                            : AudioUtils::GetNumberSound(i)[0]);
        }
        return from;
    }
};

TEST_P(CountingPanelsSolver, FinishesTheLevelForEverySeed) {
    const int wrongMoves = PlayEverySeed(
        kScene, [&](robot::Player&) { EXPECT_EQ(manager().matchedCount, variant().panels); },
        [&] {
            // The scene index is the same for both variants, so only these statics select the one
            // to play.
            GameManager::_level = variant().level;
            GameManager::_subLevel = variant().subLevel;
        });
    EXPECT_GT(wrongMoves, 0) << "the robot taps an open box now and then";
}

TEST_P(CountingPanelsSolver, ANewPlayerOpensItFromTheMenuAndHearsEveryWord) {
    Open(kMenuScene);
    robot::Player player(engine(), 7, kWrongMoveChance, [this] { Step(); });
    const std::string category = "Level Panel/" + std::string(GameManager::LevelName(variant().level));
    // Sub-level 2 gives "Sub Level Panel/Game 2", sub-level 1 gives "Sub Level Panel/Game 1".
    const std::string game = "Sub Level Panel/Game " + std::to_string(variant().subLevel);
    for (const std::string& control : {std::string("Main Screen/Play"), category, game}) {
        ASSERT_TRUE(player.TapControlWhenReady(control)) << control;
    }
    ASSERT_TRUE(player.WaitUntil([&] { return engine().Scenes().ActiveIndex() == kScene; }, 10));
    Step();
    // Shows that the taps in the menu, not a value set by the test, chose the variant.
    EXPECT_EQ(manager().isColor, variant().level == Level::COLORS);
    player.StartGuideIfShown(3);
    robot::SolverFor(kScene)->Play(player);
    EXPECT_TRUE(player.LevelCompleteShown());
    std::vector<double> spoken = SpokenFrom();
    // Both lists are sorted because the check is on which words were spoken, not on their order.
    std::ranges::sort(spoken);
    std::vector<double> wanted = EveryWordFrom();
    std::ranges::sort(wanted);
    // Equal sizes mean that tapping an open box again may not add a word, and they keep the index
    // into spoken within bounds below.
    ASSERT_EQ(spoken.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_NEAR(spoken[i], wanted[i], 1e-4);
}

std::string VariantName(const ::testing::TestParamInfo<Variant>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, CountingPanelsSolver, ::testing::ValuesIn(kVariants), VariantName);

}  // namespace solver_counting_panels_test

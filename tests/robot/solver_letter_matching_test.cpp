// The robot plays "Match Letter", "Match Numbers" and "Match Shapes" to the level-complete panel
// headless, for twenty seeds each, and plays on from the stored item after leaving a level in the
// middle. The seeds of a variant share one engine (its clips and fonts load once; sanitizer builds
// spend most of a fresh engine's time there), each seed from a first visit.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "GameManager.h"
#include "Letters_1/Letter_1_UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace solver_letter_matching_test {

using game_testing::GameTest;
using Level = GameManager::Level;

struct Variant {
    const char* name;
    Level level;
    const char* progressKey;
    const char* guideKey;
    int items;
};

constexpr Variant kVariants[] = {
    {"Letters", Level::LETTERS, "letter.1.progress", "letter.1.guide.shown", 26},
    {"Numbers", Level::NUMBERS, "number.1.progress", "number.1.guide.shown", 10},
    {"Shapes", Level::SHAPES, "shape.1.progress", "dhape.1.guide.shown", 8},
};
constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_1);
constexpr int kSeeds = 20;
constexpr double kWrongMoveChance = 0.3;  // twice the autoplay's, so wrong moves come up in every level

class LetterMatchingSolver : public GameTest, public ::testing::WithParamInterface<Variant> {
protected:
    const Variant& variant() const { return GetParam(); }

    // Scene 2 as on a first visit, with the game's draws seeded.
    void OpenFirstVisit(int seed) {
        GameManager::_level = variant().level;
        GameManager::_subLevel = 1;
        engine().Store().SetInt(variant().progressKey, 0);
        engine().Store().SetInt(variant().guideKey, 0);
        engine().Rand().Seed(static_cast<std::uint64_t>(seed));
        Open(kScene);
    }

    Letter_1_UIManager& manager() { return Get<Letter_1_UIManager>("Letter Manager"); }
    robot::Player MakePlayer(int seed, std::function<void()> step) {
        return robot::Player(engine(), static_cast<std::uint64_t>(seed), kWrongMoveChance, std::move(step));
    }
};

TEST_P(LetterMatchingSolver, FinishesTheLevel) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OpenFirstVisit(seed);
        robot::Player player = MakePlayer(seed, [this] { Step(); });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(manager()._letterIndex, variant().items - 1);
        EXPECT_GT(player.WrongMoves(), 0);
    }
}

TEST_P(LetterMatchingSolver, LeftForTheMenuItResumesAtTheStoredItemAndFinishes) {
    const int leaveAt = variant().items / 2;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OpenFirstVisit(seed);
        bool left = false;
        robot::Player player = MakePlayer(seed, [&] {
            Step();
            // As the pause panel's Menu control does, as soon as the item `leaveAt` is laid out.
            if (!left && engine().Scenes().ActiveIndex() == kScene &&
                engine().Store().GetInt(variant().progressKey) == leaveAt) {
                left = true;
                manager().Menu();
            }
        });
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        ASSERT_TRUE(left);
        ASSERT_TRUE(player.WaitUntil([&] { return engine().Scenes().ActiveIndex() == kMenuScene; }, 5));

        // Back in through the menu, as a child would; the guide was seen, so play goes on at once.
        const std::string category = "Level Panel/" + std::string(GameManager::LevelName(variant().level));
        for (const std::string& control :
             {std::string("Main Screen/Play"), category, std::string("Sub Level Panel/Game 1")}) {
            ASSERT_TRUE(player.TapControlWhenReady(control)) << control;
        }
        ASSERT_TRUE(player.WaitUntil([&] { return engine().Scenes().ActiveIndex() == kScene; }, 5));
        Step();
        EXPECT_EQ(manager()._letterIndex, leaveAt);
        player.StartGuideIfShown();
        robot::SolverFor(kScene)->Play(player);
        EXPECT_TRUE(player.LevelCompleteShown());
        EXPECT_EQ(manager()._letterIndex, variant().items - 1);
    }
}

std::string VariantName(const ::testing::TestParamInfo<Variant>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, LetterMatchingSolver, ::testing::ValuesIn(kVariants), VariantName);

}  // namespace solver_letter_matching_test

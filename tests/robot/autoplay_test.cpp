// The robot walks the whole next-game cycle from the menu, through the real input path.
#include "robot/autoplay.h"

#include <string>
#include <vector>

#include "hinted_game.h"

namespace {

// With hints on, as the program plays: a hint never gets in the robot's way.
class Autoplay : public game_testing::HintedGameTest {};

TEST_F(Autoplay, VisitsEveryMiniGameOfTheCycleInOrder) {
    Open(kStartupScene);
    robot::AutoplayOptions options;
    options.seed = 3;
    std::vector<std::string> variants;
    std::vector<GameManager::Scenes> scenes;
    const auto runs = robot::RunAutoplay(
        engine(), options, [this] { Step(); },
        [&](const robot::GameRun& run) {
            variants.push_back(run.variant);
            scenes.push_back(static_cast<GameManager::Scenes>(run.scene));
            EXPECT_TRUE(run.finished || run.skipped) << run.JsonLine();
        });
    EXPECT_EQ(runs.size(), 16u);
    using enum GameManager::Scenes;
    EXPECT_EQ(scenes,
              (std::vector{LETTER_1, LETTER_2, LETTER_3, NUMBER_1, NUMBER_2, NUMBER_3, SHAPE_1, SHAPE_2,
                           SHAPE_3, COLOR_1, COLOR_2, COLOR_3, SAME_OBJECTS, ANIMALS, PUZZLE, WORDS}));
    EXPECT_EQ(variants.front(), "LETTERS 1");
    EXPECT_EQ(variants[9], "COLORS 1");
    EXPECT_EQ(variants.back(), "WORDS");
}

TEST_F(Autoplay, PlaysTheLetterGamesFromTheMenuToTheirLevelCompletePanelsAndGoesOnThroughTheCycle) {
    Open(kStartupScene);
    robot::AutoplayOptions options;
    options.seed = 8;
    options.games = 8;  // Match Letter … Find Shapes
    std::vector<robot::GameRun> played;
    robot::RunAutoplay(
        engine(), options, [this] { Step(); }, [&](const robot::GameRun& run) { played.push_back(run); });
    ASSERT_EQ(played.size(), 8u);
    struct Expected {
        std::string variant;
        int scene;
        bool ours;  // a game of the letter-matching or letter-balloon scenes, which are built
    };
    const std::vector<Expected> expected = {
        {"LETTERS 1", 2, true},  {"LETTERS 2", 3, true},  {"LETTERS 3", 4, true}, {"NUMBERS 1", 2, true},
        {"NUMBERS 2", 5, false}, {"NUMBERS 3", 6, false}, {"SHAPES 1", 2, true},  {"SHAPES 2", 3, true},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(played[i].JsonLine());
        EXPECT_EQ(played[i].variant, expected[i].variant);
        EXPECT_EQ(played[i].scene, expected[i].scene);
        if (expected[i].ours) {
            EXPECT_TRUE(played[i].finished);
        } else {
            EXPECT_TRUE(played[i].finished || played[i].skipped);
        }
    }
}

}  // namespace

// The robot walks the whole next-game cycle from the menu, through the real input path.
#include "robot/autoplay.h"

#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

using game_testing::GameTest;

class Autoplay : public GameTest {};

TEST_F(Autoplay, VisitsEveryMiniGameOfTheCycleInOrder) {
    Open(0);
    robot::AutoplayOptions options;
    options.seed = 3;
    std::vector<std::string> variants;
    std::vector<int> scenes;
    const auto runs = robot::RunAutoplay(
        engine(), options, [this] { Step(); },
        [&](const robot::GameRun& run) {
            variants.push_back(run.variant);
            scenes.push_back(run.scene);
            EXPECT_TRUE(run.finished || run.skipped) << run.JsonLine();
        });
    EXPECT_EQ(runs.size(), 16u);
    EXPECT_EQ(scenes, (std::vector<int>{2, 3, 4, 2, 5, 6, 2, 3, 9, 5, 7, 8, 13, 11, 10, 12}));
    EXPECT_EQ(variants.front(), "LETTERS 1");
    EXPECT_EQ(variants[9], "COLORS 1");
    EXPECT_EQ(variants.back(), "WORDS");
}

}  // namespace

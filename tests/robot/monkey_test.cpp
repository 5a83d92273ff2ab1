// The monkey finds what it is there to find: a menu left paused, a button never re-enabled.
#include "robot/monkey.h"

#include <map>

#include "game_fixture.h"
#include "platform/button.h"

namespace {

using game_testing::GameTest;

// Checks the robot monkey from both sides: games in order must give a report without violations,
// and faults planted on purpose must show up in it. A test opens a scene or names one to stay in,
// hands RunMonkey a callback that steps the game, and then reads the report's events, kinds,
// scenes and violations. Planted faults are set before the run or renewed inside that callback.
// Seeds are fixed where a run's outcome hangs on its random events.
class MonkeyChecks : public GameTest {
protected:
    robot::MonkeyReport Run(int events) {
        robot::MonkeyOptions options;
        options.events = events;
        options.seed = 5;
        return robot::RunMonkey(engine(), options, [this] { Step(); });
    }
};

TEST_F(MonkeyChecks, AHealthyGameShowsNoViolation) {
    Open(kMenuScene);
    const auto report = Run(200);
    EXPECT_EQ(report.events, 200);
    EXPECT_TRUE(report.violations.empty()) << report.Summary();
    // at() throws when no click was recorded, so a run of other events alone fails here too.
    EXPECT_GT(report.kinds.at("click"), 0);
}

TEST_F(MonkeyChecks, ReportsAMenuLeftWithTimeStopped) {
    Open(kMenuScene);
    engine().Time().SetTimeScale(0);
    const auto report = Run(3);
    ASSERT_FALSE(report.violations.empty());
    EXPECT_NE(report.violations.front().find("time scale 0"), std::string::npos);
    // Time runs again before the fixture tears the engine down.
    engine().Time().SetTimeScale(1);
}

TEST_F(MonkeyChecks, ReportsAButtonThatStaysDisabled) {
    Open(content::kSampleLevelScene);
    Step(30);
    Get<platform::Button>("Pause").interactable = false;
    robot::MonkeyOptions options;
    options.events = 40;
    // Disabling the button again after every step keeps the game from ending the fault by enabling
    // it. The lookup may give null, since the monkey is free to leave the level.
    const auto report = robot::RunMonkey(engine(), options, [this] {
        Step();
        if (auto* pause = platform::FindByAddress(engine(), "Pause"))
            pause->GetComponent<platform::Button>()->interactable = false;
    });
    bool found = false;
    for (const auto& v : report.violations) found |= v.find("\"Pause\" stayed disabled") != std::string::npos;
    EXPECT_TRUE(found) << report.Summary();
}

TEST_F(MonkeyChecks, StaysInTheSceneItIsSentToAndGoesBackWhenItLeaves) {
    const int scene = SceneIndex(GameManager::Scenes::LETTER_1);
    Open(kMenuScene);
    robot::MonkeyOptions options;
    options.events = 300;
    options.seed = 4;
    options.stayInScene = scene;
    const auto report = robot::RunMonkey(engine(), options, [this] { Step(); });
    // Exactly one entry holding all 300 events: the menu opened above must not be counted as a
    // scene played.
    EXPECT_EQ(report.scenes, (std::map<int, int>{{scene, 300}})) << report.Summary();
    // Without at least one return, the run would prove nothing about going back.
    EXPECT_GT(report.kinds.count("return"), 0u) << "300 events never left the level? " << report.Summary();
    EXPECT_TRUE(report.violations.empty()) << report.Summary();
}

// The sandbox shows a button greyed for good; that is no stuck button.
TEST_F(MonkeyChecks, LeavesAButtonGreyedOnPurposeAlone) {
    robot::MonkeyOptions options;
    options.events = 300;
    options.seed = 2;
    options.stayInScene = engine().Scenes().IndexOf("sandbox");
    ASSERT_TRUE(options.stayInScene);
    const auto report = robot::RunMonkey(engine(), options, [this] { Step(); });
    EXPECT_TRUE(report.violations.empty()) << report.Summary();
}

TEST_F(MonkeyChecks, InAKioskSessionTheMonkeyNeverGetsOut) {
    // This replaces the fixture's engine, so the scene has to be opened after it.
    MakeEngine({1920, 1080}, "", PLAYROOM_TEST_ASSETS_DIR, true);
    Open(kMenuScene);
    const auto report = Run(600);
    EXPECT_TRUE(report.violations.empty()) << report.Summary();
    EXPECT_FALSE(report.kinds.contains("quit")) << report.Summary();
    // Back events must occur, or the missing quit would show only that no way out was tried.
    EXPECT_GT(report.kinds.at("back"), 0);
    EXPECT_GT(report.kinds.at("click"), 0);
}

TEST_F(MonkeyChecks, ReportsAQuitInAKioskSession) {
    MakeEngine({1920, 1080}, "", PLAYROOM_TEST_ASSETS_DIR, true);
    Open(kMenuScene);
    robot::MonkeyOptions options;
    options.events = 3;
    const auto report = robot::RunMonkey(engine(), options, [this] {
        Step();
        engine().Quit();
    });
    ASSERT_FALSE(report.violations.empty());
    EXPECT_NE(report.violations.front().find("quit in a kiosk session"), std::string::npos);
}

}  // namespace

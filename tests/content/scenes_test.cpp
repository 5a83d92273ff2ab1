// Every scene of the game opens with game time running, whichever control of whichever panel left the
// level, even if the level was left with its time scale at 0.
#include "content/scenes.h"

#include <functional>
#include <ostream>
#include <string>

#include "Colors_2/Color_2_UIManager.h"
#include "GameManager.h"
#include "SampleLevel/SampleLeveleManager.h"
#include "Scripts/game_fixture.h"

namespace content {
namespace {

// Declared ahead because WayOut's function takes the fixture, while the fixture is itself
// parameterised on WayOut.
class LeavingAPausedLevel;

// One way to leave the level: the panel that must be showing, and the taps or key that leave from
// it. The panel string selects the branch in ShowPanelThenFreeze, so its spelling must match
// there.
struct WayOut {
    const char* name;
    const char* panel;  // "level complete", "pause", "guide"
    std::function<void(LeavingAPausedLevel&)> leave;
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

// The public using declarations let the free helper and the lambdas in the parameter list drive
// the fixture from outside the class.
class LeavingAPausedLevel : public game_testing::GameTest, public ::testing::WithParamInterface<WayOut> {
public:
    using GameTest::At;
    using GameTest::BackKey;
    using GameTest::engine;
    using GameTest::StepSeconds;
    using GameTest::Tap;
};

// Brings the level into the panel's state, then stops game time as a pause would.
void ShowPanelThenFreeze(LeavingAPausedLevel& test, Level_UI_Controller& manager, const std::string& panel) {
    // The level opens on its guide, so the other panels can be reached only after Start has
    // dismissed it.
    if (panel != "guide") {
        test.StepSeconds(0.3);
        test.Tap("Guide Panel/Start");
        test.StepSeconds(1.1);
    }
    if (panel == "level complete") {
        // The level's own completion routine is started directly, which brings up the panel
        // without playing the level through.
        manager.StartRoutine(manager.StartLevelCompleteRoutine(0));
        test.StepSeconds(2);
    } else if (panel == "pause") {
        test.Tap("Pause");
        test.StepSeconds(0.5);
    } else {
        test.StepSeconds(0.5);
    }
    // Time stops last: the steps above need it running, since anything timed by game time would
    // stand still at scale 0.
    test.engine().Time().SetTimeScale(0);
}

TEST_P(LeavingAPausedLevel, TheNextSceneRunsItsGameTime) {
    Open(kSampleLevelScene);
    // The Ref turns false once the level is destroyed, which the test checks after leaving. A
    // plain reference would dangle by then.
    platform::Ref<SampleLeveleManager> level(&Get<SampleLeveleManager>("Sample Level"));
    ShowPanelThenFreeze(*this, *level, GetParam().panel);
    GetParam().leave(*this);
    StepSeconds(0.2);
    // Without this check, a tap that did nothing would leave the rest of the test measuring the
    // old level.
    ASSERT_FALSE(level) << "the level was left";
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    // The scale alone could read 1 while the clock stood still, so the clock is also measured over
    // half a second, with a tolerance of 0.02 s, a little over one frame at 60 per second.
    const double time = engine().Time().Time();
    StepSeconds(0.5);
    EXPECT_NEAR(engine().Time().Time() - time, 0.5, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, LeavingAPausedLevel,
    ::testing::Values(WayOut{"LevelCompleteNext", "level complete",
                             [](LeavingAPausedLevel& level) { level.Tap("Level Complete Panel/Next"); }},
                      WayOut{"LevelCompleteReplay", "level complete",
                             [](LeavingAPausedLevel& level) { level.Tap("Level Complete Panel/Replay"); }},
                      WayOut{"LevelCompleteMenu", "level complete",
                             [](LeavingAPausedLevel& level) { level.Tap("Level Complete Panel/Menu"); }},
                      WayOut{"PauseMenu", "pause",
                             [](LeavingAPausedLevel& level) { level.Tap("Pause Panel/Menu"); }},
                      WayOut{"PauseRestartYes", "pause",
                             [](LeavingAPausedLevel& level) {
                                 level.Tap("Pause Panel/Restart");
                                 // The confirmation dialog has to become tappable while the time
                                 // scale is still 0.
                                 level.StepSeconds(0.4);
                                 level.Tap("Confirm Dialog/Yes");
                             }},
                      WayOut{"GuideBackKey", "guide", [](LeavingAPausedLevel& level) { level.BackKey(); }}),
    [](const ::testing::TestParamInfo<WayOut>& param) { return std::string(param.param.name); });

// The same on a built mini-game: Balloon Pop's Next, taken while its time stood still.
class LeavingBalloonPop : public game_testing::GameTest {};

TEST_F(LeavingBalloonPop, NextWhileFrozenOpensTheNextGameWithTimeRunning) {
    // Next works out its target from this static state, not from the open scene, so both values
    // are set to match the scene opened below: COLORS 2 leads to COLOR_3.
    GameManager::_level = GameManager::Level::COLORS;
    GameManager::_subLevel = 2;
    Open(SceneIndex(GameManager::Scenes::COLOR_2));
    StepSeconds(0.3);
    Tap("Guide Panel/Start");
    StepSeconds(1.1);
    auto& manager = Get<Color_2_UIManager>("Balloon Pop");
    manager.StartRoutine(manager.StartLevelCompleteRoutine(0));
    StepSeconds(2);
    engine().Time().SetTimeScale(0);
    Tap("Level Complete Panel/Next");
    StepSeconds(0.2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(GameManager::Scenes::COLOR_3));
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace content

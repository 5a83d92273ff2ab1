// The shared level lifecycle on the sample level: guide, pause and resume, progress, praise overlay,
// level complete, the restart dialog and the back key.
#include <set>
#include <string>
#include <vector>

#include "SampleLevel/SampleLeveleManager.h"
#include "UI/GamePanelManager.h"
#include "UI/LevelComplete.h"
#include "UI/SoundManager.h"
#include "Util/Utils.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/slider.h"
#include "platform/text.h"

namespace {

using game_testing::GameTest;

// Plays the sample level from opening to completion by tapping controls at their scene addresses
// and stepping time in exact amounts. SetUp opens the scene for each test, and StartPlaying then
// takes the level past its guide, except in the two tests about the guide itself. Results are read
// from the animators' trigger logs, the shared dimming object, the time scale and the progress
// bar. Many checks come in pairs just before and just after a delay ends, so changing a delay in
// the level means changing the steps here.
class Lifecycle : public GameTest {
protected:
    void SetUp() override { Open(content::kSampleLevelScene); }

    SampleLeveleManager& manager() { return Get<SampleLeveleManager>("Sample Level"); }
    platform::Slider& bar() { return Get<platform::Slider>("HUD/Progress"); }
    // The log keeps each trigger in order, so back() is the latest state asked for. Call back()
    // only once a trigger must have been sent, since it is undefined on an empty vector.
    const std::vector<std::string>& Triggers(const std::string& address) {
        return Get<platform::Animator>(address).TriggerLog();
    }
    bool DimShown() { return At("Panels/Dim").ActiveSelf(); }
    // Past the guide and the button re-enable wait.
    void StartPlaying() {
        // The guide comes up at 0.2 s, so 0.3 s is enough for its Start button to be there. The
        // 1.1 s afterwards outlasts the one-second button wait but not the guide's two-second
        // deactivation, which is still running when this returns.
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
        StepSeconds(1.1);
    }
};

TEST_F(Lifecycle, GuideShowsAfterAFifthOfASecondAndGoesAwayTwoSecondsAfterStart) {
    // The two checks fall at 0.15 s and 0.25 s, on either side of the 0.2 s delay.
    StepSeconds(0.15);
    EXPECT_TRUE(Triggers("Guide Panel").empty());
    StepSeconds(0.1);
    EXPECT_EQ(Triggers("Guide Panel"), std::vector<std::string>{"show"});
    EXPECT_TRUE(DimShown());
    Tap("Guide Panel/Start");
    EXPECT_EQ(Triggers("Guide Panel"), (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(Get<platform::Button>("Pause").interactable) << "buttons wait a second after the change";
    // A pause within the two seconds holds the deactivation.
    StepSeconds(1.0);
    EXPECT_FALSE(DimShown());
    // One of the two seconds has passed here. The three seconds under pause must not count, and
    // 1.05 s after Resume brings the game time to 2.05 s, just past the deactivation.
    manager().Pause();
    StepSeconds(3);
    EXPECT_TRUE(At("Guide Panel").ActiveSelf());
    manager().Resume();
    StepSeconds(1.05);
    EXPECT_FALSE(At("Guide Panel").ActiveSelf());
}

TEST_F(Lifecycle, PauseStopsGameTimeFadesMusicAndResumeBringsThemBack) {
    StartPlaying();
    auto& music = Get<platform::AudioSource>("Music");
    Tap("Pause");
    EXPECT_EQ(engine().Time().TimeScale(), 0.0f);
    EXPECT_EQ(Triggers("Pause Panel").back(), "show");
    EXPECT_TRUE(DimShown());
    // Time still steps here at scale zero, so a fade driven by game time would leave the music at
    // its old volume.
    StepSeconds(1);
    EXPECT_EQ(music.Volume(), 0.0f) << "the fader steps on while paused";
    StepSeconds(0.1);
    Tap("Pause Panel/Resume");
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    EXPECT_EQ(Triggers("Pause Panel").back(), "hide");
    EXPECT_TRUE(Get<SoundManager>("Music").starting);
    EXPECT_FALSE(Get<platform::Button>("Pause").interactable);
    StepSeconds(1.05);
    EXPECT_TRUE(Get<platform::Button>("Pause").interactable);
    EXPECT_FALSE(DimShown());
}

TEST_F(Lifecycle, ProgressCreepsAtFifteenHundredthsPerSecondAndNeverLowers) {
    StartPlaying();
    manager().SetProgress(0.5f);
    StepSeconds(1);
    // One second at 0.15 per second gives 0.15. The tolerance of 0.003 leaves room for one frame's
    // step, which is 0.15 / 60 = 0.0025.
    EXPECT_NEAR(bar().Value(), 0.15f, 0.003f);
    engine().Time().SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(bar().Value(), 0.15f, 0.003f) << "stands still while paused";
    engine().Time().SetTimeScale(1);
    // Running freely, the bar would reach 0.15 + 2.4 * 0.15 = 0.51. The upper bound of about
    // 0.5026 therefore shows that it stopped at its target and did not merely run out of time.
    StepSeconds(2.4);
    EXPECT_GE(bar().Value(), 0.5f);
    EXPECT_LT(bar().Value(), 0.5f + 0.15f / 60 + 1e-4) << "passes the target by less than one step";
    const float reached = bar().Value();
    // The new target lies below the bar, and the comparison that follows is exact, so even one
    // step downward would fail.
    manager().SetProgress(0.2f);
    StepSeconds(0.5);
    EXPECT_EQ(bar().Value(), reached);
    EXPECT_TRUE(engine().GetLog().Contains("PROGRESS: "));
}

TEST_F(Lifecycle, PraiseOverlayShowsForOnePointSevenSecondsThenTheNextRound) {
    StartPlaying();
    manager().StartRoutine(manager().StartLetterCompleteRoutine(0.5f));
    // The argument 0.5 is the delay before the overlay, and the checks at 0.45 s and 0.55 s
    // enclose it.
    StepSeconds(0.45);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(At("Letter Complete").ActiveSelf());
    const std::string praise = Get<platform::Text>("Letter Complete/Praise").text;
    // The praise may be any entry of the list, so the test asks only that it is one of them.
    EXPECT_NE(std::find(LetterComplete::SUB_TXTS.begin(), LetterComplete::SUB_TXTS.end(), praise),
              LetterComplete::SUB_TXTS.end());
    // The time is now 0.45 + 0.1 + 1.65 = 2.2 s, which is the 0.5 s delay plus the 1.7 s of
    // showing.
    StepSeconds(1.65);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
}

TEST_F(Lifecycle, LevelCompleteShowsStarsOneByOneThenThePraise) {
    StartPlaying();
    manager().StartRoutine(manager().StartLevelCompleteRoutine(0));
    // The target is already 1 before a frame has been stepped; the bar itself follows at its usual
    // pace.
    EXPECT_EQ(manager()._progressValue, 1.0f);
    Step();
    EXPECT_EQ(Triggers("Level Complete Panel").back(), "show");
    EXPECT_TRUE(Get<SoundManager>("Music").ending);
    auto star = [&](int i) { return At("Level Complete Panel/Star " + std::to_string(i)).ActiveSelf(); };
    EXPECT_FALSE(star(1));
    // The stars are checked at about 0.5, 0.75 and 1.0 s, and the praise by 1.5 s. Each check also
    // makes sure the next item has not come early.
    StepSeconds(0.5);
    EXPECT_TRUE(star(1));
    EXPECT_FALSE(star(2));
    EXPECT_EQ(Get<platform::AudioSource>("Level Complete Panel").PlayLog().back().kind,
              platform::AudioSource::PlayKind::Delayed);
    StepSeconds(0.25);
    EXPECT_TRUE(star(2));
    StepSeconds(0.25);
    EXPECT_TRUE(star(3));
    EXPECT_TRUE(Triggers("Level Complete Panel/Praise").empty());
    StepSeconds(0.5);
    EXPECT_EQ(Triggers("Level Complete Panel/Praise"), std::vector<std::string>{"show"});
    // About 1.5 s at 0.15 per second fills only some 0.23 of an empty bar.
    EXPECT_LT(bar().Value(), 1.0f) << "the bar still creeps toward 1";

    StepSeconds(1);
    Tap("Level Complete Panel/Next");
    EXPECT_FALSE(star(1)) << "hiding puts the stars away";
    EXPECT_TRUE(At("Loading Panel").ActiveSelf());
}

TEST_F(Lifecycle, RestartAsksFirstAndCancelKeepsThePause) {
    StartPlaying();
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Restart");
    EXPECT_EQ(Triggers("Confirm Dialog").back(), "show");
    // The result is shared by all dialogs, so opening one has to clear it before an answer is
    // awaited.
    EXPECT_EQ(ConfirmDialog::result, ConfirmDialog::NONE);
    StepSeconds(0.4);
    Tap("Confirm Dialog/Cancel");
    EXPECT_EQ(Triggers("Confirm Dialog").back(), "hide");
    EXPECT_EQ(engine().Time().TimeScale(), 0.0f);
    EXPECT_EQ(Triggers("Pause Panel").back(), "show");
    EXPECT_TRUE(engine().GetLog().Contains("Cancel"));
}

TEST_F(Lifecycle, RestartYesResumesReloadsAndEmptiesTheBar) {
    StartPlaying();
    manager().SetProgress(0.5f);
    // Lets the bar climb to about 0.15, so that emptying it below is a visible change.
    StepSeconds(1);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Restart");
    StepSeconds(0.4);
    Tap("Confirm Dialog/Yes");
    // Nothing is stepped between the tap and these checks: resuming, hiding the panel and emptying
    // the bar happen with the answer, while the load is only queued.
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    EXPECT_EQ(Triggers("Pause Panel").back(), "hide");
    EXPECT_EQ(bar().Value(), 0.0f);
    EXPECT_TRUE(engine().Scenes().HasPendingLoad());
    StepSeconds(0.1);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), content::kSampleLevelScene);
    // Fetched again because the reload replaced the scene's objects.
    EXPECT_EQ(Get<platform::Slider>("HUD/Progress").Value(), 0.0f);
}

TEST_F(Lifecycle, AnOldAnswerNeverCompletesANewDialog) {
    StartPlaying();
    ConfirmDialog::result = ConfirmDialog::YES;  // left over from an earlier dialog
    manager().Reload();
    StepSeconds(0.5);
    // A log of exactly one "show" means the stale answer neither hid the dialog nor, as the next
    // checks confirm, started a reload.
    EXPECT_EQ(Triggers("Confirm Dialog"), std::vector<std::string>{"show"});
    EXPECT_EQ(engine().Scenes().ActiveIndex(), content::kSampleLevelScene);
    EXPECT_FALSE(engine().Scenes().HasPendingLoad());
}

TEST_F(Lifecycle, APanelShownWithinASecondOfAnothersHidingKeepsItsDimming) {
    StartPlaying();
    auto& panels = Get<GamePanelManager>("Panels");
    panels.ShowPaused();
    // Hiding starts a one-second wait before the dimming goes. The next panel opens halfway
    // through it, and the two seconds stepped later run well past the moment the old removal was
    // due.
    panels.HidePaused();
    StepSeconds(0.5);
    panels.ShowLevelComplete();
    EXPECT_TRUE(DimShown());
    StepSeconds(2);
    EXPECT_TRUE(DimShown()) << "the pending removal was cancelled";
    panels.HideLevelComplete();
    StepSeconds(0.95);
    EXPECT_TRUE(DimShown());
    StepSeconds(0.1);
    EXPECT_FALSE(DimShown()) << "a hide still takes the dimming away after a second";
}

TEST_F(Lifecycle, PauseAndResumeJustBeforeLevelCompleteLeaveThatPanelDimmedAndTheHudCovered) {
    StartPlaying();
    manager().StartRoutine(manager().StartLevelCompleteRoutine(1));
    // Half of the one-second delay passes before the pause, which holds the rest, so the panel
    // opens 0.5 s after the resume.
    StepSeconds(0.5);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Resume");
    StepSeconds(1.5);  // the panel came 0.5 s after the resume; the resume's removal was due 0.5 s later
    ASSERT_EQ(Triggers("Level Complete Panel").back(), "show");
    EXPECT_TRUE(DimShown());
    Tap("Pause");
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f) << "the HUD's Pause lies under the dimming";
}

TEST_F(Lifecycle, PauseAndResumeBeforeTheGuideLeaveTheGuideDimmedAndTheHudCovered) {
    // At 0.1 s the guide is not up yet, so Pause can still be tapped. The remaining 0.1 s of its
    // delay runs after the resume, well before the resume's own removal of the dimming is due.
    StepSeconds(0.1);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Resume");
    StepSeconds(1.5);
    ASSERT_EQ(Triggers("Guide Panel").back(), "show");
    EXPECT_TRUE(DimShown());
    Tap("Pause");
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
}

TEST_F(Lifecycle, BackKeyWhilePausedOpensTheLogoWithTimeRunningThenTheMenu) {
    StartPlaying();
    Tap("Pause");
    BackKey();
    // The logo's five seconds have to run in the next scene, so the pause must be lifted before
    // leaving this one.
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    EXPECT_TRUE(At("Loading Panel").ActiveSelf());
    Step();
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kStartupScene);
    StepSeconds(5.1);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
}

TEST_F(Lifecycle, MenuFromThePausePanelResumesFirst) {
    StartPlaying();
    Tap("Pause");
    StepSeconds(0.3);
    Tap("Pause Panel/Menu");
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    StepSeconds(0.1);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
}

TEST_F(Lifecycle, PausePanelSoundButtonTogglesTwiceBackToSound) {
    StartPlaying();
    Tap("Pause");
    StepSeconds(0.3);
    // The same picture is watched through both taps, which follow each other without a wait: this
    // button is not put out of use after a change.
    auto& picture = Get<platform::Image>("Pause Panel/Sound");
    Tap("Pause Panel/Sound");
    EXPECT_TRUE(GameManager::isMuted);
    EXPECT_EQ(picture.sprite->name, "sound_off");
    Tap("Pause Panel/Sound");
    EXPECT_FALSE(GameManager::isMuted);
    EXPECT_EQ(picture.sprite->name, "sound_on");
    EXPECT_EQ(engine().Audio().ListenerVolume(), 1.0f);
}

}  // namespace

namespace {

TEST_F(Lifecycle, OverlappingDisablingsDoNotNest) {
    StartPlaying();
    auto& pause = Get<platform::Button>("Pause");
    Utils::DisableAllButtons(manager(), manager().allBtns, 1.0f);
    StepSeconds(0.5);
    // The first disabling ends at 1.0 s and the second would end at 1.5 s. The check at 1.05 s
    // finds the button enabled, so a second call does not prolong the wait.
    Utils::DisableAllButtons(manager(), manager().allBtns, 1.0f);
    StepSeconds(0.55);
    EXPECT_TRUE(pause.interactable) << "the first to end enables every button";
    EXPECT_TRUE(engine().GetLog().Contains("ENABLED : "));
}

TEST_F(Lifecycle, EachShowingOfTheLevelCompletePanelDrawsItsPraiseAnew) {
    StartPlaying();
    auto& panels = Get<GamePanelManager>("Panels");
    std::set<std::string> praises;
    for (int i = 0; i < 12; ++i) {
        panels.ShowLevelComplete();
        // Read right after the showing, since the praise is chosen then. A praise drawn only once
        // for the scene would leave a single entry in the set.
        praises.insert(Get<platform::Text>("Level Complete Panel/Praise").text);
        StepSeconds(0.1);
        panels.HideLevelComplete();
    }
    EXPECT_GT(praises.size(), 2u);
}

}  // namespace

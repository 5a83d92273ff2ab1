// The furniture's cards take the presses that land on them: a tap on a panel, the restart dialog or the
// praise overlay reaches only that card's own controls, never a control or piece it covers; the
// progress bar is a display and lets presses through to a piece under it.
#include "content/level_furniture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Letters_1/Letter.h"
#include "SampleLevel/SampleLeveleManager.h"
#include "Scripts/game_fixture.h"
#include "UI/ConfirmDialog.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/input.h"

namespace content {
namespace {

using platform::Vec2;

class FurnitureCards : public game_testing::GameTest {
protected:
    void SetUp() override {
        Open(kSampleLevelScene);
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
        StepSeconds(1.1);
    }

    SampleLeveleManager& manager() { return Get<SampleLeveleManager>("Sample Level"); }
    const std::vector<std::string>& Triggers(const std::string& address) {
        return Get<platform::Animator>(address).TriggerLog();
    }
    bool Leaving() { return engine().Scenes().HasPendingLoad() || At("Loading Panel").ActiveSelf(); }
    // Opens the restart dialog over the pause panel, both fully shown.
    void OpenDialogOverPause() {
        Tap("Pause");
        StepSeconds(0.5);
        Tap("Pause Panel/Restart");
        StepSeconds(0.5);
    }
};

TEST_F(FurnitureCards, TheRestartDialogKeepsEveryPausePanelControlUnderItFromActing) {
    OpenDialogOverPause();
    // The middle and the corners of every pause-panel control, where no control of the dialog lies:
    // on the dialog's card, or at the edges the card leaves uncovered.
    auto onADialogControl = [&](Vec2 p) {
        return Get<platform::RectTransform>("Confirm Dialog/Yes").ContainsWorldPoint(p) ||
               Get<platform::RectTransform>("Confirm Dialog/Cancel").ContainsWorldPoint(p);
    };
    int taps = 0;
    for (const char* control :
         {"Pause Panel/Resume", "Pause Panel/Restart", "Pause Panel/Menu", "Pause Panel/Sound"}) {
        const auto corners = Get<platform::RectTransform>(control).WorldCorners();
        std::vector<Vec2> points{Centre(At(control))};
        for (const Vec2& corner : corners) points.push_back(corner + (points[0] - corner) * 0.1f);
        for (const Vec2& p : points) {
            if (onADialogControl(p)) continue;
            TapAt(p);
            StepSeconds(0.4);  // past the dialog's own button wait
            ++taps;
        }
    }
    ASSERT_GT(taps, 12);
    EXPECT_EQ(engine().Time().TimeScale(), 0.0f) << "Resume did not run";
    EXPECT_FALSE(Leaving()) << "Menu did not run";
    EXPECT_FALSE(GameManager::isMuted) << "the sound button did not toggle";
    EXPECT_EQ(Triggers("Pause Panel").back(), "show");
    EXPECT_EQ(Triggers("Confirm Dialog"), std::vector<std::string>{"show"}) << "no second dialog";

    Tap("Confirm Dialog/Yes");
    EXPECT_EQ(Triggers("Confirm Dialog"), (std::vector<std::string>{"show", "hide"}))
        << "a single Yes answers a single dialog";
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
}

TEST_F(FurnitureCards, ThePausePanelKeepsTheLevelCompletePanelsNextFromActing) {
    manager().StartRoutine(manager().StartLevelCompleteRoutine(0));
    StepSeconds(2);
    manager().Pause();
    StepSeconds(0.5);
    // A point of Next that no control of the pause panel covers, only its card.
    const auto& next = Get<platform::RectTransform>("Level Complete Panel/Next").WorldCorners();
    const Vec2 onNext{next[0].x + 0.1f, Centre(At("Level Complete Panel/Next")).y};
    ASSERT_FALSE(Get<platform::RectTransform>("Pause Panel/Sound").ContainsWorldPoint(onNext));
    TapAt(onNext);
    StepSeconds(0.1);
    EXPECT_FALSE(Leaving());
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kSampleLevelScene);
}

TEST_F(FurnitureCards, ThePraiseOverlayKeepsWhatItCoversFromActing) {
    // A control of the HUD (below the overlay) spread across the screen under the praise card and its stars.
    auto& card = Get<platform::RectTransform>("Letter Complete");
    platform::SceneObject& under = engine().CreateObject("Under The Praise", &At("HUD"));
    under.AddComponent<platform::RectTransform>(
        platform::RectDef::At(platform::anchor::kCenter, card.AnchoredPosition(), {1900, card.Size().y}));
    under.AddComponent<platform::Image>(nullptr, platform::Color{0, 0, 0, 0.01f});
    int clicks = 0;
    under.AddComponent<platform::Button>().AddListener([&] { ++clicks; });
    Tap("HUD/Praise");  // the sample's "Round won": the overlay
    StepSeconds(0.5);
    ASSERT_TRUE(At("Letter Complete").ActiveSelf());
    Tap("Letter Complete/Card");
    Tap("Letter Complete/Star");
    EXPECT_EQ(clicks, 0);
    StepSeconds(1.5);
    ASSERT_FALSE(At("Letter Complete").ActiveSelf());
    Tap("Letter Complete/Card");  // the same spot once the overlay is gone
    EXPECT_EQ(clicks, 1);
}

// A letter piece dragged up under the progress bar can be picked up by its top, through the bar.
class ProgressBarOverAPiece : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameManager::_level = GameManager::Level::LETTERS;
        GameManager::_subLevel = 1;
        engine().Store().SetInt("letter.1.guide.shown", 1);
        Open(SceneIndex(GameManager::Scenes::LETTER_1));
        StepSeconds(1.5);
    }
    void Send(platform::InputEvent::Kind kind, Vec2 world) {
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
};

TEST_F(ProgressBarOverAPiece, APressOnThePiecesTopThroughTheBarMovesIt) {
    platform::SceneObject& piece = At("Play Field/Letter");
    At("Play Field/Letter Slot").SetActive(false);  // no match on the way
    const auto& bar = Get<platform::RectTransform>("HUD/Progress").WorldCorners();
    const float underBar = std::min(bar[0].y, bar[2].y) + 0.1f;  // the bar's lower edge
    piece.SetPosition({0, Letter::kBoundY - 0.05f, 0});
    Step();
    ASSERT_TRUE(Get<platform::RectTransform>("HUD/Progress").ContainsWorldPoint({0, underBar}));
    Send(platform::InputEvent::Kind::PointerDown, {0, underBar});
    Send(platform::InputEvent::Kind::PointerMove, {0, underBar - 2});
    Send(platform::InputEvent::Kind::PointerUp, {0, underBar - 2});
    EXPECT_NEAR(piece.Position().y, Letter::kBoundY - 2.05f, 1e-3);
}

}  // namespace
}  // namespace content

// The kiosk session's exit gate on the real menu, through the real pointer path: taps, the back key and
// closing the window never quit; only holding the exit control for three seconds does, while its ring
// fills. Outside kiosk sessions the exit control and the back key quit as they always did.
#include <cstddef>

#include "UI/ExitGate.h"
#include "game_fixture.h"
#include "platform/image.h"

namespace {

using game_testing::GameTest;

class KioskMenu : public GameTest {
protected:
    void OpenMenu(bool kiosk) {
        MakeEngine({1920, 1080}, "", PLAYROOM_TEST_ASSETS_DIR, kiosk);
        Open(kMenuScene);
        StepSeconds(0.1);
    }
    bool Quit() { return engine().QuitRequested(); }
    ExitGate& Gate() { return Get<ExitGate>("Exit"); }
    // Marks shown, and of those the lit ones.
    std::pair<std::size_t, std::size_t> Ring() {
        std::size_t shown = 0, lit = 0;
        for (const platform::Image* mark : Gate().marks) {
            if (!mark->Object().ActiveInHierarchy()) continue;
            ++shown;
            if (mark->color.a == 1.0f) ++lit;
        }
        return {shown, lit};
    }
};

TEST_F(KioskMenu, OutsideKioskTheExitControlAndTheBackKeyQuitAsBefore) {
    OpenMenu(false);
    Tap("Exit");
    EXPECT_TRUE(Quit());
    OpenMenu(false);
    BackKey();
    EXPECT_TRUE(Quit());
    OpenMenu(false);
    CloseWindow();
    EXPECT_TRUE(Quit());
}

TEST_F(KioskMenu, TapsShortHoldsTheBackKeyAndClosingTheWindowNeverQuit) {
    OpenMenu(true);
    for (int i = 0; i < 20; ++i) {
        Tap("Exit");
        StepSeconds(0.05);
    }
    for (int i = 0; i < 5; ++i) {
        Press("Exit");
        StepSeconds(2.5);
        Release();
    }
    BackKey();
    CloseWindow();
    StepSeconds(1);
    EXPECT_FALSE(Quit());
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
    EXPECT_EQ(Ring().first, 0u) << "the ring shows only while the control is held";
}

TEST_F(KioskMenu, HoldingTheExitControlThreeSecondsQuitsWhileItsRingFills) {
    OpenMenu(true);
    Press("Exit");
    EXPECT_EQ(Ring().first, Gate().marks.size());
    StepSeconds(1.5);
    EXPECT_EQ(Ring().second, Gate().marks.size() / 2);
    StepSeconds(1.4);
    EXPECT_FALSE(Quit());
    StepSeconds(0.2);
    EXPECT_TRUE(Quit());
}

TEST_F(KioskMenu, SlidingOffTheControlEmptiesTheRingAndStartsTheHoldAgain) {
    OpenMenu(true);
    Press("Exit");
    StepSeconds(2.5);
    MoveTo(Centre(At("Play")));
    EXPECT_EQ(Ring().first, 0u);
    StepSeconds(1);
    MoveTo(Centre(At("Exit")));
    StepSeconds(2.5);
    EXPECT_FALSE(Quit()) << "the hold counts again from the moment the pointer came back";
    StepSeconds(0.6);
    EXPECT_TRUE(Quit());
}

}  // namespace

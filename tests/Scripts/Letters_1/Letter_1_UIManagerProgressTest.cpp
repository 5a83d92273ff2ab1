// What scene 2 stores and how it comes back: the guide flag of a first visit, resuming at the stored
// item, leaving for the menu, the level-complete panel's next and replay controls, the restart dialog, and
// a store file holding an item the variant does not have.
#include <string>
#include <vector>

#include "letter_matching_fixture.h"
#include "platform/animator.h"
#include "platform/slider.h"
#include "platform/text.h"

namespace {

using letter_matching::LetterMatching;
using letter_matching::Level;

class StoredProgress : public LetterMatching {
protected:
    // Reads the log of the scene that is open now. Opening the scene again starts a new log, so
    // call this after the Open whose triggers matter.
    const std::vector<std::string>& GuideTriggers() {
        return Get<platform::Animator>("Guide Panel").TriggerLog();
    }
    // Matches the last item and waits until the level-complete panel's controls take taps.
    void FinishLevel() {
        // The piece stays matched on the last item, and the panel's show trigger comes about 2 s
        // after the match. The rest of the 4 s lets the panel finish coming in before a test taps
        // it.
        Match();
        StepSeconds(4);
    }
};

TEST_F(StoredProgress, AFirstVisitShowsTheGuideAndStoresItsFlagAtOnceASecondSkipsIt) {
    OpenVariant(Level::LETTERS, /*guideSeen=*/false);
    EXPECT_EQ(engine().Store().GetInt("letter.1.guide.shown"), 1) << "written before the guide is even up";
    EXPECT_FALSE(pieceObject().ActiveSelf());
    EXPECT_FALSE(slotObject().ActiveSelf());
    StepSeconds(0.25);
    EXPECT_EQ(GuideTriggers(), std::vector<std::string>{"show"});
    StepSeconds(0.5);
    Tap("Guide Panel/Start");
    EXPECT_TRUE(pieceObject().ActiveSelf());
    EXPECT_TRUE(slotObject().ActiveSelf());

    // Opened without OpenVariant, whose default would write the guide flag itself. The second
    // visit thus depends on the flag that the first visit stored.
    Open(kScene);
    EXPECT_TRUE(pieceObject().ActiveSelf());
    EXPECT_TRUE(slotObject().ActiveSelf());
    StepSeconds(0.5);
    // The first visit had its show trigger within 0.25 s, so an empty log after 0.5 s means that
    // the guide was skipped and is not just late.
    EXPECT_TRUE(GuideTriggers().empty());
}

// Items count from 0, so a stored 5 is the sixth letter, F, with five of 26 items done: 5 / 26 is
// about 0.192.
TEST_F(StoredProgress, StoredFiveInTheLettersLaysOutFWithTheBarHeadingToFiveTwentySixths) {
    OpenVariant(Level::LETTERS, true, 5);
    EXPECT_EQ(manager()._letterIndex, 5);
    EXPECT_EQ(SpriteOf(pieceObject()), "Sprites/letters/solid/F");
    EXPECT_EQ(SpriteOf(slotObject()), "Sprites/letters/outline/F");
    EXPECT_FLOAT_EQ(manager()._progressValue, 5.0f / 26);
    EXPECT_GE((pieceObject().Position().XY() - slotObject().Position().XY()).Length(), 4.0f);
    auto& bar = Get<platform::Slider>("HUD/Progress");
    StepSeconds(1);
    // _progressValue is the target and the slider follows it over time: about 0.15 after one
    // second, and at 0.192 after two.
    EXPECT_NEAR(bar.Value(), 0.15f, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(bar.Value(), 5.0f / 26, 0.003f);
    EXPECT_EQ(engine().Store().GetInt("letter.1.progress"), 5);
}

TEST_F(StoredProgress, LeavingForTheMenuKeepsTheItemOnScreen) {
    OpenVariant(Level::NUMBERS, true, 3);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Menu");
    // The tap itself hides both objects and restores the time scale; the scene changes during the
    // two frames stepped afterwards.
    EXPECT_FALSE(pieceObject().ActiveSelf());
    EXPECT_FALSE(slotObject().ActiveSelf());
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
    EXPECT_EQ(engine().Store().GetInt("number.1.progress"), 3);

    Open(kScene);
    EXPECT_EQ(manager()._letterIndex, 3);
    // Number sprites are named from 1 while items count from 0, so item 3 shows sprite 4.
    EXPECT_EQ(SpriteOf(pieceObject()), "Sprites/numbers/solid/4");
}

TEST_F(StoredProgress, NextClearsBothKeysSoTheGuideReturnsAndOpensTheNextGame) {
    // Item 7 is the last of the eight shapes, so one match completes the level.
    OpenVariant(Level::SHAPES, true, 7);
    FinishLevel();
    EXPECT_EQ(engine().Store().GetInt("shape.1.progress"), 7) << "the last item stays stored until Next";
    Tap("Level Complete Panel/Next");
    // Next overwrites the flag with 0 and keeps the key, hence one check for its presence and one
    // for its value.
    EXPECT_TRUE(engine().Store().HasKey("dhape.1.guide.shown"));
    EXPECT_EQ(engine().Store().GetInt("dhape.1.guide.shown"), 0);
    EXPECT_EQ(engine().Store().GetInt("shape.1.progress"), 0);
    EXPECT_TRUE(At("Loading Panel").ActiveSelf());
    EXPECT_EQ(GameManager::_level, Level::SHAPES);
    EXPECT_EQ(GameManager::_subLevel, 2);
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(GameManager::Scenes::SHAPE_2));
}

TEST_F(StoredProgress, ReplayFromTheLevelCompletePanelStartsAtTheFirstItem) {
    OpenVariant(Level::LETTERS, true, 25);
    FinishLevel();
    Tap("Level Complete Panel/Replay");
    EXPECT_EQ(engine().Store().GetInt("letter.1.progress"), 0);
    EXPECT_TRUE(At("Loading Panel").ActiveSelf());
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kScene);
    EXPECT_EQ(manager()._letterIndex, 0);
    EXPECT_EQ(SpriteOf(pieceObject()), "Sprites/letters/solid/A");
    EXPECT_TRUE(pieceObject().ActiveSelf()) << "the guide was seen: play begins at once";
}

TEST_F(StoredProgress, RestartingFromThePausePanelStartsAtTheFirstItem) {
    OpenVariant(Level::LETTERS, true, 4);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Restart");
    StepSeconds(0.5);
    Tap("Confirm Dialog/Yes");
    // The stored item is back at 0 as soon as the dialog is confirmed, before the scene loads
    // again and reads it.
    EXPECT_EQ(engine().Store().GetInt("letter.1.progress"), 0);
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    Step(2);
    EXPECT_EQ(manager()._letterIndex, 0);
}

TEST_F(StoredProgress, AnItemTheVariantDoesNotHaveStartsAtTheFirst) {
    // A damaged or foreign store file: the child gets the first item, never a crash.
    for (const int stored : {8, 40, -3}) {
        // Shapes have items 0 to 7: 8 is the first index past the end, 40 lies far past it and -3
        // lies below the start.
        SCOPED_TRACE(stored);
        OpenVariant(Level::SHAPES, true, stored);
        EXPECT_EQ(manager()._letterIndex, 0);
        EXPECT_EQ(SpriteOf(pieceObject()), "Sprites/shapes/solid/CIRCLE");
        EXPECT_EQ(Get<platform::Text>("Shape Caption").text, "CIRCLE");
    }
}

}  // namespace

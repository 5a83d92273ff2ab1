// Letter Balloons and Find Shapes on the real scene 3: the target and the guide of each variant, the
// five turns with their balloons and draws, wrong taps, the end of the level, and the turns that must
// count once and never strand the child.
#include <string>
#include <vector>

#include "Balloons/Balloon.h"
#include "Balloons/BalloonLetter.h"
#include "Letter_2/Letter_2_UIManager.h"
#include "content/target_tile.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace Letter_2_UIManagerTest {

using game_testing::GameTest;
using D = platform::ScriptedDraw;
using Level = GameManager::Level;

constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_2);
// Items are counted from zero, so 3 is D, matching the 'A' + index sum used for the expected
// pictures.
constexpr int kLetterD = 3;

// A null sprite is a valid result here: a blank balloon carries no picture and is expected to read
// "(none)".
std::string SpriteName(const platform::Sprite* sprite) {
    return sprite ? sprite->name : "(none)";
}

// Plays the real scene through taps and stepped time, with the random draws scripted.
// D::Int(value, low, high) gives the value to hand out and the range the game must ask for; the
// high end is excluded, so 24 is the last letter of a 0 to 25 draw.
class LetterBalloons : public GameTest {
protected:
    // The flag is static and a won turn leaves it set, so without this a test could start with
    // taps switched off.
    LetterBalloons() { Balloon::disabled = false; }

    // Looked up on each call, because opening or restarting the scene brings a new manager and a
    // kept reference would point at the old one.
    Letter_2_UIManager& manager() { return Get<Letter_2_UIManager>("Letter Balloons"); }
    // Opens the letters (or shapes) variant with the start's draws scripted.
    void OpenVariant(Level level, std::vector<D> draws) {
        // The level, sub-level and script must be in place before the scene opens, since its start
        // reads the variant and draws the target straight away.
        GameManager::_level = level;
        GameManager::_subLevel = 2;
        engine().Rand().Script(std::move(draws));
        Open(kScene);
    }
    // Closes the guide; the first turn's draws are scripted.
    void StartPlaying(std::vector<D> turn) {
        StepSeconds(0.3);
        // Scripted just before the tap, because closing the guide is what starts the first turn
        // and its draws.
        engine().Rand().Script(std::move(turn));
        Tap("Guide Panel/Start");
    }
    // Until the turn's three balloons are out and done popping in.
    // Past the end of its spawning too (the third wait), where the blank distractors may end.
    void AwaitTurn() { StepSeconds(3 * Letter_2_UIManager::kSpawnInterval + 0.2); }
    // Until the caught picture lands on the target (its "matched" pulse).
    void AwaitArrival() {
        // Compares log lengths rather than the last trigger, because from the second turn on the
        // log already holds earlier pulses. The wait gives up after 240 frames. A failed ASSERT
        // leaves this helper but not the test that called it.
        const std::size_t before = TargetTriggers().size();
        for (int frame = 0; frame < 240 && TargetTriggers().size() == before; ++frame) Step();
        ASSERT_EQ(TargetTriggers().size(), before + 1) << "the picture never arrived";
    }
    const std::vector<std::string>& TargetTriggers() { return manager()._selectedLetterAnim->TriggerLog(); }

    // The turn's balloons that still exist, in the order they came.
    std::vector<Balloon*> Balloons() {
        // An entry whose object has been destroyed tests false and is skipped. Positions in the
        // result therefore shift once a balloon is gone: index 1 is then the second survivor, not
        // necessarily the second to arrive.
        std::vector<Balloon*> alive;
        for (const auto& object : manager().allBalloons) {
            if (object) alive.push_back(object->GetComponent<Balloon>());
        }
        return alive;
    }
    std::vector<int> Items() {
        std::vector<int> items;
        for (Balloon* balloon : Balloons()) items.push_back(balloon->_letterIndex);
        return items;
    }
    // Uses at(), so asking for a balloon that is not there throws instead of reading past the end.
    Balloon& BalloonAt(std::size_t i) { return *Balloons().at(i); }
    void TapBalloon(const Balloon& balloon) { TapAt(balloon.Object().Position().XY()); }
    static std::string PictureOf(const Balloon& balloon) {
        return SpriteName(balloon._balloonLetterObj->GetComponent<platform::SpriteRenderer>()->sprite);
    }
    // Checks both directions: no scripted draw may be left over, and any error recorded while the
    // script ran becomes a failure of its own.
    void ExpectScriptDone() {
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
    }
    platform::Vec2 SizeOf(const platform::Image& image) {
        return image.Object().GetComponent<platform::RectTransform>()->Size();
    }
};

// ---- the target and the guide

struct VariantCase {
    std::string name;
    Level level;
    std::vector<D> draws;  // the target, then (shapes) the guide's two other shapes
    int target;
    std::string guide;
    std::vector<std::string> guidePictures;  // the three guide balloons (shapes variant)
    std::vector<platform::Vec2> guideSizes;
    platform::Vec2 targetSize;
    std::string background;
};

TEST_F(LetterBalloons, EachVariantDrawsItsTargetFromItsRangeAndSetsUpTheGuide) {
    // In the shapes rows the first draw is the target, shown on the middle guide balloon, and the
    // next two fill the left and right ones. Draws 1, 0, 4 thus give CIRCLE, CRESCENT, RECTANGLE.
    // Repeats are allowed, as the last row shows.
    const std::vector<VariantCase> cases = {
        {"letters, the last letter it may draw",
         Level::LETTERS,
         {D::Int(24, 0, 25)},
         24,
         "Tap the balloon with the letter: Y",
         {},
         {},
         {70, 70},
         "scene_3"},
        {"shapes, a crescent between a circle and a rectangle",
         Level::SHAPES,
         {D::Int(1, 0, 7), D::Int(0, 0, 7), D::Int(4, 0, 7)},
         1,
         "Tap on the CRESCENT shape object.",
         {"CIRCLE", "CRESCENT", "RECTANGLE"},
         {{70, 70}, {55, 70}, {70, 45}},
         {55, 70},
         "scene_3_shapes"},
        {"shapes, a rectangle between two of itself",
         Level::SHAPES,
         {D::Int(4, 0, 7), D::Int(4, 0, 7), D::Int(4, 0, 7)},
         4,
         "Tap on the RECTANGLE shape object.",
         {"RECTANGLE", "RECTANGLE", "RECTANGLE"},
         {{70, 45}, {70, 45}, {70, 45}},
         {70, 45},
         "scene_3_shapes"},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenVariant(c.level, c.draws);
        // Checked right after opening, so the target and guide draws must all happen during the
        // scene's start and not wait for the guide to close.
        ExpectScriptDone();
        Letter_2_UIManager& game = manager();
        EXPECT_EQ(game._currentIndex, c.target);
        EXPECT_EQ(game._gudeTxt->text, c.guide);
        const bool shapes = c.level == Level::SHAPES;
        EXPECT_EQ(game.isShapes, shapes);
        EXPECT_EQ(game.totalCount, shapes ? 8 : 26);
        EXPECT_EQ(game.blankBaloons, !shapes);
        // The expected name comes from the manager's own sprite list at the target's index, which
        // ties the picture to the index for letters and shapes alike.
        const std::string targetName = SpriteName(game._objectSprites[static_cast<std::size_t>(c.target)]);
        EXPECT_EQ(SpriteName(game._selectedLetterImage->sprite), targetName);
        EXPECT_EQ(SizeOf(*game._selectedLetterImage), c.targetSize);
        EXPECT_EQ(SpriteName(game._bgImage->sprite), c.background);
        // The single guide picture belongs to the letters variant; shapes hide it and use the
        // three guide balloons instead.
        EXPECT_EQ(game._guideLetterImg->Object().ActiveSelf(), !shapes);
        if (shapes) {
            const std::vector<platform::Image*> guide = {game._guideBalloon1, game._guideBalloon2,
                                                         game._guideBalloon3};
            for (std::size_t i = 0; i < guide.size(); ++i) {
                EXPECT_EQ(SpriteName(guide[i]->sprite), c.guidePictures[i]);
                EXPECT_EQ(SizeOf(*guide[i]), c.guideSizes[i]);
            }
        } else {
            EXPECT_EQ(SpriteName(game._guideLetterImg->sprite), targetName);
        }
        EXPECT_FALSE(game._selectedLetterImage->Object().ActiveSelf())
            << "the target shows with the first turn";
        EXPECT_FALSE(Balloon::disabled);
    }
}

// ---- the turns

struct TurnCase {
    std::vector<D> draws;  // the praise before the turn (from turn 2), the target's place, each distractor
    // Item indices in order of arrival, with -1 for a blank balloon.
    std::vector<int> items;
    std::size_t tap;  // which balloon the child pops
};

TEST_F(LetterBalloons, FiveTurnsBlankThenLetterDistractorsPraiseBetweenAndTheLevelCompletes) {
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    // Blank distractors take no draw, so the first two turns script just the praise and the place.
    // In turn 4 the praise is 1, the place is 1 and the distractors are 0 and 12, which gives {0,
    // 3, 12}: A, D, M.
    const std::vector<TurnCase> turns = {
        {{D::Int(0, 0, 2)}, {kLetterD, -1, -1}, 0},
        {{D::Int(2, 0, 10), D::Int(1, 0, 2)}, {-1, kLetterD, -1}, 1},
        {{D::Int(5, 0, 10), D::Int(0, 0, 2), D::Int(7, 0, 25), D::Int(24, 0, 25)}, {kLetterD, 7, 24}, 0},
        {{D::Int(1, 0, 10), D::Int(1, 0, 2), D::Int(0, 0, 25), D::Int(12, 0, 25)}, {0, kLetterD, 12}, 1},
        // A distractor that carries the target counts as right.
        {{D::Int(9, 0, 10), D::Int(1, 0, 2), D::Int(kLetterD, 0, 25), D::Int(5, 0, 25)},
         {kLetterD, kLetterD, 5},
         0},
    };
    StartPlaying(turns[0].draws);
    const platform::Vec2 target = Centre(At("Target Tile"));
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn + 1);
        const TurnCase& c = turns[turn];
        AwaitTurn();
        ExpectScriptDone();
        ASSERT_EQ(Items(), c.items);
        const std::vector<float> xs = {-4, 0, 4};
        for (std::size_t i = 0; i < 3; ++i) {
            const Balloon& balloon = BalloonAt(i);
            EXPECT_NEAR(balloon.Object().Position().x, xs[i], 1e-4f);
            // A negative item must show no picture; otherwise the name is the letter itself, so
            // item 7 reads "H".
            EXPECT_EQ(PictureOf(balloon),
                      c.items[i] < 0 ? "(none)" : std::string(1, static_cast<char>('A' + c.items[i])));
            EXPECT_LT(
                (balloon._balloonLetterObj->GetComponent<BalloonLetter>()->moveTarget - target).Length(),
                1e-3f);
        }
        EXPECT_TRUE(manager()._selectedLetterImage->Object().ActiveInHierarchy());

        TapBalloon(BalloonAt(c.tap));
        EXPECT_EQ(BalloonAt(c.tap)._audio->PlayLog().back().clip, "pop");
        // The count rises at the tap, while the progress bar moves when the picture lands. A
        // change that merges the two moments would break one of these checks.
        EXPECT_EQ(manager().matchedCount, static_cast<int>(turn) + 1);
        EXPECT_TRUE(Balloon::disabled) << "a won turn takes no more taps";
        AwaitArrival();
        EXPECT_FLOAT_EQ(manager()._progressValue, static_cast<float>(turn + 1) / 5);
        for (Balloon* balloon : Balloons()) EXPECT_EQ(balloon->_anim->TriggerLog().back(), "exit");
        if (turn + 1 < turns.size()) {
            // Must be scripted before time moves on, because the praise draw comes first and the
            // next turn's draws follow from the same script.
            engine().Rand().Script(turns[turn + 1].draws);
            // The waits add up from the arrival: praise is up at 0.55 s, the old balloons are gone
            // by 2.05 s, and the next turn is running by 2.25 s.
            StepSeconds(0.55);
            EXPECT_TRUE(At("Letter Complete").ActiveSelf()) << "praise between turns";
            StepSeconds(1.5);
            EXPECT_TRUE(Balloons().empty()) << "the turn's balloons are gone 2 s after they left";
            StepSeconds(0.2);  // the praise is over: the next turn has begun
        }
    }
    Step(2);
    EXPECT_EQ(Get<platform::Animator>("Level Complete Panel").TriggerLog().back(), "show");
    EXPECT_FALSE(At("Letter Complete").ActiveSelf()) << "no praise after the fifth turn";
    EXPECT_TRUE(Balloon::disabled);
    // Long enough to cover the moment at which praise would have appeared after an earlier turn,
    // so a late one would be caught.
    StepSeconds(3);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    EXPECT_EQ(manager().matchedCount, 5);
}

TEST_F(LetterBalloons, TheShapesVariantHasShapeDistractorsFromTheStartAndShapesShrinkInFlight) {
    OpenVariant(Level::SHAPES, {D::Int(6, 0, 7), D::Int(0, 0, 7), D::Int(0, 0, 7)});
    // Shapes draw their distractors from the first turn. Place 1 holds the target 6, and the draws
    // 6 and 0 fill the other places in order, giving {6, 6, 0}.
    StartPlaying({D::Int(1, 0, 2), D::Int(6, 0, 7), D::Int(0, 0, 7)});
    AwaitTurn();
    ExpectScriptDone();
    EXPECT_EQ(Items(), (std::vector<int>{6, 6, 0}));
    EXPECT_EQ(PictureOf(BalloonAt(1)), "STAR");
    EXPECT_EQ(BalloonAt(2)._balloonLetterObj->GetComponent<platform::SpriteRenderer>()->sprite->resourcePath,
              "Sprites/pictures/shapes");
    Balloon& target = BalloonAt(1);
    TapBalloon(target);
    EXPECT_EQ(target._anim->TriggerLog(), std::vector<std::string>{}) << "a shape balloon does not pop";
    // Ten frames into the flight the picture must already be below full size, well before it
    // lands.
    Step(10);
    EXPECT_LT(target._balloonLetterObj->LocalScale().x, 1.0f);
    AwaitArrival();
    EXPECT_EQ(manager().matchedCount, 1);
}

TEST_F(LetterBalloons, WrongTapsChangeNothingInTheManager) {
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    StartPlaying({D::Int(0, 0, 2)});
    AwaitTurn();
    // The target is in place 0, so 1 and 2 are the blanks. Balloon 1 is tapped twice to show that
    // a wrong balloon stays in play and reacts again after the 0.6 s wait.
    for (std::size_t wrong : {1u, 2u, 1u}) {
        Balloon& balloon = BalloonAt(wrong);
        TapBalloon(balloon);
        EXPECT_EQ(balloon._anim->TriggerLog().back(), "die");
        EXPECT_EQ(balloon._audio->PlayLog().back().clip, "wrong");
        StepSeconds(0.6);
    }
    EXPECT_EQ(manager().matchedCount, 0);
    // The round must still be live, otherwise the right balloon could no longer win the turn.
    EXPECT_TRUE(manager().balloonRound.Live());
    EXPECT_FALSE(Balloon::disabled);
    EXPECT_EQ(manager()._progressValue, 0.0f);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    EXPECT_EQ(Balloons().size(), 3u);
}

// ---- turns that count once and are never stranded

TEST_F(LetterBalloons, AChildWhoWaitsAMinuteStillFindsTheTurnsBalloonsAndFinishesIt) {
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    StartPlaying({D::Int(1, 0, 2)});
    AwaitTurn();
    StepSeconds(60);
    ASSERT_EQ(Balloons().size(), 3u);
    // After a minute the balloons must still be at their spawn height: they hold their place
    // instead of drifting out of reach.
    for (Balloon* balloon : Balloons())
        EXPECT_NEAR(balloon->Object().Position().y, Letter_2_UIManager::kSpawnY, 1e-4f);
    TapBalloon(BalloonAt(1));
    AwaitArrival();
    EXPECT_EQ(manager().matchedCount, 1);
}

TEST_F(LetterBalloons, AWonTurnCountsOnceThroughASecondTargetAndAPauseAndResume) {
    // Target, place and distractor draws make every balloon a heart, so each one would win if its
    // tap were taken. That makes the taps below a real test of counting once.
    OpenVariant(Level::SHAPES, {D::Int(2, 0, 7), D::Int(2, 0, 7), D::Int(2, 0, 7)});
    StartPlaying({D::Int(0, 0, 2), D::Int(2, 0, 7), D::Int(2, 0, 7)});  // three hearts
    AwaitTurn();
    TapBalloon(BalloonAt(0));
    // Pause and Resume while the heart flies: taps stay off, so the other hearts win nothing.
    manager().Pause();
    manager().Resume();
    EXPECT_TRUE(Balloon::disabled);
    StepSeconds(0.35);  // the pause panel's dimming has faded and takes no more presses
    TapBalloon(BalloonAt(1));
    Step(30);
    TapBalloon(BalloonAt(2));
    EXPECT_FALSE(BalloonAt(1).matched);
    EXPECT_FALSE(BalloonAt(2).matched);
    AwaitArrival();
    EXPECT_EQ(manager().matchedCount, 1);
    EXPECT_FLOAT_EQ(manager()._progressValue, 0.2f);
    // A wrong tap on a leaving balloon would call it back: none is taken.
    TapBalloon(BalloonAt(1));
    // A tap that got through would add a trigger after "exit", so the last log entry shows that
    // none was taken.
    EXPECT_EQ(BalloonAt(1)._anim->TriggerLog().back(), "exit");

    // By now the next turn has begun and released its first balloon. Had the win been handled
    // twice, a second turn would have added one more.
    StepSeconds(2.3);
    EXPECT_EQ(manager().allBalloons.size(), 1u) << "one next turn, not two";
    EXPECT_FALSE(Balloon::disabled);
}

TEST_F(LetterBalloons, ATurnWonBeforeItsLastBalloonCameBringsNoLateOne) {
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    StartPlaying({D::Int(0, 0, 2)});
    // Early enough that just the first balloon is out. Place 0 makes it the target, so the turn
    // can be won while spawning is still under way.
    StepSeconds(0.4);
    ASSERT_EQ(Balloons().size(), 1u);
    TapBalloon(BalloonAt(0));
    StepSeconds(1.5);
    EXPECT_EQ(manager().allBalloons.size(), 1u) << "no balloon after the turn was won";
    // In the five-turn test the blanks last through turn 2. Winning turn 1 during its spawning
    // drops the flag one turn sooner.
    EXPECT_FALSE(manager().blankBaloons) << "the turn's spawning ended with one turn won";
}

TEST_F(LetterBalloons, ATurnsBalloonsAlreadyGoneAreSkippedWhenTheTurnEnds) {
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    StartPlaying({D::Int(0, 0, 2)});
    AwaitTurn();
    // A copy of the list keeps each balloon at its arrival position, so held[1] still names the
    // second one after held[2] is destroyed and the turn has ended.
    const auto held = manager().allBalloons;
    engine().Destroy(held[2].Get());
    Step();
    TapBalloon(BalloonAt(0));
    AwaitArrival();
    // The remaining distractor must still be sent away, so a dead entry in the list may not stop
    // the walk over the others.
    EXPECT_EQ(held[1]->GetComponent<Balloon>()->_anim->TriggerLog().back(), "exit");
    EXPECT_EQ(manager().matchedCount, 1);
}

// ---- leaving and restarting

TEST_F(LetterBalloons, MenuHidesTheBalloonsAndARestartBringsANewTarget) {
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    StartPlaying({D::Int(0, 0, 2)});
    AwaitTurn();
    manager().Menu();
    EXPECT_FALSE(At("Balloons").ActiveSelf());
    Step(3);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), static_cast<int>(GameManager::Scenes::MENU));

    // The second half opens the scene afresh from the menu, then restarts in the middle of a turn
    // through the pause panel and its confirm dialog.
    OpenVariant(Level::LETTERS, {D::Int(kLetterD, 0, 25)});
    StartPlaying({D::Int(0, 0, 2)});
    StepSeconds(1.2);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Restart");
    StepSeconds(0.5);
    // The reloaded scene draws its target as it starts, so the draw has to be scripted before Yes
    // is tapped.
    engine().Rand().Script({D::Int(11, 0, 25)});
    Tap("Confirm Dialog/Yes");
    // Taps go off at once on confirming, before the two frames in which the scene reloads.
    EXPECT_TRUE(Balloon::disabled);
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kScene);
    // The drawn 11 must reach both the index and the guide text, where it reads L, and the count
    // starts again from zero.
    EXPECT_EQ(manager()._currentIndex, 11);
    EXPECT_EQ(manager().matchedCount, 0);
    EXPECT_EQ(manager()._gudeTxt->text, "Tap the balloon with the letter: L");
}

}  // namespace Letter_2_UIManagerTest

// Balloon Pop on the real scene 7: the chosen colour everywhere it shows, five rounds of three, three,
// four, four and four balloons with their draws, wrong pops, the end of the level, and the tablet layout.
#include <algorithm>
#include <string>
#include <vector>

#include "Balloons/Balloon.h"
#include "Colors_2/Color_2_UIManager.h"
#include "Util/Utils.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace Color_2_UIManagerTest {

using game_testing::GameTest;
using D = platform::ScriptedDraw;

constexpr int kScene = static_cast<int>(GameManager::Scenes::COLOR_2);

// Fixture for the scene's tests. It holds no state of its own: the helpers fetch the manager anew
// at each call, so they keep working after a test reopens the scene or replaces the engine.
class BalloonPop : public GameTest {
protected:
    // The flag is static and outlives a test, and several tests end with taps turned off. Clearing
    // it here keeps one test from deciding how the next begins.
    BalloonPop() { Balloon::disabled = false; }

    Color_2_UIManager& manager() { return Get<Color_2_UIManager>("Balloon Pop"); }
    // Needs the scene open with its guide up. The tap on Start sets the first round going, so
    // callers follow it with AwaitRound or with a shorter wait of their own.
    void StartPlaying() {
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
    }
    // Until every balloon of the round is out and done popping in.
    void AwaitRound() { StepSeconds(Color_2_UIManager::kSpawnInterval * manager().numberOfBalloons + 0.45); }
    // A round started by hand, as the praise overlay's reset starts it.
    void StartRound(int roundsDone) {
        // The count has to be in place before the reset, because the number of distractors and of
        // balloons follows from it: 0 gives one distractor and three balloons, 2 gives two and
        // four.
        manager().count = roundsDone;
        manager().ResetLevel(true);
        // Runs after the reset so that the wait is worked out from the new round's
        // numberOfBalloons and not from the last one's.
        AwaitRound();
    }

    // The round's balloons that still exist, in the order they came.
    std::vector<Balloon*> Balloons() {
        std::vector<Balloon*> alive;
        // An entry turns false once its balloon is destroyed but stays in the list. Skipping such
        // entries means an index into the result matches a place in the round only while no
        // balloon is gone.
        for (const auto& object : manager().allBalloons) {
            if (object) alive.push_back(object->GetComponent<Balloon>());
        }
        return alive;
    }
    std::vector<GameColor> Colours() {
        std::vector<GameColor> colours;
        for (Balloon* balloon : Balloons()) colours.push_back(balloon->_colorIndex);
        return colours;
    }
    // Comparing the match with the flag lets one loop serve both searches: true finds the first
    // balloon of the asked colour, false the first of a different one. Finding none throws, which
    // fails the test at once instead of handing back a bad reference.
    Balloon& OfColour(bool asked) {
        for (Balloon* balloon : Balloons()) {
            if ((balloon->_colorIndex == manager().selectedColor) == asked) return *balloon;
        }
        throw std::runtime_error(asked ? "no balloon of the asked colour" : "no balloon of another colour");
    }
    // The position is read at the moment of the tap, so a balloon that has moved is tapped where
    // it is now and not where it came to rest.
    void TapBalloon(const Balloon& balloon) { TapAt(balloon.Object().Position().XY()); }
};

// ---- the chosen colour

struct ChosenCase {
    GameColor chosen, other;
    std::vector<D> draws;  // the chosen colour, then the distractor draws
    std::string guide;
};

// The draws run from 0 up to but not including 7. In the first case 0 picks BLUE, the second 0
// repeats it and is thrown away, and 3 gives PURPLE as the distractor. In the second case 6 and 5
// give ORANGE and YELLOW with no redraw.
TEST_F(BalloonPop, TheChosenColourIsAskedForNamedShownOnTheGuideAndWornByTheFigure) {
    const std::vector<ChosenCase> cases = {
        {GameColor::BLUE,
         GameColor::PURPLE,
         {D::Int(0, 0, 7), D::Int(0, 0, 7), D::Int(3, 0, 7)},
         "Tap on the BLUE balloon to pop."},
        {GameColor::ORANGE,
         GameColor::YELLOW,
         {D::Int(6, 0, 7), D::Int(5, 0, 7)},
         "Tap on the ORANGE balloon to pop."},
    };
    for (const ChosenCase& c : cases) {
        SCOPED_TRACE(c.guide);
        // Scripted before the scene opens because the colours are drawn while it opens.
        engine().Rand().Script(c.draws);
        Open(kScene);
        // A script used up to its end shows that the repeated colour really was redrawn: had it
        // been accepted, a draw would be left over.
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        EXPECT_TRUE(engine().Rand().ScriptErrors().empty());
        EXPECT_EQ(manager().selectedColor, c.chosen);
        EXPECT_EQ(manager().otherColors, std::vector<GameColor>{c.other});
        EXPECT_EQ(manager().guideTxt->text, c.guide);
        EXPECT_EQ(manager().selectedColorTxt->text, Utils::GetColorText(c.chosen));
        EXPECT_EQ(manager().selectedColorTxt->color, Utils::GetDisplayColor(c.chosen));
        // A missing sprite becomes a readable name, so the comparison fails with a message instead
        // of reading through a null pointer.
        const auto shows = [](const platform::Sprite* sprite) { return sprite ? sprite->name : "(none)"; };
        // The guide shows the chosen colour in the middle with the same distractor on both sides,
        // since the start draws just one.
        EXPECT_EQ(shows(manager().guideB_left->sprite), Utils::GetColorText(c.other));
        EXPECT_EQ(shows(manager().guideB_middle->sprite), Utils::GetColorText(c.chosen));
        EXPECT_EQ(shows(manager().guideB_right->sprite), Utils::GetColorText(c.other));
        EXPECT_EQ(manager().guideB_middle->sprite->resourcePath, "Sprites/balloons/color");
        const platform::Sprite* figure = manager().kid->GetComponent<platform::SpriteRenderer>()->sprite;
        EXPECT_EQ(shows(figure), Utils::GetColorText(c.chosen));
        EXPECT_EQ(figure->resourcePath, "Sprites/kids");
        EXPECT_FALSE(Balloon::disabled);
    }
}

// ---- the rounds

TEST_F(BalloonPop, FiveRoundsWithPraiseBetweenThenTheLevelCompletesAndNextOpensItemSorting) {
    // The level and sub-level are set by hand because the test opens the scene directly. Next is
    // expected to lead on from here to COLOR_3.
    GameManager::_level = GameManager::Level::COLORS;
    GameManager::_subLevel = 2;
    // A fixed seed keeps the order of the balloons the same from run to run. The checks below hold
    // for whatever order it gives.
    engine().Rand().Seed(11);
    Open(kScene);
    // Both references point into the manager, so they may be used only until Next replaces the
    // scene.
    const auto& three = manager().three_ballons_pos;
    const auto& four = manager().four_ballons_pos;
    StartPlaying();
    for (int round = 1; round <= Color_2_UIManager::TOTAL_LEVELS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        AwaitRound();
        const std::vector<Balloon*> balloons = Balloons();
        // Rounds 1 and 2 have three balloons and rounds 3 to 5 have four, which also decides the
        // position table used below.
        ASSERT_EQ(balloons.size(), round <= 2 ? 3u : 4u);
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            const platform::Vec3 at = balloons[i]->Object().Position();
            const auto& expected = round <= 2 ? three[i] : four[i];
            EXPECT_NEAR(at.x, expected[0], 1e-4f);
            EXPECT_NEAR(at.y, expected[1], 1e-4f);
        }
        const std::vector<GameColor> colours = Colours();
        // Exactly one balloon wears the asked colour, so a single right pop wins the round, and it
        // never comes last.
        EXPECT_EQ(std::ranges::count(colours, manager().selectedColor), 1);
        EXPECT_NE(colours.back(), manager().selectedColor);

        TapBalloon(OfColour(true));
        EXPECT_EQ(manager().count, round);
        // Progress is the share of rounds won, so winning round 2 gives 2 / 5 = 0.4.
        EXPECT_FLOAT_EQ(manager()._progressValue, static_cast<float>(round) / 5);
        if (round < Color_2_UIManager::TOTAL_LEVELS) {
            // The two waits look at the praise from both sides: it is up 0.65 s after the winning
            // pop and gone 2.4 s after it, when the loop goes on to await the next round.
            StepSeconds(0.65);
            EXPECT_TRUE(At("Letter Complete").ActiveSelf()) << "praise between rounds";
            StepSeconds(1.75);
            EXPECT_FALSE(At("Letter Complete").ActiveSelf());
        }
    }
    // The others are only starting to leave: a tap on one finds taps off.
    Balloon& other = OfColour(false);
    // The sound count is taken before the tap, so the later comparison shows whether the tap
    // itself played anything.
    const std::size_t plays = other._audio->PlayLog().size();
    TapBalloon(other);
    EXPECT_TRUE(Balloon::disabled);
    EXPECT_EQ(other._audio->PlayLog().size(), plays);
    // The whole log is compared, not just its last entry, so a "die" at any earlier point would
    // fail too.
    EXPECT_EQ(other._anim->TriggerLog(), std::vector<std::string>{"exit"});
    EXPECT_FALSE(At("Letter Complete").ActiveSelf()) << "no praise after the last round";

    // The panel comes about a second after the last pop. The wait goes just past that, and a
    // longer one follows before Next is tapped.
    StepSeconds(1.1);
    EXPECT_EQ(Get<platform::Animator>("Level Complete Panel").TriggerLog().back(), "show");
    StepSeconds(2.5);
    Tap("Level Complete Panel/Next");
    StepSeconds(0.2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), static_cast<int>(GameManager::Scenes::COLOR_3));
}

struct RoundCase {
    std::string name;
    int roundsDone;
    std::vector<D> draws;  // distractor colours (rounds 3 to 5), the asked one's place, each distractor
    std::vector<GameColor> otherColors;
    std::vector<GameColor> balloons;
};

// In round 3 the draw 4 is RED, the asked colour, and is thrown away; 2 is PINK, the second 2 is a
// repeat, and 6 is ORANGE. The next draw puts RED at place 2, and the last three pick from {PINK,
// ORANGE}: 1, 0 and 1 give ORANGE, PINK, then ORANGE after RED. Distractors may thus repeat among
// the balloons but not in otherColors.
TEST_F(BalloonPop, EachRoundDrawsItsDistractorsAndPlacesTheAskedColourAnywhereButLast) {
    using C = GameColor;
    // The opening is scripted too, because round 1 reuses the distractor drawn at the start: its
    // case lists no colour draw and still expects GREEN.
    engine().Rand().Script({D::Int(4, 0, 7), D::Int(1, 0, 7)});  // RED asked, GREEN the first distractor
    Open(kScene);
    const std::vector<RoundCase> cases = {
        {"round 1: the distractor of the start",
         0,
         {D::Int(1, 0, 2), D::Int(0, 0, 1), D::Int(0, 0, 1)},
         {C::GREEN},
         {C::GREEN, C::RED, C::GREEN}},
        {"round 3: two distractors, redrawn past the asked colour and a repeat",
         2,
         {D::Int(4, 0, 7), D::Int(2, 0, 7), D::Int(2, 0, 7), D::Int(6, 0, 7), D::Int(2, 0, 3),
          D::Int(1, 0, 2), D::Int(0, 0, 2), D::Int(1, 0, 2)},
         {C::PINK, C::ORANGE},
         {C::ORANGE, C::PINK, C::RED, C::ORANGE}},
        {"round 5: four distractors",
         4,
         {D::Int(0, 0, 7), D::Int(1, 0, 7), D::Int(1, 0, 7), D::Int(3, 0, 7), D::Int(4, 0, 7),
          D::Int(5, 0, 7), D::Int(0, 0, 3), D::Int(3, 0, 4), D::Int(2, 0, 4), D::Int(0, 0, 4)},
         {C::BLUE, C::GREEN, C::PURPLE, C::YELLOW},
         {C::RED, C::YELLOW, C::PURPLE, C::BLUE}},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine().Rand().Script(c.draws);
        // The place and distractor draws are used up while the balloons come, so the script can be
        // checked only after StartRound has waited for the round.
        StartRound(c.roundsDone);
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
        EXPECT_EQ(manager().otherColors, c.otherColors);
        EXPECT_EQ(Colours(), c.balloons);
    }
}

TEST_F(BalloonPop, DistractorsAreNeverTheAskedColourAndNeverRepeatWithinARound) {
    Open(kScene);
    Color_2_UIManager& game = manager();
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine().Rand().Seed(seed);
        // The asked colour is written straight into the manager, so the seeds walk through the
        // colours in turn without reopening the scene 300 times.
        game.selectedColor = static_cast<GameColor>(seed % Color_2_UIManager::TOTAL_COLORS);
        for (int done = 0; done < Color_2_UIManager::TOTAL_LEVELS; ++done) {
            game.count = done;
            game.SelectOtherColors();
            std::vector<GameColor> drawn = game.otherColors;
            // One distractor for the first two rounds, then as many as rounds done: 1, 1, 2, 3 and
            // 4.
            ASSERT_EQ(drawn.size(), static_cast<std::size_t>(done < 2 ? 1 : done)) << "seed " << seed;
            EXPECT_EQ(std::ranges::count(drawn, game.selectedColor), 0) << "seed " << seed;
            // Sorting brings equal colours side by side, which adjacent_find needs to catch a
            // repeat. It works on a copy, so the game's own list keeps its order.
            std::ranges::sort(drawn);
            EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << "seed " << seed;
        }
    }
}

// A wrong pop plays its sound and animation but leaves the round as it was, still to be won by the
// asked balloon.
TEST_F(BalloonPop, AWrongPopNeitherAdvancesNorResetsTheRoundAndTheBalloonsWait) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    const std::vector<Balloon*> before = Balloons();
    Balloon& wrong = OfColour(false);
    TapBalloon(wrong);
    EXPECT_EQ(wrong._anim->TriggerLog(), std::vector<std::string>{"die"});
    EXPECT_EQ(wrong._audio->PlayLog().back().clip, "wrong");
    // Long after, nothing has moved on and every balloon still waits where it came.
    StepSeconds(30);
    EXPECT_EQ(manager().count, 0);
    EXPECT_EQ(manager().correctColorsMatched, 0);
    // The asked balloon still counts as on screen and unmatched, which is why the round can go on.
    EXPECT_EQ(manager().correctColorsOnScreen, 1);
    // This compares pointers, so the balloons must be the same objects in the same order, the
    // wrongly popped one included, and not replacements of the same colours.
    EXPECT_EQ(Balloons(), before);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(before[i]->Object().Position().y, manager().three_ballons_pos[i][1], 1e-4f);
    }
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    EXPECT_EQ(manager()._progressValue, 0.0f);

    TapBalloon(OfColour(true));
    EXPECT_EQ(manager().count, 1);
}

TEST_F(BalloonPop, ExitAllAndDestroyAllItemsSkipBalloonsAlreadyGone) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    // A copy of the list, so the test can still ask about these balloons whatever the manager does
    // to its own.
    const auto held = manager().allBalloons;
    engine().Destroy(held[1].Get());
    Step();
    // The middle entry now refers to nothing, so exitAll has to check each entry before using it.
    // The balloons on either side must still leave.
    manager().exitAll();
    EXPECT_EQ(held[0]->GetComponent<Balloon>()->_anim->TriggerLog().back(), "exit");
    EXPECT_EQ(held[2]->GetComponent<Balloon>()->_anim->TriggerLog().back(), "exit");
    manager().DestroyAllItems();
    Step();
    EXPECT_EQ(std::ranges::count_if(held, [](const auto& balloon) { return static_cast<bool>(balloon); }), 0);
    EXPECT_EQ(manager().allBalloons.size(), 3u) << "the list is kept";
}

TEST_F(BalloonPop, ARoundWonBeforeAllItsBalloonsCameBringsNoLateOnesAndTakesNoTapsUntilTheNext) {
    Open(kScene);
    StepSeconds(0.3);
    // One draw is enough: it puts the asked colour at place 0, and the round is won before a
    // distractor has to be drawn.
    engine().Rand().Script({D::Int(0, 0, 2)});  // the asked colour comes first
    Tap("Guide Panel/Start");
    // Long enough for the first balloon to come and too short for the second.
    StepSeconds(0.7);
    ASSERT_EQ(Balloons().size(), 1u);
    TapBalloon(OfColour(true));
    EXPECT_EQ(manager().count, 1);
    EXPECT_TRUE(Balloon::disabled) << "the round is over: balloons on their way out take no taps";
    StepSeconds(1.5);
    EXPECT_EQ(manager().allBalloons.size(), 1u) << "no balloons after the round was won";

    StepSeconds(2.4);  // the praise is over and the next round has come
    EXPECT_EQ(Balloons().size(), 3u);
    EXPECT_FALSE(Balloon::disabled);
}

struct WonRoundCase {
    std::string name;
    int roundsDone;  // before the round that is won
};

// Resume normally turns taps back on. Between a win and the next round it must not, or a leaving
// balloon could be tapped and play "wrong" and "die". Both gaps are tried: one that ends in praise
// and one that ends in the level-complete panel.
TEST_F(BalloonPop, PauseAndResumeAfterARoundIsWonLeaveTheLeavingBalloonsUntappable) {
    const std::vector<WonRoundCase> cases = {
        {"before the praise", 0},
        {"in the second before the level-complete panel", Color_2_UIManager::TOTAL_LEVELS - 1},
    };
    for (const WonRoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kScene);
        StartPlaying();
        StartRound(c.roundsDone);
        // A checked reference and not a plain one, because the balloon is floating away and may be
        // destroyed while the loop below still asks about it.
        const platform::Ref<Balloon> other(&OfColour(false));
        const platform::Vec2 home = other->Object().Position().XY();
        const std::size_t plays = other->_audio->PlayLog().size();
        TapBalloon(OfColour(true));
        ASSERT_EQ(manager().count, c.roundsDone + 1);
        Tap("Pause");
        // With the time scale at 0 the leaving balloons and the pending praise stand still, so the
        // win is still recent when play resumes.
        ASSERT_EQ(engine().Time().TimeScale(), 0.0f);
        StepSeconds(1.05);  // the panel's buttons wake after a second of real time
        Tap("Pause Panel/Resume");
        ASSERT_EQ(engine().Time().TimeScale(), 1.0f);
        EXPECT_TRUE(Balloon::disabled);

        // Taps where the wrong balloon stood, as it starts to float away and once the dimming is gone.
        for (int tap = 0; tap < 8 && other; ++tap) {
            TapAt(home);
            StepSeconds(0.05);
        }
        ASSERT_TRUE(other);
        EXPECT_EQ(other->_audio->PlayLog().size(), plays) << "no \"wrong\" for a balloon on its way out";
        EXPECT_EQ(other->_anim->TriggerLog(), std::vector<std::string>{"exit"}) << "no \"die\" calls it back";
        // Together with the eight taps this makes about 0.9 s of play since the resume, enough for
        // whichever of the two endings is due.
        StepSeconds(0.5);
        if (manager().count < Color_2_UIManager::TOTAL_LEVELS) {
            EXPECT_TRUE(At("Letter Complete").ActiveSelf()) << "the praise comes as before";
            StepSeconds(2.5);
            EXPECT_FALSE(Balloon::disabled) << "the next round's balloons take taps";
        } else {
            EXPECT_EQ(Get<platform::Animator>("Level Complete Panel").TriggerLog().back(), "show");
        }
    }
}

struct SwitchCase {
    std::string name;
    void (Color_2_UIManager::*operation)();
    bool disabled;
};

TEST_F(BalloonPop, PauseMenuAndTheItemSwitchesTurnTapsOffOrOn) {
    const std::vector<SwitchCase> cases = {
        {"Pause", &Color_2_UIManager::Pause, true},
        {"Resume", &Color_2_UIManager::Resume, false},
        {"DisableAllItmes", &Color_2_UIManager::DisableAllItmes, true},
        {"EnableAllItems", &Color_2_UIManager::EnableAllItems, false},
        {"Menu", &Color_2_UIManager::Menu, true},
    };
    Open(kScene);
    StartPlaying();
    AwaitRound();  // a round is live, so Resume may turn taps on
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the opposite value makes sure the operation itself sets the flag; one that
        // did nothing would fail.
        Balloon::disabled = !c.disabled;
        (manager().*c.operation)();
        EXPECT_EQ(Balloon::disabled, c.disabled);
    }
    // Menu stands last in the table because it leaves the scene. These frames let the load go
    // through, and time must be running at normal speed afterwards.
    Step(3);
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), static_cast<int>(GameManager::Scenes::MENU));
}

// ---- the tablet

TEST_F(BalloonPop, OnATabletTheFigureIsHalfAsTallAndLowerAndTheBalloonsFurtherLeft) {
    Open(kScene);
    // Copied before MakeEngine replaces the engine, as the desktop figure cannot be asked for its
    // position afterwards.
    const platform::Vec3 figure = manager().kid->LocalPosition();
    EXPECT_EQ(manager().kid->LocalScale().x, 1.0f);

    MakeEngine({1440, 1080}, "iPad8,1");
    Open(kScene);
    const platform::SceneObject& kid = *manager().kid;
    EXPECT_EQ(kid.LocalScale().x, 0.5f);
    EXPECT_EQ(kid.LocalScale().y, 0.5f);
    EXPECT_EQ(kid.LocalPosition().x, figure.x);
    EXPECT_FLOAT_EQ(kid.LocalPosition().y, figure.y - 1);
    // The four places are not in order from left to right: the second balloon comes at 2.5 and the
    // third at 0, so the values must be compared by index.
    const std::vector<float> threeX = {-1.8f, 1.5f, 4.8f}, fourX = {-2.5f, 2.5f, 0, 5};
    for (std::size_t i = 0; i < threeX.size(); ++i)
        EXPECT_FLOAT_EQ(manager().three_ballons_pos[i][0], threeX[i]);
    for (std::size_t i = 0; i < fourX.size(); ++i)
        EXPECT_FLOAT_EQ(manager().four_ballons_pos[i][0], fourX[i]);

    StartPlaying();
    // Two rounds done makes this round 3, the first with four balloons, which shows that the moved
    // table is the one the balloons really use.
    StartRound(2);
    const std::vector<Balloon*> balloons = Balloons();
    ASSERT_EQ(balloons.size(), 4u);
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        EXPECT_NEAR(balloons[i]->Object().Position().x, fourX[i], 1e-4f);
    }
}

}  // namespace Color_2_UIManagerTest

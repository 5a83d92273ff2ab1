// Bubble Pop on the real scene 4: the target and the guide, the bubbles' cycle with its draws, catches
// in quick succession, the fifth letter's arrival that completes the level once, lost bubbles, and the
// tablet's narrower field.
#include <algorithm>
#include <string>
#include <vector>

#include "Balloons/Balloon.h"
#include "Letter_3/Letter_3_UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace Letter_3_UIManagerTest {

using game_testing::GameTest;
using D = platform::ScriptedDraw;

constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_3);
constexpr int kLetterH = 7;

std::string SpriteName(const platform::Sprite* sprite) {
    return sprite ? sprite->name : "(none)";
}

class BubblePop : public GameTest {
protected:
    BubblePop() {
        Balloon::disabled = false;
        GameManager::_level = GameManager::Level::LETTERS;
        GameManager::_subLevel = 3;
    }

    struct Made {
        platform::Ref<Balloon> bubble;
        int letter;
        platform::Vec3 at;  // where it was made
        double time;        // game seconds after the guide closed
    };

    Letter_3_UIManager& manager() { return Get<Letter_3_UIManager>("Bubble Pop"); }
    void OpenWithTarget(int letter) {
        engine().Rand().Script({D::Int(letter, 0, 25)});
        Open(kScene);
    }
    // Closes the guide with the bubbles' draws scripted; the first bubble comes at once.
    void StartPlaying(std::vector<D> draws) {
        StepSeconds(0.3);
        engine().Rand().Script(std::move(draws));
        Tap("Guide Panel/Start");
        started_ = engine().Time().Time();
        Collect();
    }
    // Steps, noting every bubble as it is made.
    void StepCollecting(double seconds) {
        const double end = engine().Time().RealTime() + seconds - 1e-9;
        while (engine().Time().RealTime() < end) {
            Step();
            Collect();
        }
    }
    void Collect() {
        for (platform::SceneObject* child : At("Bubbles").Children()) {
            auto* bubble = child->GetComponent<Balloon>();
            if (!bubble || child->CreationIndex() <= lastSeen_) continue;
            lastSeen_ = child->CreationIndex();
            made.push_back(
                {bubble, bubble->_letterIndex, child->Position(), engine().Time().Time() - started_});
        }
    }
    void TapBubble(const Balloon& bubble) { TapAt(bubble.Object().Position().XY()); }
    void ExpectScriptDone() {
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
    }
    std::size_t LevelCompleteShows() {
        const auto& log = Get<platform::Animator>("Level Complete Panel").TriggerLog();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), "show"));
    }

    std::vector<Made> made;

private:
    double started_ = 0;
    std::uint64_t lastSeen_ = 0;
};

TEST_F(BubblePop, TheTargetIsALetterFromAToYAndTheGuideAsksForIt) {
    OpenWithTarget(24);
    ExpectScriptDone();
    EXPECT_EQ(manager()._currentIndex, 24);
    EXPECT_EQ(manager()._gudeTxt->text, "Tap the bubble with the letter: Y");
    EXPECT_EQ(SpriteName(manager()._guideLetterImg->sprite), "Y");
    EXPECT_EQ(SpriteName(manager()._selectedLetterImage->sprite), "Y");
    EXPECT_EQ(manager()._selectedLetterImage->sprite->resourcePath, "Sprites/pictures/letters");
}

// ---- the bubbles

struct BubbleCase {
    int cycleDraw;   // drawn after the wait before it, 3 or 4 (none before the first)
    float x;         // its x draw
    int letterDraw;  // its letter draw, once past the blanks (kNoDraw: none, it is a target or blank)
    int letter;      // what it carries (Balloon::kBlank: nothing)
};
constexpr int kNoDraw = -2;

TEST_F(BubblePop, BubblesComeEveryFiveSecondsTargetBlankBlankThenCyclesOfATargetAndTwoOrThreeLetters) {
    const std::vector<BubbleCase> bubbles = {
        {0, -7.2f, kNoDraw, kLetterH},  // the first, at once
        {3, 7.2f, kNoDraw, Balloon::kBlank},
        {4, 0.5f, kNoDraw, Balloon::kBlank},
        {3, 1, kNoDraw, kLetterH},  // after the two blanks, whatever the draw
        {4, 2, 0, 0},
        {4, 3, 24, 24},
        {4, -1, kLetterH, kLetterH},  // a third letter after a draw of 4, which happens to be the target
        {3, -2, kNoDraw, kLetterH},
        {3, -3, 1, 1},
        {3, -4, 2, 2},
        {3, -5, kNoDraw, kLetterH},  // two letters after a draw of 3
    };
    std::vector<D> draws;
    for (const BubbleCase& b : bubbles) {
        if (b.cycleDraw != 0) draws.push_back(D::Int(b.cycleDraw, 3, 5));
        draws.push_back(D::Float(b.x, -7.2f, 7.2f));
        if (b.letterDraw != kNoDraw) draws.push_back(D::Int(b.letterDraw, 0, 25));
    }
    OpenWithTarget(kLetterH);
    StartPlaying(draws);
    StepCollecting(5.0 * static_cast<double>(bubbles.size() - 1) + 0.5);
    ExpectScriptDone();
    ASSERT_EQ(made.size(), bubbles.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "bubble " << i + 1);
        EXPECT_EQ(made[i].letter, bubbles[i].letter);
        EXPECT_FLOAT_EQ(made[i].at.x, bubbles[i].x);
        EXPECT_FLOAT_EQ(made[i].at.y, Letter_3_UIManager::START_Y);
        EXPECT_NEAR(made[i].time, 5.0 * static_cast<double>(i), 0.05);
        if (made[i].bubble) {
            const auto* picture = made[i].bubble->_balloonLetterObj->GetComponent<platform::SpriteRenderer>();
            EXPECT_EQ(
                SpriteName(picture->sprite),
                made[i].letter < 0 ? "(none)" : std::string(1, static_cast<char>('A' + made[i].letter)));
        }
    }
    EXPECT_FALSE(manager().blankBaloons);
}

TEST_F(BubblePop, ATargetBubbleThatRisesOffTheTopIsLostAndTheNextCycleBringsAnother) {
    OpenWithTarget(kLetterH);
    engine().Rand().Seed(5);
    StartPlaying({});
    StepCollecting(0.4);
    ASSERT_EQ(made.size(), 1u);
    const platform::Ref<Balloon> first = made[0].bubble;
    StepCollecting(5);
    ASSERT_EQ(made.size(), 2u);
    TapBubble(*made[1].bubble);  // a blank: wrong, and nothing counts
    EXPECT_EQ(made[1].bubble->_anim->TriggerLog().back(), "die");
    EXPECT_EQ(manager().matchedCount, 0);

    StepCollecting(16);
    EXPECT_FALSE(first) << "risen off the top";
    EXPECT_EQ(manager().matchedCount, 0);
    ASSERT_EQ(made.size(), 5u);
    Balloon& next = *made[3].bubble;
    EXPECT_EQ(next._letterIndex, kLetterH);
    TapBubble(next);
    EXPECT_EQ(manager().matchedCount, 1);
    EXPECT_FALSE(Balloon::disabled) << "play goes on after a catch";
}

// ---- catches and the end

TEST_F(BubblePop, QuickCatchesAllCountAndTheFifthLetterToArriveCompletesTheLevelOnce) {
    OpenWithTarget(kLetterH);
    // The first bubble, the second (a random letter that happens to be the target), and the cycle draw of
    // the wait after which a third would come, then the level-complete panel's praise.
    StartPlaying({D::Float(-3, -7.2f, 7.2f), D::Int(3, 3, 5), D::Float(3, -7.2f, 7.2f),
                  D::Int(kLetterH, 0, 25), D::Int(3, 3, 5), D::Int(0, 0, 10)});
    // Three letters caught already, and the blank bubbles past.
    manager().matchedCount = manager().arrivedCount = 3;
    manager().blankBaloons = false;
    // Both targets are caught just before the next bubble is due, so both letters are still in flight
    // when its wait ends.
    StepCollecting(9.5);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].letter, kLetterH);
    TapBubble(*made[0].bubble);
    EXPECT_EQ(manager().matchedCount, 4);
    EXPECT_FALSE(Balloon::disabled);
    TapBubble(*made[1].bubble);
    EXPECT_EQ(manager().matchedCount, 5);
    EXPECT_TRUE(Balloon::disabled) << "the fifth catch ends the catching";
    // Not even a Pause and Resume while the letters fly lets a bubble take a tap.
    manager().Pause();
    manager().Resume();
    EXPECT_TRUE(Balloon::disabled);
    EXPECT_EQ(manager().arrivedCount, 3) << "the level completes when the letters arrive, not at the tap";
    EXPECT_EQ(LevelCompleteShows(), 0u);

    for (int frame = 0; frame < 180 && manager().arrivedCount < 4; ++frame) Step();
    EXPECT_EQ(manager().arrivedCount, 4);
    EXPECT_FLOAT_EQ(manager()._progressValue, 0.8f);
    Step(2);
    EXPECT_EQ(LevelCompleteShows(), 0u) << "the fifth letter is still on its way";
    for (int frame = 0; frame < 180 && manager().arrivedCount < 5; ++frame) Step();
    EXPECT_EQ(manager().arrivedCount, 5);
    StepCollecting(8);
    EXPECT_EQ(LevelCompleteShows(), 1u);
    EXPECT_FLOAT_EQ(manager()._progressValue, 1.0f);
    EXPECT_EQ(made.size(), 2u) << "no bubble after the fifth catch";
    EXPECT_FALSE(manager().spawaning);
    EXPECT_TRUE(Balloon::disabled);
    ExpectScriptDone();
}

// ---- leaving, restarting, the tablet

TEST_F(BubblePop, MenuHidesTheBubblesAndARestartLoadsTheSceneWithANewTarget) {
    OpenWithTarget(kLetterH);
    StartPlaying({});
    manager().Menu();
    EXPECT_FALSE(At("Bubbles").ActiveSelf());
    Step(3);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), static_cast<int>(GameManager::Scenes::MENU));

    OpenWithTarget(kLetterH);
    engine().Rand().Script({D::Int(2, 0, 25)});
    manager().ResetLevel(true);  // whatever the argument
    EXPECT_TRUE(Balloon::disabled);
    EXPECT_TRUE(At("Loading Panel").ActiveSelf());
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kScene);
    EXPECT_EQ(manager()._currentIndex, 2);
}

TEST_F(BubblePop, OnATabletEveryBubbleComesUpWholeOnTheNarrowerScreen) {
    MakeEngine({1440, 1080}, "iPad8,1");
    OpenWithTarget(kLetterH);
    StartPlaying({D::Float(7.2f, -7.2f, 7.2f), D::Int(3, 3, 5), D::Float(-7.2f, -7.2f, 7.2f)});
    StepCollecting(5.1);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FLOAT_EQ(made[0].at.x, 5.6f);
    EXPECT_FLOAT_EQ(made[1].at.x, -5.6f);
    const float halfWidth = engine().MainCamera().HalfWidth();
    EXPECT_LT(5.6f + 0.93f, halfWidth);
}

}  // namespace Letter_3_UIManagerTest

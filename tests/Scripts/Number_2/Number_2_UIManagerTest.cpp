// Learn Counting and Learn Colors on the real scene 5: each variant's set-up, its rounds from the guide to
// the level-complete panel with every word spoken, the timeline of a round's end, presses that must not
// count, reveals while a round is still coming in, two words close together, and the tablet slots.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Number_2/NumberPanel.h"
#include "Number_2/Number_2_UIManager.h"
#include "Util/AudioUtils.h"
#include "Util/Utils.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace Number_2_UIManagerTest {

using game_testing::GameTest;
using Level = GameManager::Level;

// Tests see the game at frame ends, so an event may show up to one frame after its nominal time.
// Time checks therefore allow kFrame, plus 1e-6 for rounding.
constexpr double kFrame = 1.0 / 60;

// The inputs that select a variant, and the scene that must follow it.
struct Variant {
    std::string name;
    Level level;
    int subLevel;
    bool colours;
    int next;  // the scene Next opens
};

const Variant kCounting{"counting", Level::NUMBERS, 2, false,
                        static_cast<int>(GameManager::Scenes::NUMBER_3)};
const Variant kColours{"colours", Level::COLORS, 1, true, static_cast<int>(GameManager::Scenes::COLOR_2)};

class CountingPanels : public GameTest {
protected:
    void OpenVariant(const Variant& variant) {
        // Level and sub-level choose the variant and must be set before Open, because the manager
        // sets itself up from them as the scene loads. Both variants are opened through the same
        // scene index.
        GameManager::_level = variant.level;
        GameManager::_subLevel = variant.subLevel;
        Open(SceneIndex(GameManager::Scenes::NUMBER_2));
    }
    Number_2_UIManager& manager() { return Get<Number_2_UIManager>("Counting Panels"); }
    void StartPlaying() {
        // Gives the guide time to come up, so that its Start button can take the tap.
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
    }

    // The round's panels that still exist, in the order they came.
    std::vector<NumberPanel*> Panels() {
        std::vector<NumberPanel*> alive;
        // An entry whose object has been destroyed stays in the list but tests false, so it is
        // skipped here. Callers get raw pointers that are valid until the panel is destroyed;
        // fetch them again after stepping past a round's end.
        for (const auto& object : manager().numbersList) {
            if (object) alive.push_back(object->GetComponent<NumberPanel>());
        }
        return alive;
    }
    // A round has begun to come in (the last round's panels are not in the list any more).
    bool NewRoundStarted() { return !Panels().empty() && !Panels().front()->matched; }
    // The round's `count` panels are out, tappable and done popping in.
    bool Dealt(std::size_t count) {
        const auto panels = Panels();
        // The size check matters: all_of holds for an empty list too, and a partly dealt round
        // must not pass. Popping in has to be over because the panels' animation is still running
        // until then.
        return panels.size() == count && std::ranges::all_of(panels, [](const NumberPanel* panel) {
                   return panel->touchEnabled && !panel->anim->IsPlaying();
               });
    }
    // Steps until the next round's `count` panels are out and tappable.
    void AwaitRound(std::size_t count) {
        // Both waits are needed. Just after the last reveal the old panels are still listed and
        // could satisfy Dealt, so the first wait holds until the front panel is an unmatched one.
        StepUntil([&] { return NewRoundStarted(); });
        StepUntil([&] { return Dealt(count); });
    }
    bool LevelCompleteShown() {
        // Reads the last trigger, so a panel that has been told something else since its show no
        // longer counts as shown.
        const auto& log = Get<platform::Animator>("Level Complete Panel").TriggerLog();
        return !log.empty() && log.back() == "show";
    }
    void TapPanel(const NumberPanel& panel) { TapAt(panel.Object().Position().XY()); }
    // Frames until `done` holds (at most 20 s); the game time that took.
    double StepUntil(const std::function<bool()>& done) {
        // Measured in game time from the call. The result is 0 when the condition already holds,
        // and the condition is evaluated once more after the loop, so it should have no side
        // effects.
        const double start = engine().Time().Time();
        for (int frame = 0; frame < 20 * 60 && !done(); ++frame) Step();
        EXPECT_TRUE(done()) << "not within 20 s";
        return engine().Time().Time() - start;
    }

    // The words the manager spoke, as narration rows.
    std::vector<platform::AudioSource::PlayRecord> Words() { return manager().audioSource->PlayLog(); }
    static std::string SpriteName(const platform::SceneObject* object) {
        // The object itself must exist; a missing renderer or sprite gives "(none)", so a
        // comparison fails with readable text instead of crashing.
        const auto* renderer = object->GetComponent<platform::SpriteRenderer>();
        return renderer && renderer->sprite ? renderer->sprite->resourcePath + "/" + renderer->sprite->name
                                            : "(none)";
    }
};

// ---- set-up

TEST_F(CountingPanels, EachVariantSetsItsBackgroundGuideNarrationAndPanelCount) {
    OpenVariant(kCounting);
    EXPECT_FALSE(manager().isColor);
    EXPECT_EQ(manager().totalPanels, 10);
    EXPECT_EQ(manager().bg->sprite->name, "scene_5");
    EXPECT_EQ(manager().guideTxt->text, "Tap on the box to reveal number");
    EXPECT_EQ(manager().audioSource->clip->Name(), "narration_numbers");

    OpenVariant(kColours);
    EXPECT_TRUE(manager().isColor);
    // There are six colours against ten numbers. This total decides when the level ends and how
    // far one reveal moves the progress bar.
    EXPECT_EQ(manager().totalPanels, 6);
    EXPECT_EQ(manager().bg->sprite->name, "scene_5_colors");
    EXPECT_EQ(manager().guideTxt->text, "Tap on the box to reveal color");
    EXPECT_EQ(manager().guideImg->sprite->name, "color_icon");
    EXPECT_EQ(manager().guideImg->color, Utils::GetDisplayColor(GameColor::RED));
    EXPECT_EQ(manager().audioSource->clip->Name(), "narration_colors");
    StepSeconds(0.3);
    EXPECT_EQ(Get<platform::Animator>("Guide Panel").TriggerLog().back(), "show");
}

TEST_F(CountingPanels, TheDumpShowsEveryFieldOfTheManagerAndItsPanels) {
    OpenVariant(kCounting);
    StartPlaying();
    // A dealt round is needed so that there is a live panel whose fields can be dumped.
    AwaitRound(3);
    // Names are matched as they are spelled in the classes, so renaming a field means changing it
    // here too.
    ExpectShows(manager(),
                {"_iconsSprite",      "_numberSprite",    "B_1_X",        "B_2_X",       "B_3_X",
                 "numberPanelPrefab", "guideImg",         "guideTxt",     "totalPanels", "bg",
                 "colorBgImage",      "colorGuideSprite", "colors",       "numberAudio", "colorAudio",
                 "audioSource",       "allColors",        "matchedCount", "isColor",     "numbersList"});
    ExpectShows(*Panels().front(),
                {"anim", "audioSource", "entryAudio", "matchedAudio", "particale", "numberObj", "iconObj",
                 "infoBgObj", "numberText", "colorIcon", "colorInfoBg", "matched", "touchEnabled", "isColor",
                 "myColor", "myIndex", "callBack"});
}

// ---- the rounds

// What one panel shows once it is revealed, and the narration row it speaks.
struct Expected {
    // The two kinds of value share one field because a test compares panels of one variant at a
    // time.
    int reported;  // what OnMatched hears: the number index, or the GameColor value
    std::string text;
    std::string number, icon;  // sprites "path/name"
    // Element 0 is where the word starts in the clip and element 1 where it ends, in seconds.
    NarrationSegment word;
};

// Builds the expected deal, three panels to a round. Words and texts come from the same AudioUtils
// and Utils lookups that the tests include, so the tests check which entry a panel uses and not
// the contents of those tables.
std::vector<std::vector<Expected>> Rounds(bool colours) {
    if (colours) {
        std::vector<std::vector<Expected>> rounds(2);
        // The order in which the colours must be dealt; it need not be the order of the GameColor
        // values, which is why the value is reported separately.
        const GameColor order[] = {GameColor::RED,   GameColor::YELLOW, GameColor::BLUE,
                                   GameColor::GREEN, GameColor::PURPLE, GameColor::ORANGE};
        for (int i = 0; i < 6; ++i) {
            const std::string name = Utils::GetColorText(order[i]);
            rounds[i / 3].push_back({static_cast<int>(order[i]), name, "Sprites/counting/colors/" + name,
                                     "Sprites/counting/panel/color_icon",
                                     AudioUtils::GetColorSound(order[i])});
        }
        return rounds;
    }
    std::vector<std::vector<Expected>> rounds(4);
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i + 1);
        // Integer division fills the rounds: indices 0 to 2 go to round 0 and so on, and index 9
        // is left alone in round 3. Indices count from 0 while sprite names count from 1, so index
        // 9 shows sprite 10.
        rounds[i / 3].push_back({i, Utils::GetNumberText(i), "Sprites/numerals/" + n,
                                 "Sprites/counting/icons/" + n, AudioUtils::GetNumberSound(i)});
    }
    return rounds;
}

TEST_F(CountingPanels, EveryRoundDealsItsPanelsIntoTheSlotsAndEveryRevealIsNamedUntilTheLevelCompletes) {
    for (const Variant& variant : {kCounting, kColours}) {
        SCOPED_TRACE(variant.name);
        OpenVariant(variant);
        StartPlaying();
        const auto rounds = Rounds(variant.colours);
        const std::string clip = variant.colours ? "narration_colors" : "narration_numbers";
        // Runs on across the rounds, as matchedCount does; it is not reset when a new round is
        // dealt.
        int revealed = 0;
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round + 1);
            const auto& expected = rounds[round];
            // Only the last counting round has a single panel. It takes the middle slot and
            // accepts taps from the start, so the checks below treat it differently.
            const bool tenAlone = expected.size() == 1;
            StepUntil([&] { return NewRoundStarted(); });
            EXPECT_EQ(Panels().front()->touchEnabled, tenAlone) << "only Ten can be tapped as it comes";
            StepUntil([&] { return Dealt(expected.size()); });
            const std::vector<NumberPanel*> panels = Panels();
            for (std::size_t k = 0; k < panels.size(); ++k) {
                const NumberPanel& panel = *panels[k];
                // Three panels stand at -5, 0 and 5 from left to right in the order they were
                // dealt; a lone one stands at the middle slot's x.
                const float x = tenAlone ? manager().B_2_X : std::vector{-5.0f, 0.0f, 5.0f}[k];
                EXPECT_EQ(panel.Object().Position(), (platform::Vec3{x, 2, 0}));
                EXPECT_EQ(panel.numberText->text, expected[k].text);
                EXPECT_EQ(SpriteName(panel.numberObj), expected[k].number);
                EXPECT_EQ(SpriteName(panel.iconObj), expected[k].icon);
                if (variant.colours) {
                    // For the colours the reported number is the GameColor value, so it can be
                    // cast back to look up the tint that caption and icon must share.
                    const platform::Color colour =
                        Utils::GetDisplayColor(static_cast<GameColor>(expected[k].reported));
                    EXPECT_EQ(panel.numberText->color, colour);
                    EXPECT_EQ(panel.iconObj->GetComponent<platform::SpriteRenderer>()->color, colour);
                    EXPECT_EQ(SpriteName(panel.infoBgObj), "Sprites/counting/panel/color_caption");
                }
                EXPECT_EQ(panel.audioSource->PlayLog().front().clip, "entry");
            }
            for (std::size_t k = 0; k < panels.size(); ++k) {
                TapPanel(*panels[k]);
                ++revealed;
                EXPECT_TRUE(panels[k]->matched);
                EXPECT_EQ(panels[k]->anim->TriggerLog().back(), "reveal");
                EXPECT_EQ(manager().matchedCount, revealed);
                EXPECT_FLOAT_EQ(manager()._progressValue,
                                static_cast<float>(revealed) / static_cast<float>(manager().totalPanels));
                // A word starts 0.5 s after its press. Waiting slightly longer makes it the newest
                // record before the next panel is tapped, so back() belongs to panel k.
                StepSeconds(0.55);
                const auto word = Words().back();
                EXPECT_EQ(word.clip, clip);
                EXPECT_NEAR(word.from, expected[k].word[0], 1e-4);
                ASSERT_TRUE(word.scheduledEnd.has_value());
                // The stop is scheduled on the clock that also gives the start, so the difference
                // must equal the length of the word's row.
                EXPECT_NEAR(*word.scheduledEnd - word.start, expected[k].word[1] - expected[k].word[0], 1e-4);
            }
        }
        EXPECT_EQ(Words().size(), static_cast<std::size_t>(manager().totalPanels))
            << "every reveal was named";
        // Together with the 0.55 s above, this puts the check 1.15 s after the last reveal.
        StepSeconds(0.6);
        EXPECT_TRUE(LevelCompleteShown());
        EXPECT_FALSE(At("Letter Complete").ActiveSelf()) << "no praise after the last round";
        // Lets the panel finish coming in, and leaves time for a praise overlay or another round
        // to disturb the Next tap if one were wrongly started.
        StepSeconds(2.5);
        Tap("Level Complete Panel/Next");
        Step(2);
        EXPECT_EQ(engine().Scenes().ActiveIndex(), variant.next);
    }
}

TEST_F(CountingPanels, TheFirstRoundComesHalfASecondApartAndOpensHalfASecondAfterItsLastPanel) {
    OpenVariant(kCounting);
    StartPlaying();
    ASSERT_EQ(Panels().size(), 1u) << "the first panel comes with the guide's close";
    EXPECT_FALSE(Panels()[0]->touchEnabled);
    // StepUntil returns the time since the previous event, so these are gaps between panels and
    // not times since the start.
    EXPECT_NEAR(StepUntil([&] { return Panels().size() == 2; }), 0.5, kFrame + 1e-6);
    EXPECT_NEAR(StepUntil([&] { return Panels().size() == 3; }), 0.5, kFrame + 1e-6);
    EXPECT_FALSE(Panels()[0]->touchEnabled) << "nothing opens while the round comes in";
    // Taken before the tap so that a refused press can be shown to play no sound, besides not
    // matching the panel.
    const std::size_t plays = Panels()[0]->audioSource->PlayLog().size();
    TapPanel(*Panels()[0]);
    EXPECT_FALSE(Panels()[0]->matched);
    EXPECT_EQ(Panels()[0]->audioSource->PlayLog().size(), plays);
    // The tap above used two frames of the half second between the third panel and the opening, so
    // that much less is left to wait.
    EXPECT_NEAR(StepUntil([&] { return Panels()[2]->touchEnabled; }), 0.5 - 2 * kFrame, kFrame + 1e-6);
    EXPECT_TRUE(Panels()[0]->touchEnabled);
}

TEST_F(CountingPanels, ARoundEndsWithTheWordThePanelsLeavingPraiseAndTheNextRoundInItsTimeline) {
    OpenVariant(kCounting);
    StartPlaying();
    AwaitRound(3);
    const std::vector<NumberPanel*> panels = Panels();
    // These references turn false when their object is destroyed, which is how the test notices
    // the panels going. The raw pointers in panels must not be used from then on.
    std::vector<platform::Ref<platform::SceneObject>> objects;
    for (NumberPanel* panel : panels) objects.emplace_back(&panel->Object());
    TapPanel(*panels[0]);
    TapPanel(*panels[1]);
    TapPanel(*panels[2]);
    // A tap takes two frames, the press and then the release. The round's end is timed from the
    // press, one frame before now.
    const double t0 = engine().Time().Time() - kFrame;  // the last reveal's press frame
    auto since = [&] { return engine().Time().Time() - t0; };

    StepUntil([&] { return Words().size() == 3; });
    EXPECT_NEAR(since(), 0.5, kFrame + 1e-6) << "the word";
    // The objects still exist at this point and stay for about another second while they leave, so
    // reading panels[0] is valid here.
    StepUntil([&] { return panels[0]->anim->TriggerLog().back() == "exit"; });
    EXPECT_NEAR(since(), 1.2, kFrame + 1e-6) << "the panels leave";
    for (NumberPanel* panel : panels) EXPECT_EQ(panel->anim->TriggerLog().back(), "exit");
    // The list is emptied when the panels start to leave, not when they are destroyed. This lets
    // Panels() and NewRoundStarted() tell the next round from the old one.
    EXPECT_TRUE(manager().numbersList.empty());
    StepUntil([&] { return At("Letter Complete").ActiveSelf(); });
    EXPECT_NEAR(since(), 1.3, kFrame + 1e-6) << "the praise";
    StepUntil([&] { return !objects[0]; });
    EXPECT_NEAR(since(), 2.2, kFrame + 1e-6) << "the panels are gone";
    EXPECT_TRUE(std::ranges::none_of(objects, [](const auto& object) { return static_cast<bool>(object); }));
    // The next round starts coming in 0.5 s before the praise is over, so the two overlap.
    StepUntil([&] { return Panels().size() == 1; });
    EXPECT_NEAR(since(), 2.5, kFrame + 1e-6) << "the next round's first panel";
    // Index 3 is the fourth number: the second round goes on where the first one stopped.
    EXPECT_EQ(Panels()[0]->myIndex, 3);
    StepUntil([&] { return !At("Letter Complete").ActiveSelf(); });
    EXPECT_NEAR(since(), 3.0, kFrame + 1e-6) << "the praise is over";
    // The deal keeps its rhythm of half a second: panels at 2.5, 3.0 and 3.5 s, and the round
    // opens at 4.0 s.
    StepUntil([&] { return Panels().size() == 3; });
    EXPECT_NEAR(since(), 3.5, kFrame + 1e-6);
    StepUntil([&] { return Panels()[0]->touchEnabled; });
    EXPECT_NEAR(since(), 4.0, kFrame + 1e-6) << "the next round opens";
}

TEST_F(CountingPanels, SixRevealsStartTheThirdRoundWhenCountingAndCompleteTheLevelInColours) {
    for (const Variant& variant : {kCounting, kColours}) {
        SCOPED_TRACE(variant.name);
        OpenVariant(variant);
        StartPlaying();
        for (int round = 0; round < 2; ++round) {
            AwaitRound(3);
            // The panels are tapped one straight after another, without waiting for the words, so
            // the count must also be right for reveals that overlap.
            for (NumberPanel* panel : Panels()) TapPanel(*panel);
        }
        StepSeconds(1.1);
        EXPECT_EQ(LevelCompleteShown(), variant.colours);
        // Now about 2.6 s after the last reveal: the first panel of a next round is due at 2.5 s
        // and the second at 3.0 s, so counting must show exactly one. In colours six reveals are
        // the whole level and nothing more may come.
        StepSeconds(1.5);
        EXPECT_EQ(Panels().size(), variant.colours ? 0u : 1u) << "the third round is coming in, or none";
    }
}

// ---- presses that do not count

TEST_F(CountingPanels, TheTenthTakesATapInTheVeryFrameItComes) {
    OpenVariant(kCounting);
    StartPlaying();
    for (int round = 0; round < 3; ++round) {
        AwaitRound(3);
        for (NumberPanel* panel : Panels()) TapPanel(*panel);
    }
    // Waits for the panel to appear and not for Dealt, which would also wait until it has finished
    // popping in and so miss the moment under test.
    StepUntil([&] { return NewRoundStarted(); });
    TapPanel(*Panels().front());
    EXPECT_EQ(manager().matchedCount, 10) << "tappable at once, also while it pops in";
}

TEST_F(CountingPanels, TwoPressesOnOnePanelCountOnce) {
    OpenVariant(kCounting);
    StartPlaying();
    AwaitRound(3);
    NumberPanel& panel = *Panels()[1];
    TapPanel(panel);
    // The second press falls inside the 0.5 s before the word is spoken. If it counted, a second
    // word would follow within the 0.6 s waited afterwards.
    StepSeconds(0.2);
    TapPanel(panel);
    StepSeconds(0.6);
    EXPECT_EQ(manager().matchedCount, 1);
    EXPECT_EQ(panel.anim->TriggerLog(), std::vector<std::string>{"reveal"});
    const auto& plays = panel.audioSource->PlayLog();
    // Counts the reveal sound by name because the log also holds the panel's entry sound.
    EXPECT_EQ(std::ranges::count_if(plays, [](const auto& play) { return play.clip == "reveal"; }), 1);
    EXPECT_EQ(Words().size(), 1u);
    // One reveal out of ten panels gives 0.1; a press counted twice would give 0.2.
    EXPECT_FLOAT_EQ(manager()._progressValue, 0.1f);
}

struct SwitchCase {
    std::string name;
    // A pointer to member function, so that one loop can call the operations directly, without
    // going through buttons.
    void (Number_2_UIManager::*operation)();
    bool touch;
};

TEST_F(CountingPanels, PauseAndMenuSwitchThePanelsOffAndResumeOnAgain) {
    // The order matters. The panels start tappable and the expected state alternates, so an
    // operation that did nothing would be caught. Menu comes last because it leaves the scene.
    const std::vector<SwitchCase> cases = {
        {"Pause", &Number_2_UIManager::Pause, false},
        {"Resume", &Number_2_UIManager::Resume, true},
        {"DisableNumbers", &Number_2_UIManager::DisableNumbers, false},
        {"EnableNumbers", &Number_2_UIManager::EnableNumbers, true},
        {"Menu", &Number_2_UIManager::Menu, false},
    };
    OpenVariant(kColours);
    StartPlaying();
    AwaitRound(3);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        (manager().*c.operation)();
        for (NumberPanel* panel : Panels()) EXPECT_EQ(panel->touchEnabled, c.touch);
    }
    // No frame is stepped inside the loop, so the menu loads here and the panels checked above
    // were still those of the dealt round.
    Step(2);
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
}

TEST_F(CountingPanels, APausedRoundTakesNoRevealAndAResumedOneDoes) {
    OpenVariant(kCounting);
    StartPlaying();
    AwaitRound(3);
    Tap("Pause");
    NumberPanel& panel = *Panels()[0];
    TapPanel(panel);
    // Longer than the 0.5 s a word takes to start, so a reveal that was merely delayed would have
    // shown by now.
    StepSeconds(1);
    EXPECT_FALSE(panel.matched);
    EXPECT_EQ(manager().matchedCount, 0);
    manager().Resume();
    StepSeconds(0.5);  // the pause panel's dimming fades
    TapPanel(panel);
    EXPECT_TRUE(panel.matched);
    EXPECT_EQ(manager().matchedCount, 1);
}

TEST_F(CountingPanels, PanelsAlreadyGoneAreSkippedByPauseResumeAndMenu) {
    OpenVariant(kCounting);
    StartPlaying();
    AwaitRound(3);
    // The middle panel goes while the list still holds its entry, so the calls below have to step
    // over an empty reference. The frame stepped next lets the removal take effect.
    engine().Destroy(&Panels()[1]->Object());
    Step();
    manager().Pause();
    manager().Resume();
    manager().Menu();
    // Read after Menu but before its scene change takes effect, so the two surviving panels can
    // still be checked for being switched off.
    const std::vector<NumberPanel*> left = Panels();
    ASSERT_EQ(left.size(), 2u);
    for (NumberPanel* panel : left) EXPECT_FALSE(panel->touchEnabled);
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
}

TEST_F(CountingPanels, AConfirmedRestartReopensTheSameVariantFromItsStart) {
    OpenVariant(kColours);
    StartPlaying();
    AwaitRound(3);
    // One reveal puts matchedCount at 1, so the 0 expected after the restart shows that the count
    // really began again.
    TapPanel(*Panels()[0]);
    Tap("Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Restart");
    StepSeconds(0.5);
    Tap("Confirm Dialog/Yes");
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(GameManager::Scenes::COLOR_1));
    EXPECT_TRUE(manager().isColor);
    EXPECT_EQ(manager().matchedCount, 0);
    // The deal begins when the guide is closed, and nobody has closed it in the reopened scene.
    EXPECT_TRUE(manager().numbersList.empty());
}

// ---- reveals while a round is still coming in

// A pause and resume while a round comes in switches on the panels already out; revealing one then moves
// matchedCount on during the deal. The round still brings exactly its own panels, and the level ends.
TEST_F(CountingPanels, ARevealDuringTheDealNeitherShiftsNorOverrunsTheRoundsAndTheLevelStillCompletes) {
    for (const Variant& variant : {kCounting, kColours}) {
        SCOPED_TRACE(variant.name);
        OpenVariant(variant);
        StartPlaying();
        const auto rounds = Rounds(variant.colours);
        // Collects what was dealt over the whole level, so that a number or colour that is skipped
        // or repeated in a later round shows up in one comparison.
        std::vector<int> dealt;
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round + 1);
            const auto& expected = rounds[round];
            StepUntil([&] { return NewRoundStarted(); });
            // The single panel of the last counting round has no deal to interrupt, so this part
            // applies to rounds of three.
            if (expected.size() == 3) {
                StepUntil([&] { return Panels().size() == 2; });
                // Two panels are out and the third is still to come. No frame passes between the
                // two calls, so the deal loses no time; what remains is that Resume has switched
                // on the two panels already there.
                manager().Pause();
                manager().Resume();
                TapPanel(*Panels()[0]);
                ASSERT_TRUE(Panels()[0]->matched) << "the resume switched it on";
                EXPECT_FALSE(Panels()[1]->matched);
                StepUntil([&] { return Panels().size() == 3; });
                EXPECT_FALSE(Panels()[2]->touchEnabled) << "the newcomer waits for the deal to finish";
            }
            StepUntil([&] { return Dealt(expected.size()); });
            const std::vector<NumberPanel*> panels = Panels();
            for (std::size_t k = 0; k < panels.size(); ++k) {
                EXPECT_EQ(panels[k]->numberText->text, expected[k].text);
                // The panel's own identity is recorded as a colour value or a number index,
                // matching what Expected::reported holds for the variant.
                dealt.push_back(variant.colours ? static_cast<int>(panels[k]->myColor) : panels[k]->myIndex);
                // The first panel of a round of three was already revealed during the deal, so it
                // is left out here.
                if (!panels[k]->matched) TapPanel(*panels[k]);
            }
        }
        std::vector<int> wanted;
        for (const auto& round : rounds) {
            for (const Expected& e : round) wanted.push_back(e.reported);
        }
        EXPECT_EQ(dealt, wanted) << "each number or colour once, in order";
        EXPECT_EQ(manager().matchedCount, manager().totalPanels);
        StepSeconds(1.2);
        EXPECT_TRUE(LevelCompleteShown());
        // A further round would bring its first panel 2.5 s after the last reveal. With the 1.2 s
        // above, this wait goes well past that.
        StepSeconds(3);
        EXPECT_TRUE(Panels().empty()) << "no round after the last";
    }
}

// ---- the words share one source

TEST_F(CountingPanels, ALaterWordReplacesAnEarlierOneAndTheEarlierStopNeverCutsItShort) {
    OpenVariant(kCounting);
    StartPlaying();
    AwaitRound(3);
    // Indices count from 0, so 2 is the word three and 0 is the word one.
    const NarrationSegment three = AudioUtils::GetNumberSound(2), one = AudioUtils::GetNumberSound(0);
    TapPanel(*Panels()[2]);  // "three": the longer word
    // The tap on three already took two frames, so this much more puts the two presses 0.3 s
    // apart.
    StepSeconds(0.3 - 2 * kFrame);
    TapPanel(*Panels()[0]);  // "one", 0.3 s later
    StepUntil([&] { return Words().size() == 2; });
    const auto first = Words()[0], second = Words()[1];
    // Records keep the order of the presses. Both words wait the same 0.5 s, so their starts are
    // also 0.3 s apart.
    EXPECT_NEAR(first.from, three[0], 1e-4);
    EXPECT_NEAR(second.from, one[0], 1e-4);
    EXPECT_NEAR(second.start - first.start, 0.3, kFrame + 1e-6);
    // Where three would have stopped had it not been replaced. This moment lies inside the later
    // word, and a stop left over from three would cut one short there.
    const double threeStops = first.start + (three[1] - three[0]);
    const double oneStops = second.start + (one[1] - one[0]);
    ASSERT_LT(threeStops, oneStops) << "the case needs the earlier stop inside the later word";
    ASSERT_TRUE(second.scheduledEnd.has_value());
    EXPECT_NEAR(*second.scheduledEnd, oneStops, 1e-4);

    platform::AudioSource& voice = *manager().audioSource;
    // Waits on the audio clock, on which the stops are scheduled, and goes 0.05 s past the earlier
    // stop so that its effect would be visible.
    StepUntil([&] { return engine().Audio().AudioClock() > threeStops + 0.05; });
    EXPECT_TRUE(voice.IsPlaying()) << "the later word goes on past the earlier word's stop";
    // Playing alone is not enough: the position must lie inside the row of one, or the source
    // could be running on through three.
    EXPECT_GT(voice.Time(), one[0]);
    EXPECT_LT(voice.Time(), one[1]);
    StepUntil([&] { return engine().Audio().AudioClock() > oneStops + kFrame; });
    EXPECT_FALSE(voice.IsPlaying()) << "and stops at its own end";
}

// ---- the tablet

TEST_F(CountingPanels, OnATabletTheSideSlotsMoveIn) {
    // The slots depend on the screen and model, so the tablet engine must exist before the scene
    // is opened.
    MakeEngine({1440, 1080}, "iPad8,1");
    OpenVariant(kCounting);
    // The side slots move from 5 to 4.4 away from the middle, which itself stays at 0.
    EXPECT_FLOAT_EQ(manager().B_1_X, -4.4f);
    EXPECT_FLOAT_EQ(manager().B_2_X, 0);
    EXPECT_FLOAT_EQ(manager().B_3_X, 4.4f);
    StartPlaying();
    AwaitRound(3);
    const std::vector<float> xs = {-4.4f, 0, 4.4f};
    // Checks the dealt panels as well as the fields, since moved slot values would be of no use if
    // the deal did not read them.
    for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_FLOAT_EQ(Panels()[k]->Object().Position().x, xs[k]);
}

}  // namespace Number_2_UIManagerTest

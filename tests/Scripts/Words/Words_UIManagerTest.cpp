// Word spelling on the real scene 12: the word order, the row geometry, which letters go missing and
// where they lie (with scripted draws), the snap in slot units (halved on a tablet, whose slots keep their
// z scale), twin letters that fit either gap, pausing, the timeline after a word and the end of the level.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Util/DropTarget.h"
#include "Words/LetterObj.h"
#include "Words/Words_UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"

namespace Words_UIManagerTest {

using D = platform::ScriptedDraw;
using platform::Vec2;
using platform::Vec3;

// Drives the spelling scene through taps, pointer events and stepped time, then reads the manager,
// its slots and their letters. The fixture opens the scene, moves a chosen word to the front and
// scripts the random draws before the guide is closed, because closing it starts the layout that
// uses them. Letters are found through the slot they hang under, so the helpers still hold after
// two letters trade slots. Tests that need another screen or device make a new engine first and
// open the scene again on it.
constexpr int kScene = static_cast<int>(GameManager::Scenes::WORDS);

// The j draws of Utils::Shuffle (one per i from 1) that put `front` first, in that order, for a list
// 0 … n − 1. The shuffle moves every element, so `front` must not hold k at place k.
std::vector<int> ShuffleDraws(int n, const std::vector<int>& front) {
    std::vector<int> draws;
    // A depth-first search over every choice of j. The list is passed by value, so going back
    // undoes a swap by itself and just the draw has to be popped. For n = 3 and front {2, 0}, j =
    // 0 at i = 1 gives {1, 0, 2}, then j = 0 at i = 2 gives {2, 0, 1}, so the draws are {0, 0}.
    std::function<bool(std::vector<int>, int)> search = [&](std::vector<int> list, int i) {
        if (i == n) return std::equal(front.begin(), front.end(), list.begin());
        for (int j = 0; j < i; ++j) {
            std::vector<int> next = list;
            std::swap(next[static_cast<std::size_t>(j)], next[static_cast<std::size_t>(i)]);
            draws.push_back(j);
            if (search(next, i + 1)) return true;
            draws.pop_back();
        }
        return false;
    };
    std::vector<int> list(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i)] = i;
    // A failed search has popped all its draws, so the list returned is then empty.
    if (n > 1 && !search(list, 1)) ADD_FAILURE() << "no shuffle puts that order first";
    return draws;
}

class WordSpelling : public game_testing::GameTest {
protected:
    // The level is static state, set here so that it is in place before a test opens the scene.
    WordSpelling() { GameManager::_level = GameManager::Level::WORDS; }

    Words_UIManager& manager() { return Get<Words_UIManager>("Words Manager"); }

    // Scene 12 with `word` first; its layout draws make `missing` the missing positions (in that order)
    // and hand out the scatter positions in the order `scatter` (indices into letterPos).
    void OpenWithWord(const std::string& word, std::vector<int> missing,
                      std::vector<int> scatter = {1, 2, 3, 0}) {
        Open(kScene);
        PutFirst(word);
        const int n = static_cast<int>(word.size());
        // The layout first draws how many letters go missing, with the upper end excluded: min(3,
        // 4) = 3 allows one or two, and a longer word allows up to three. The n − 1 draws for the
        // letter positions follow, then three for the four scatter positions. The script must keep
        // that order.
        std::vector<D> draws{D::Int(static_cast<int>(missing.size()), 1, std::min(n, 4))};
        std::vector<int> js = ShuffleDraws(n, missing);
        for (std::size_t i = 0; i < js.size(); ++i)
            draws.push_back(D::Int(js[i], 0, static_cast<int>(i) + 1));
        js = ShuffleDraws(4, scatter);
        for (std::size_t i = 0; i < js.size(); ++i)
            draws.push_back(D::Int(js[i], 0, static_cast<int>(i) + 1));
        // Scripted after Open, so the shuffle of the word order while opening does not use up
        // these draws.
        engine().Rand().Script(draws);
        StartPlaying();
        // A leftover draw means the layout asked for fewer than expected; a script error means a
        // call did not fit its entry, such as another range.
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
    }
    void PutFirst(const std::string& word) {
        auto& order = manager().shuffulledWords;
        const auto at = std::ranges::find(order, word, &WordInfo::title);
        ASSERT_NE(at, order.end()) << word;
        // A swap keeps every word in the list exactly once, which overwriting the front would not.
        std::iter_swap(order.begin(), at);
    }
    // The guide closed and the first word laid out and popped in.
    void StartPlaying() {
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
        StepSeconds(Words_UIManager::kSpawnDelay + 0.45);
    }

    int Slots() { return static_cast<int>(manager().allLetters.size()); }
    platform::SceneObject& Slot(int i) { return *manager().allLetters[static_cast<std::size_t>(i)]; }
    // Looks the letter up under the slot on each call, so after twins trade places it returns the
    // one that belongs there now. The slot must still have a letter.
    LetterObj& LetterIn(int i) { return *Slot(i).GetComponentInChildren<LetterObj>(); }
    std::vector<LetterObj*> LooseLetters() {
        std::vector<LetterObj*> loose;
        for (int i = 0; i < Slots(); ++i)
            if (!LetterIn(i).matched) loose.push_back(&LetterIn(i));
        return loose;
    }
    Vec2 HomeOf(int slot) { return Slot(slot).Position().XY(); }

    void Send(platform::InputEvent::Kind kind, Vec2 world) {
        // Each event gets a frame of its own, so a press, a move and a release are never handled
        // in the same step.
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
    // Presses on the letter and carries it to `to`, releasing unless `hold`.
    void Carry(LetterObj& letter, Vec2 to, int frames = 12, bool hold = false) {
        const Vec2 from = letter.Object().Position().XY();
        Send(platform::InputEvent::Kind::PointerDown, from);
        // The path is cut into equal parts, and the last one, f = frames, ends exactly on the
        // target. Over 2 units, 12 frames move the letter 1/6 unit each, so the snap is tested
        // along the way as in a real drag.
        for (int f = 1; f <= frames; ++f) {
            Send(platform::InputEvent::Kind::PointerMove,
                 from + (to - from) * (static_cast<float>(f) / frames));
        }
        if (!hold) Send(platform::InputEvent::Kind::PointerUp, to);
    }
    // Every missing letter into a slot of its letter; returns a frame after the last one snapped.
    void SpellWord() {
        // The list is built anew each round, since a snapped letter drops out of it and a twin may
        // have been given another slot.
        while (!LooseLetters().empty()) {
            LetterObj& letter = *LooseLetters().front();
            const Vec2 home = letter.Slot().Position().XY();
            const Vec2 from = letter.Object().Position().XY();
            Send(platform::InputEvent::Kind::PointerDown, from);
            // Stops as soon as the letter snaps, which happens before the pointer reaches the
            // middle of the slot.
            for (int f = 1; f <= 12 && !letter.matched; ++f) {
                Send(platform::InputEvent::Kind::PointerMove,
                     from + (home - from) * (static_cast<float>(f) / 12));
            }
            Send(platform::InputEvent::Kind::PointerUp, home);
            // FAIL also returns from the helper; without that the loop would try the same letter
            // forever.
            if (!letter.matched) FAIL() << "a letter did not snap in";
        }
    }
};

// ---- the word order and the row

TEST_F(WordSpelling, TheLevelIsTwentyOfTheTwentyNineWordsInAShuffledOrderNeverStartingWithDog) {
    std::set<std::string> firsts;
    for (int seed = 1; seed <= 60; ++seed) {
        // Seeded before Open, because the order is shuffled while the scene opens.
        engine().Rand().Seed(static_cast<std::uint64_t>(seed));
        Open(kScene);
        const auto& order = manager().shuffulledWords;
        ASSERT_EQ(order.size(), 29u);
        // DOG stands first in the unshuffled list, and the shuffle leaves no element in its old
        // place.
        EXPECT_NE(order.front().title, "DOG");
        firsts.insert(order.front().title);
        std::set<std::string> distinct;
        for (const WordInfo& word : order) distinct.insert(word.title);
        EXPECT_EQ(distinct.size(), 29u);
    }
    EXPECT_GT(firsts.size(), 15u);
    EXPECT_EQ(manager().words.front().title, "DOG");
    EXPECT_EQ(manager().words.back().title, "CARROT");
    // The index is not the place in the list: CARROT is the 29th word but has index 31, so one
    // cannot stand in for the other.
    EXPECT_EQ(manager().words.back().index, 31);
}

TEST_F(WordSpelling, TheRowGeometryByWordLengthOnEachDevice) {
    struct Row {
        int length;
        float firstX, step, firstXTablet, stepTablet;
    };
    // Each row holds the first slot's x and the distance between slots, for the desktop and then
    // the tablet. Three letters on the desktop run from −2.49 to −2.49 + 2 × 2.5 = 2.51, about
    // centred. The tablet step is one unit shorter in every row.
    const Row rows[] = {{3, -2.49f, 2.5f, -1.49f, 1.5f},   {4, -3.87f, 2.5f, -2.37f, 1.5f},
                        {5, -5.0f, 2.5f, -3.2f, 1.5f},     {6, -6.34f, 2.5f, -3.84f, 1.5f},
                        {7, -6.29f, 2.0f, -3.79f, 1.0f},   {8, -7.0f, 2.0f, -4.0f, 1.0f},
                        {9, -7.88f, 1.97f, -4.88f, 0.97f}, {10, 2.5f, 2.5f, 2.5f, 1.5f}};
    Open(kScene);
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(manager().getStartX(row.length), row.firstX) << row.length;
        EXPECT_FLOAT_EQ(manager().getDistance(row.length), row.step) << row.length;
    }
    MakeEngine({1440, 1080}, "iPad8,1");
    Open(kScene);
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(manager().getStartX(row.length), row.firstXTablet) << row.length;
        EXPECT_NEAR(manager().getDistance(row.length), row.stepTablet, 1e-6) << row.length;
    }
}

TEST_F(WordSpelling, SnowmanLaysItsSevenSlotsTwoApartOrOnATabletOneApartAtHalfScale) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "desktop");
        if (tablet) MakeEngine({1440, 1080}, "iPad8,1");
        OpenWithWord("SNOWMAN", {3});
        ASSERT_EQ(Slots(), 7);
        // The last slot then lies at −6.29 + 6 × 2 = 5.71 on the desktop and at −3.79 + 6 × 1 =
        // 2.21 on the tablet.
        const float first = tablet ? -3.79f : -6.29f, step = tablet ? 1.0f : 2.0f;
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(Slot(i).Position().x, first + step * static_cast<float>(i), 1e-5) << i;
            EXPECT_FLOAT_EQ(Slot(i).Position().y, -2.09f);
            // This covers the missing W as well: a scattered letter stays a child of its slot.
            EXPECT_EQ(LetterIn(i).text, std::string(1, "SNOWMAN"[i]));
            // The z scale stays 1, so the slot's own units turn back into world units.
            EXPECT_EQ(Slot(i).LocalScale(), tablet ? (Vec3{0.5f, 0.5f, 1}) : (Vec3{1, 1, 1}));
        }
        EXPECT_EQ(Get<platform::SpriteRenderer>("Word Picture").sprite->name, "13_snowman");
    }
}

// ---- the missing letters

TEST_F(WordSpelling, AThreeLetterWordMissesOneOrTwoLettersALongerOneOneToThree) {
    // The scripted draws check the range each call asks for: [1, 3) for three letters, [1, 4) for more.
    OpenWithWord("CAT", {2, 0});
    EXPECT_EQ(manager().unMatchedCount, 2);
    MakeEngine({1920, 1080}, "");
    OpenWithWord("ELEPHANT", {7, 2, 4});
    EXPECT_EQ(manager().unMatchedCount, 3);
    EXPECT_EQ(LooseLetters().size(), 3u);
}

TEST_F(WordSpelling, MissingLettersLieAtTheScatterPositionsInTheirShuffledOrderLeftToRight) {
    // Position 4 is drawn before 0 on purpose, to tell draw order from row order. The M of slot 0
    // must get letterPos[2] and the E of slot 4 letterPos[0]; handing them out in draw order would
    // swap the two.
    OpenWithWord("MONKEY", {4, 0}, {2, 0, 3, 1});
    const auto& pos = manager().letterPos;
    // Positions 4 and 0 are missing; left to right they take the scatter positions in their handed-out order.
    EXPECT_FALSE(LetterIn(0).matched);
    EXPECT_FALSE(LetterIn(4).matched);
    EXPECT_LT((LetterIn(0).Object().Position().XY() - pos[2]).Length(), 1e-5f);
    EXPECT_LT((LetterIn(4).Object().Position().XY() - pos[0]).Length(), 1e-5f);
    for (int i : {1, 2, 3, 5}) {
        EXPECT_TRUE(LetterIn(i).matched) << i;
        EXPECT_EQ(LetterIn(i).Object().Position(), Slot(i).Position()) << i;
        EXPECT_EQ(LetterIn(i).animator->TriggerLog().back(), "dead");
        EXPECT_EQ(LetterIn(i).outline->sprite, nullptr);
    }
    EXPECT_EQ(LetterIn(4).animator->TriggerLog().back(), "enter");
    EXPECT_EQ(LetterIn(4).outline->sprite->name, "E");
}

// Both rules follow from the shuffle moving every element: the first entry of the shuffled letter
// positions cannot be 0, and neither can the first of the shuffled scatter positions. With two or
// more missing, later entries may be 0, so other words are passed over.
TEST_F(WordSpelling, WithOneLetterMissingItIsNeverTheFirstAndNeverAtTheFirstScatterPosition) {
    int single = 0;
    // The target of 40 is looked at between seeds, so a scene that has been started is played
    // through and the count may end above it.
    for (int seed = 1; seed <= 25 && single < 40; ++seed) {
        engine().Rand().Seed(static_cast<std::uint64_t>(seed));
        Open(kScene);
        StartPlaying();
        for (int word = 0; word < 19; ++word) {
            if (manager().unMatchedCount == 1) {
                ++single;
                EXPECT_TRUE(LetterIn(0).matched) << manager().CurrentWord().title;
                EXPECT_GT(
                    (LooseLetters().front()->Object().Position().XY() - manager().letterPos[0]).Length(),
                    0.1f);
            }
            // Moves on to the next word without spelling this one: the count picks the word and
            // the reset lays it out after the spawn delay.
            manager().count = word + 1;
            manager().ResetLevel(true);
            StepSeconds(Words_UIManager::kSpawnDelay + 0.05);
        }
    }
    EXPECT_GE(single, 40);
}

TEST_F(WordSpelling, LettersInPlaceCannotBeDragged) {
    OpenWithWord("SOCK", {2});
    const Vec3 before = LetterIn(0).Object().Position();
    Carry(LetterIn(0), {0, 1.5f});
    EXPECT_EQ(LetterIn(0).Object().Position(), before);
    EXPECT_TRUE(LetterIn(0).matched);
}

// ---- the snap

TEST_F(WordSpelling, ALetterSnapsStrictlyWithinFourTenthsOfItsSlotInTheSlotsUnits) {
    struct Case {
        Vec2 gap;  // slot units
        bool snaps;
    };
    // The first case shows that the axes are tested separately: (0.39, 0.39) is about 0.55 away in
    // a straight line and still snaps. The last one has x within reach but y outside, so one axis
    // is not enough.
    const Case cases[] = {{{0.39f, 0.39f}, true},
                          {{-0.39f, 0}, true},
                          {{0.41f, 0}, false},
                          {{0, -0.41f}, false},
                          {{0.39f, 0.45f}, false}};
    for (const bool tablet : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (tablet ? "tablet " : "desktop ") << c.gap.x << ", " << c.gap.y);
            MakeEngine(tablet ? Vec2{1440, 1080} : Vec2{1920, 1080}, tablet ? "iPad8,1" : "");
            OpenWithWord("JAR", {1});
            LetterObj& letter = LetterIn(1);
            const auto onField = [&](Vec2 local) {
                // Turns slot units into world units, so a gap of 0.39 is 0.39 in the world on the
                // desktop but 0.195 on the tablet.
                return Slot(1).TransformPoint({local.x, local.y, 0}).XY();
            };
            // From farther out along the same line, so the drag never passes nearer than where it ends.
            const Vec2 start = onField(c.gap * (2.0f / c.gap.Length()));
            letter.Object().SetPosition({start.x, start.y, 0});
            // The pointer is still down when the result is read, so the snap has to come from the
            // drag itself and not from the release. For (0.39, 0.39) the frame before the last is
            // still about 0.45 off on each axis, so the last one decides.
            Carry(letter, onField(c.gap), 16, /*hold=*/true);
            EXPECT_EQ(letter.matched, c.snaps);
            if (c.snaps) {
                // Local to the slot, so zero means the letter was set exactly on it and not left
                // where the finger was.
                EXPECT_EQ(letter.Object().LocalPosition(), (Vec3{0, 0, 0}));
                EXPECT_EQ(letter.animator->TriggerLog().back(), "matched");
                ASSERT_FALSE(letter.audioSource->PlayLog().empty());
                EXPECT_EQ(letter.audioSource->PlayLog().back().clip, "snap");
                EXPECT_EQ(manager().matchedCount, 1);
            }
        }
    }
}

TEST_F(WordSpelling, EitherOfTwoMissingTwinLettersFitsEitherGapAndTheWordCompletes) {
    OpenWithWord("MOON", {1, 2});
    LetterObj& first = LetterIn(1);
    LetterObj& second = LetterIn(2);
    // The O of slot 1 into slot 2.
    first.Object().SetPosition({HomeOf(2).x, HomeOf(2).y + 2, 0});
    // Comes straight down from 2 units above, so the path stays clear of the letter's own gap in
    // slot 1.
    Carry(first, HomeOf(2));
    EXPECT_TRUE(first.matched);
    EXPECT_EQ(&first.Slot(), &Slot(2));
    EXPECT_EQ(first.Object().Position().XY(), HomeOf(2));
    // The link is checked from both sides: the letter names slot 2, and slot 2 holds the letter.
    // LetterIn and SpellWord depend on the two agreeing.
    EXPECT_EQ(Slot(2).GetComponentInChildren<LetterObj>(), &first);
    EXPECT_EQ(Slot(1).GetComponentInChildren<LetterObj>(), &second)
        << "the other O now belongs to the gap left";
    EXPECT_EQ(first.outline->sprite, nullptr) << "the filled slot's outline went";
    EXPECT_EQ(second.outline->sprite->name, "O") << "the empty slot keeps its outline";
    EXPECT_EQ(manager().matchedCount, 1);
    second.Object().SetPosition({HomeOf(1).x, HomeOf(1).y + 2, 0});
    Carry(second, HomeOf(1));
    EXPECT_TRUE(second.matched);
    EXPECT_EQ(manager().matchedCount, 2);
    EXPECT_EQ(manager().count, 1) << "the word is complete";
}

TEST_F(WordSpelling, ALetterNeverSnapsIntoTheGapOfAnotherLetter) {
    // Both O and N are missing, so slot 3 is an open gap and the refusal comes from the letter,
    // not from a filled slot.
    OpenWithWord("LION", {2, 3});
    LetterObj& o = LetterIn(2);
    o.Object().SetPosition({HomeOf(3).x, HomeOf(3).y + 2, 0});
    Carry(o, HomeOf(3));
    EXPECT_FALSE(o.matched);
    EXPECT_EQ(&o.Slot(), &Slot(2));
}

TEST_F(WordSpelling, OnATabletTheWordCanBeFinishedAndEveryLetterIsOnScreen) {
    MakeEngine({1440, 1080}, "iPad8,1");
    OpenWithWord("ZEBRA", {4, 3, 1}, {3, 0, 1, 2});
    for (LetterObj* letter : LooseLetters()) {
        // The 0.3 keeps more than the bare centre of the letter inside the screen edge.
        EXPECT_LT(std::abs(letter->Object().Position().x), engine().MainCamera().HalfWidth() - 0.3f);
    }
    SpellWord();
    EXPECT_EQ(manager().count, 1);
}

TEST_F(WordSpelling, PausedLettersDoNotMoveAndResumeFreesOnlyTheMissingOnes) {
    OpenWithWord("FISH", {2});
    manager().Pause();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(LetterIn(i).touchEnabled);
    manager().Resume();
    // Resuming switches touch on for all letters, placed ones too; what holds those in place is
    // matched, which a pause must leave alone.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(LetterIn(i).touchEnabled);
    EXPECT_TRUE(LetterIn(0).matched);
    manager().DisableAllItmes();  // as a pause does, without its panel over the letters
    const Vec3 before = LetterIn(2).Object().Position();
    // Carried right onto its own slot, so this also shows that a disabled letter cannot snap.
    Carry(LetterIn(2), HomeOf(2));
    EXPECT_EQ(LetterIn(2).Object().Position(), before);
    manager().EnableAllItems();
    Carry(LetterIn(2), HomeOf(2));
    EXPECT_TRUE(LetterIn(2).matched);
}

// ---- a spelled word

TEST_F(WordSpelling, TheTimelineAfterTheLastLetterSpeaksTheWordPraisesAndBringsTheNext) {
    OpenWithWord("BEE", {1});
    auto& narration = Get<platform::AudioSource>("Words Manager");
    const auto& picture = Get<platform::Animator>("Word Picture");
    // Read before spelling, while the word in play is still the one at index 0.
    const std::string next = manager().shuffulledWords[1].title;
    SpellWord();
    EXPECT_EQ(manager().count, 1);
    // One word of twenty: 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(manager()._progressValue, 0.05f);
    // Times count from the last snap. Each event is caught between two looks about 0.1 s apart:
    // silent at 0.45 and speaking at 0.55 puts the word at about 0.5 s. The frame that SpellWord
    // spends on the release fits in that margin.
    StepSeconds(0.45);
    EXPECT_TRUE(narration.PlayLog().empty());
    StepSeconds(0.1);
    ASSERT_EQ(narration.PlayLog().size(), 1u);
    EXPECT_EQ(narration.PlayLog().back().clip, "narration_words");
    EXPECT_NEAR(narration.PlayLog().back().from, 13.48, 1e-4);
    ASSERT_TRUE(narration.PlayLog().back().scheduledEnd);
    // The row is cut to its own length, 14.42 − 13.48 = 0.94 s, so the words after it in the clip
    // are not heard.
    EXPECT_NEAR(*narration.PlayLog().back().scheduledEnd - narration.PlayLog().back().start, 14.42 - 13.48,
                1e-4);
    StepSeconds(0.4);  // 0.95 s
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(At("Letter Complete").ActiveSelf());
    StepSeconds(1.4);  // 2.45 s
    EXPECT_TRUE(picture.TriggerLog().empty());
    StepSeconds(0.1);
    EXPECT_EQ(picture.TriggerLog(), (std::vector<std::string>{"end"}));
    StepSeconds(0.1);  // 2.65 s
    // The old letters outlast the picture's "end" trigger and go together with the praise, a
    // moment later.
    EXPECT_EQ(Slots(), 3);
    StepSeconds(0.1);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    EXPECT_EQ(Slots(), 0) << "the letters went with the praise";
    StepSeconds(0.35);  // 3.1 s
    EXPECT_EQ(picture.TriggerLog().back(), "start");
    StepSeconds(0.15);  // 3.25 s
    EXPECT_EQ(Slots(), static_cast<int>(next.size()));
    EXPECT_EQ(manager().CurrentWord().title, next);
}

TEST_F(WordSpelling, TheTwentiethWordGoesToTheLevelCompletePanelWithoutPraise) {
    Open(kScene);
    StepSeconds(0.3);
    Tap("Guide Panel/Start");
    for (int word = 0; word < 20; ++word) {
        SCOPED_TRACE("word " + std::to_string(word + 1));
        StepSeconds(Words_UIManager::kSpawnDelay + 0.45);
        SpellWord();
        // The last word skips this wait, since 2.7 s would run past the moment the panel shows,
        // which is checked below.
        if (word < 19) {
            EXPECT_FLOAT_EQ(manager()._progressValue, 0.05f * static_cast<float>(word + 1));
            StepSeconds(2.7);
        }
    }
    EXPECT_EQ(manager().count, 20);
    EXPECT_FLOAT_EQ(manager()._progressValue, 1);
    const auto& panel = Get<platform::Animator>("Level Complete Panel");
    StepSeconds(0.9);
    EXPECT_TRUE(panel.TriggerLog().empty());
    // Nothing at 0.9 s and "show" by 1.05 s puts the panel about one second after the last letter.
    StepSeconds(0.15);
    ASSERT_FALSE(panel.TriggerLog().empty());
    EXPECT_EQ(panel.TriggerLog().back(), "show");
    // This reaches about 4 s after the last letter, beyond the 3.25 s by which an ordinary word
    // has been praised and replaced, so the missing praise is not just late.
    StepSeconds(3);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    EXPECT_EQ(Slots(), static_cast<int>(manager().CurrentWord().title.size())) << "no next word is laid out";
}

}  // namespace Words_UIManagerTest

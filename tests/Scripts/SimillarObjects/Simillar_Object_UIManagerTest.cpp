// The similar-objects game on the real scene 13: the deal of each round, selecting, matching and
// unmatching, progress per completed round with the praise between rounds, the end of the level, pause,
// and restarts that leave nothing half done.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "SimillarObjects/SameObj.h"
#include "SimillarObjects/Simillar_Object_UIManager.h"
#include "UI/ConfirmDialog.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

namespace Simillar_Object_UIManagerTest {

using game_testing::GameTest;
using D = platform::ScriptedDraw;
using Manager = Simillar_Object_UIManager;

// Drives the game through simulated taps and stepped time, then reads the outcome from the
// manager, the cards and their animator, audio and sprite components. A test typically opens the
// scene, starts play from the guide panel and waits out the deal before it taps cards. Pairs are
// found by comparing myIndex between the first row, indices 0 to 3, and the second, 4 to 7. Timing
// checks look shortly before and shortly after the expected moment, so they don't depend on an
// exact frame.
constexpr int kScene = static_cast<int>(GameManager::Scenes::SAME_OBJECTS);

// Cards are passed as 0-based indices and looked up by name at each call, since opening or
// restarting the scene builds them again and a kept reference would point at the old ones.
class SimilarObjects : public GameTest {
protected:
    // gtest builds a new fixture object for each test, so this static is set again before the test
    // body, whatever level an earlier test left in it.
    SimilarObjects() { GameManager::_level = GameManager::Level::SIMILLAR_OBJECTS; }

    Manager& manager() { return Get<Manager>("Similar Objects"); }
    static std::string CardName(int i) { return "Card " + std::to_string(i + 1); }
    SameObj& card(int i) { return Get<SameObj>(CardName(i)); }
    // Returns the animator's own log by reference, so a caller that compares before and after must
    // copy it first.
    const std::vector<std::string>& triggers(int i) {
        return Get<platform::Animator>(CardName(i)).TriggerLog();
    }
    std::vector<std::string> clips(int i) {
        std::vector<std::string> names;
        for (const auto& play : Get<platform::AudioSource>(CardName(i)).PlayLog()) names.push_back(play.clip);
        return names;
    }
    // Gives an empty string when no sprite is set; std::stoi throws on that, so a missing picture
    // also fails the progress test.
    std::string picture(int i) {
        const platform::Sprite* sprite = At(CardName(i)).GetComponent<platform::SpriteRenderer>()->sprite;
        return sprite ? sprite->name : "";
    }

    void StartPlaying() {
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
    }
    // Until all eight cards of a round are dealt.
    void AwaitDeal() { StepSeconds(Manager::kDealInterval * Manager::kCards + 0.1); }
    // Taps the card's place on the screen rather than calling the card, so whatever covers it or
    // switches touch off can keep the tap away, as the pause test needs.
    void TapCard(int i) { TapAt(At(CardName(i)).Position().XY()); }

    // The free card of the second row with the picture of first-row card `i`.
    int TwinOf(int i) {
        // A row holds a picture once, so at most one card fits. After the pair is matched its twin
        // no longer counts as free, and asking again ends in the throw below.
        for (int j = Manager::kPairs; j < Manager::kCards; ++j) {
            if (card(j).myIndex == card(i).myIndex && !card(j).matched) return j;
        }
        throw std::runtime_error("no twin for " + CardName(i));
    }
    // A free second-row card with another picture than first-row card `i`.
    int NotTwinOf(int i) {
        // With pairs 0, 1 and 2 found, only the twin of card 3 is free, so NotTwinOf(3) would
        // throw.
        for (int j = Manager::kPairs; j < Manager::kCards; ++j) {
            if (card(j).myIndex != card(i).myIndex && !card(j).matched) return j;
        }
        throw std::runtime_error("no other picture for " + CardName(i));
    }
    // Needs card i unmatched and nothing selected: with another card selected, the first tap would
    // already be the second of a pair.
    void FindPair(int i) {
        const int twin = TwinOf(i);
        TapCard(i);
        TapCard(twin);
    }
    void FindAllPairs() {
        for (int i = 0; i < Manager::kPairs; ++i) FindPair(i);
    }
};

TEST_F(SimilarObjects, TheDumpShowsEveryFieldOfTheManagerAndItsCards) {
    Open(kScene);
    StartPlaying();
    AwaitDeal();
    ExpectShows(manager(), {"TOTAL_LEVELS", "count", "sprites", "gameObjects", "selectedObj", "matchedCount",
                            "unMatchedCount"});
    ExpectShows(card(0), {"myIndex", "matched", "selected", "touchEnabled", "animator", "particle",
                          "audioSource", "entry", "match", "unMtach", "callback"});
}

// ---- the deal

struct DealCase {
    std::string name;
    int round;                 // 0-based
    std::vector<D> draws;      // the pictures' shuffle, then the first row's, then the second row's
    std::vector<int> indices;  // the eight cards' pictures, first row then second
    // Sprite names carry a number that runs on through the rounds: index 4 is 4_watermelon in
    // round 1 and 24_lollipop in round 5, as 4 × 5 + 4 = 24.
    std::vector<std::string> pictures;
};

// Each case scripts ten draws: four shuffle the five pictures, then three shuffle each row.
// D::Int(j, 0, i) swaps places i and j, with i rising from 1. Both rows start from the first four
// shuffled pictures, [3, 2, 4, 1]. In round 1 the draws 0, 0, 1 turn these into [4, 1, 2, 3], and
// 0, 1, 2 turn them into [2, 4, 1, 3]; the second row does not start from the finished first.
TEST_F(SimilarObjects, EachRoundDealsFourOfItsFivePicturesToBothRowsHalfASecondApartFromTheFirstRow) {
    // Shuffling 0 … 4 gives [3, 2, 4, 1, 0] (0 sits out); the rows then come out [4, 1, 2, 3] and
    // [2, 4, 1, 3] in round 1, and [2, 4, 1, 3] and [4, 3, 1, 2] in round 5 from other row draws.
    const std::vector<DealCase> cases = {
        {"round 1",
         0,
         {D::Int(0, 0, 1), D::Int(1, 0, 2), D::Int(0, 0, 3), D::Int(2, 0, 4), D::Int(0, 0, 1),
          D::Int(0, 0, 2), D::Int(1, 0, 3), D::Int(0, 0, 1), D::Int(1, 0, 2), D::Int(2, 0, 3)},
         {4, 1, 2, 3, 2, 4, 1, 3},
         {"4_watermelon", "1_banana", "2_grapes", "3_strawberry", "2_grapes", "4_watermelon", "1_banana",
          "3_strawberry"}},
        {"round 5",
         4,
         {D::Int(0, 0, 1), D::Int(1, 0, 2), D::Int(0, 0, 3), D::Int(2, 0, 4), D::Int(0, 0, 1),
          D::Int(1, 0, 2), D::Int(2, 0, 3), D::Int(0, 0, 1), D::Int(0, 0, 2), D::Int(2, 0, 3)},
         {2, 4, 1, 3, 4, 3, 1, 2},
         {"22_cookie", "24_lollipop", "21_doughnut", "23_cupcake", "24_lollipop", "23_cupcake", "21_doughnut",
          "22_cookie"}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kScene);
        for (int i = 0; i < Manager::kCards; ++i)
            EXPECT_FALSE(At(CardName(i)).ActiveSelf()) << "before the deal";
        StepSeconds(0.3);
        // Set after Open, which brings a new manager, and before Start, because the deal chooses
        // its five pictures by count.
        manager().count = c.round;
        engine().Rand().Script(c.draws);
        Tap("Guide Panel/Start");
        // Checked before more time is stepped: the whole round is drawn at its start, not card by
        // card.
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
        // Half a second per card, first row first (looked at halfway between two).
        StepSeconds(Manager::kDealInterval / 2);
        // Card i is due at i × 0.5 s and looked at 0.25 s later: card 3 comes at 1.5 s and is
        // checked at 1.75 s, when card 4, due at 2 s, must still be off.
        for (int i = 0; i < Manager::kCards; ++i) {
            EXPECT_TRUE(At(CardName(i)).ActiveSelf()) << CardName(i) << " is dealt";
            if (i + 1 < Manager::kCards) {
                EXPECT_FALSE(At(CardName(i + 1)).ActiveSelf()) << "not yet";
            }
            StepSeconds(Manager::kDealInterval);
        }
        for (int i = 0; i < Manager::kCards; ++i) {
            SCOPED_TRACE(CardName(i));
            EXPECT_EQ(card(i).myIndex, c.indices[static_cast<std::size_t>(i)]);
            EXPECT_EQ(picture(i), c.pictures[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(card(i).matched);
            EXPECT_FALSE(card(i).selected);
            EXPECT_TRUE(card(i).touchEnabled);
            // Dealt on an active card, so neither its sound nor its entrance is lost.
            EXPECT_EQ(clips(i), std::vector<std::string>{"entry"});
            EXPECT_EQ(triggers(i), std::vector<std::string>{"enter"});
        }
        // Both counters count pairs, not cards, so a new deal of eight starts at 0 and 4.
        EXPECT_EQ(manager().matchedCount, 0);
        EXPECT_EQ(manager().unMatchedCount, 4);
    }
}

TEST_F(SimilarObjects, BothRowsAlwaysHoldTheSameFourDistinctPicturesOfTheFive) {
    Open(kScene);
    StepSeconds(0.3);
    Tap("Guide Panel/Start");
    // Starts the deals directly, without the guide, and seeds the draws, so a failure can be
    // repeated from the seed in its message.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine().Rand().Seed(seed);
        manager().StartRoutine(manager().StartSpawning(0));
        AwaitDeal();
        std::vector<int> row1, row2;
        for (int i = 0; i < Manager::kCards; ++i) (i < 4 ? row1 : row2).push_back(card(i).myIndex);
        // A set drops duplicates, so size 4 means four different pictures. Only row 1 is tested
        // for this and for the range; its equality with row 2 carries both over.
        EXPECT_EQ(std::set<int>(row1.begin(), row1.end()).size(), 4u) << "seed " << seed;
        EXPECT_TRUE(std::ranges::all_of(row1, [](int p) { return p >= 0 && p < 5; })) << "seed " << seed;
        // Sorting takes the order out: [4, 1, 2, 3] and [2, 4, 1, 3] both become [1, 2, 3, 4].
        std::ranges::sort(row1);
        std::ranges::sort(row2);
        EXPECT_EQ(row1, row2) << "seed " << seed;
    }
}

TEST_F(SimilarObjects, OnlyTheFirstTwentyFivePicturesOfTheFolderAreUsedFiveARound) {
    // A folder with two pictures beyond the twenty-five: the extra ones belong to no round.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("playroom-similar-assets-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since creating a link
    // where one exists throws.
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    const std::filesystem::path real = PLAYROOM_TEST_ASSETS_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        // sprites becomes a real directory instead of a link; through a link, the index written
        // below would land in the real assets.
        if (entry.path().filename() != "sprites")
            std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
    }
    std::filesystem::create_directories(assets / "sprites" / "Sprites");
    for (const auto& entry : std::filesystem::directory_iterator(real / "sprites" / "Sprites")) {
        if (entry.path().filename() != "simillar_objects")
            std::filesystem::create_directory_symlink(
                entry.path(), assets / "sprites" / "Sprites" / entry.path().filename());
    }
    const auto folder = assets / "sprites" / Manager::kPicturesPath;
    std::filesystem::create_directories(folder);
    std::ofstream index(folder / "index.json");
    index << R"({"sprites":[)";
    // Writes only index entries, no image files. For k = 1 the entry is
    // ,{"name":"1","file":"1.png","width":300,"height":300} with the comma that k = 0 leaves out.
    for (int k = 0; k < 27; ++k) {
        index << (k ? "," : "") << R"({"name":")" << k << R"(","file":")" << k
              << R"(.png","width":300,"height":300})";
    }
    index << "]}";
    // Closing flushes the text to disk before the engine reads it.
    index.close();
    MakeEngine({1920, 1080}, "", assets);
    Open(kScene);
    for (int round = 0; round < Manager::TOTAL_LEVELS; ++round) {
        for (int column = 0; column < Manager::kPictures; ++column) {
            const platform::Sprite* sprite =
                manager().sprites[static_cast<std::size_t>(round)][static_cast<std::size_t>(column)];
            ASSERT_NE(sprite, nullptr);
            // Round 4, column 4 expects 24, so 25 and 26 have no slot. Names sorted as text would
            // put 10 right after 1 and fail at column 2 of round 0.
            EXPECT_EQ(sprite->name, std::to_string(round * 5 + column));
        }
    }
    // Removes the links themselves, not what they point to, so the real assets stay.
    std::filesystem::remove_all(assets);
}

// ---- taps

TEST_F(SimilarObjects, TheFirstCardTakesATapTheMomentItIsDealtRightAfterTheGuide) {
    Open(kScene);
    StartPlaying();
    Step();  // the deal's wait of 0 s ends in the next frame
    ASSERT_TRUE(At(CardName(0)).ActiveSelf()) << "the first round is dealt at once";
    TapCard(0);
    EXPECT_TRUE(card(0).selected) << "neither the fading dim nor the pop-in keeps the tap from it";
}

TEST_F(SimilarObjects, ATapSelectsTheSameCardAgainDoesNothingAWrongSecondTapFreesBoth) {
    Open(kScene);
    StartPlaying();
    AwaitDeal();
    const int first = 0, wrong = NotTwinOf(0);
    TapCard(first);
    EXPECT_TRUE(card(first).selected);
    EXPECT_EQ(manager().selectedObj.Get(), &card(first));
    EXPECT_EQ(triggers(first).back(), "selected");

    // const auto copies the log; a reference would change along with it, and the comparison below
    // could not fail.
    const auto before = triggers(first);
    TapCard(first);
    EXPECT_EQ(triggers(first), before) << "the selected card again does nothing";
    EXPECT_TRUE(card(first).selected);

    TapCard(wrong);
    for (int i : {first, wrong}) {
        SCOPED_TRACE(CardName(i));
        EXPECT_FALSE(card(i).selected);
        EXPECT_FALSE(card(i).matched);
        EXPECT_EQ(triggers(i).back(), "unmatched");
        EXPECT_EQ(clips(i).back(), "wrong");
    }
    // Searches the whole log, as its last entry alone would hide a brief selection of the second
    // card.
    EXPECT_EQ(std::ranges::count(triggers(wrong), "selected"), 0) << "the second card is never selected";
    EXPECT_EQ(manager().selectedObj.Get(), nullptr);
    EXPECT_EQ(manager().matchedCount, 0);

    // The selection starts over: the wrong card can now be the first of a pair.
    TapCard(wrong);
    EXPECT_TRUE(card(wrong).selected);
}

TEST_F(SimilarObjects, ARightPairMatchesSoundsBurstsAndLeavesThreeQuartersOfASecondLaterThenIgnoresTaps) {
    Open(kScene);
    StartPlaying();
    AwaitDeal();
    // Looked up before FindPair, because TwinOf skips matched cards and would throw afterwards.
    const int twin = TwinOf(1);
    FindPair(1);
    for (int i : {1, twin}) {
        SCOPED_TRACE(CardName(i));
        EXPECT_TRUE(card(i).matched);
        EXPECT_EQ(triggers(i).back(), "matched");
        EXPECT_EQ(clips(i).back(), "match");
        EXPECT_TRUE(card(i).particle->IsAlive());
    }
    EXPECT_EQ(manager().matchedCount, 1);
    EXPECT_EQ(manager().selectedObj.Get(), nullptr);
    // The two looks, at about 0.6 s and 0.8 s, lie either side of the 0.75 s after which the pair
    // leaves.
    StepSeconds(0.6);
    EXPECT_EQ(triggers(1).back(), "matched");
    StepSeconds(0.2);
    EXPECT_EQ(triggers(1).back(), "exit");
    EXPECT_EQ(triggers(twin).back(), "exit");

    // A matched card takes no selection, and is no partner either.
    const auto log = triggers(twin);
    TapCard(twin);
    EXPECT_EQ(triggers(twin), log);
    EXPECT_EQ(manager().selectedObj.Get(), nullptr);
}

// ---- rounds and the level

TEST_F(SimilarObjects, ProgressMovesOnlyPerRoundThePraiseLeadsToTheNextDealAndTheFifthCompletesTheLevel) {
    Open(kScene);
    StartPlaying();
    // round counts from 1, while count holds the completed rounds, so count reads round − 1 until
    // the fourth pair.
    for (int round = 1; round <= Manager::TOTAL_LEVELS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        AwaitDeal();
        for (int i = 0; i < 3; ++i) FindPair(i);
        EXPECT_EQ(manager().count, round - 1);
        // In round 2 this stays at 1 ÷ 5 = 0.2 through three pairs and becomes 0.4 with the
        // fourth.
        EXPECT_FLOAT_EQ(manager()._progressValue, static_cast<float>(round - 1) / 5)
            << "3 pairs move nothing";
        FindPair(3);
        EXPECT_EQ(manager().count, round);
        if (round == Manager::TOTAL_LEVELS) break;
        EXPECT_FLOAT_EQ(manager()._progressValue, static_cast<float>(round) / 5);
        StepSeconds(Manager::kPraiseDelay - 0.1);
        EXPECT_FALSE(At("Letter Complete").ActiveSelf());
        StepSeconds(0.2);
        EXPECT_TRUE(At("Letter Complete").ActiveSelf()) << "praise 2 s after the last pair";
        StepSeconds(Level_UI_Controller::kPraiseShown);
        EXPECT_FALSE(At("Letter Complete").ActiveSelf());
        // The next deal comes 1 s after the praise.
        const std::size_t enters = std::ranges::count(triggers(0), "enter");
        // The checks run about 0.1 s behind the end of the praise, so this looks about 0.95 s into
        // the 1 s gap, and the next one at about 1.15 s.
        StepSeconds(Manager::kNextRoundDelay - 0.15);
        EXPECT_EQ(std::ranges::count(triggers(0), "enter"), enters);
        StepSeconds(0.2);
        // The log keeps the entries of earlier rounds, so one more than before is expected, not a
        // fixed number.
        EXPECT_EQ(std::ranges::count(triggers(0), "enter"), enters + 1);
        // std::stoi reads just the leading digits, 22 from 22_cookie. After round 1 the allowed
        // range is 5 to 9.
        EXPECT_GE(std::stoi(picture(0)), round * 5) << "the pictures of round " << round + 1;
        EXPECT_LT(std::stoi(picture(0)), round * 5 + 5);
    }
    EXPECT_FLOAT_EQ(manager()._progressValue, 1.0f);
    const auto& panel = Get<platform::Animator>("Level Complete Panel");
    const std::size_t shows = std::ranges::count(panel.TriggerLog(), "show");
    StepSeconds(1.9);
    EXPECT_EQ(std::ranges::count(panel.TriggerLog(), "show"), shows);
    StepSeconds(0.2);
    EXPECT_EQ(std::ranges::count(panel.TriggerLog(), "show"), shows + 1) << "2 s after the last pair";
    EXPECT_FALSE(At("Letter Complete").ActiveSelf()) << "no praise after the last round";
    // Asks for another round after the end. A deal would clear matched on card 0, so the flag
    // staying true shows that none came.
    manager().ResetLevel(true);
    StepSeconds(5);
    EXPECT_EQ(manager().count, Manager::TOTAL_LEVELS);
    EXPECT_TRUE(card(0).matched) << "no sixth round";
}

TEST_F(SimilarObjects, WhilePausedNoCardTakesATapAndTheDealWaits) {
    Open(kScene);
    StartPlaying();
    StepSeconds(1.1);  // three cards dealt
    Tap("HUD/Pause");
    EXPECT_EQ(engine().Time().TimeScale(), 0.0f);
    TapCard(0);
    EXPECT_FALSE(card(0).selected);
    // Frames go on while the time scale is 0. Unpaused, these 3 s would take the deal to 4.1 s,
    // past its last card at 3.5 s.
    StepSeconds(3);
    EXPECT_FALSE(At(CardName(4)).ActiveSelf()) << "the deal stands still";
    StepSeconds(1);
    Tap("Pause Panel/Resume");
    StepSeconds(1.1);  // the dimming goes
    TapCard(0);
    EXPECT_TRUE(card(0).selected);
    // Five cards were left at the pause, the last due 2.4 s of game time later, so the wait for a
    // full deal is ample.
    AwaitDeal();
    EXPECT_TRUE(At(CardName(7)).ActiveSelf());
    EXPECT_TRUE(card(7).touchEnabled);
}

TEST_F(SimilarObjects, AConfirmedRestartDuringTheDealOrALeavingPairStartsAfreshWithNothingLeftBehind) {
    // 1.2 s falls between the third card at 1 s and the fourth at 1.5 s; 4.3 s lies beyond the
    // last at 3.5 s, so a pair can be found.
    for (const double into : {1.2, 4.3}) {  // mid-deal; a found pair still to leave
        SCOPED_TRACE(testing::Message() << into << " s into the round");
        Open(kScene);
        StartPlaying();
        StepSeconds(into);
        if (into > 4) FindPair(0);
        // Pausing stops game time, so the next card or the pair's exit is still pending when the
        // restart is confirmed.
        Tap("HUD/Pause");
        StepSeconds(0.5);
        Tap("Pause Panel/Restart");
        StepSeconds(0.4);
        Tap("Confirm Dialog/Yes");
        Step();
        EXPECT_EQ(engine().Scenes().ActiveIndex(), kScene);
        EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
        // Long enough for leftovers to show: the next card was due 0.3 s after the pause, the
        // pair's exit within 0.75 s.
        StepSeconds(2);
        EXPECT_EQ(manager().count, 0);
        EXPECT_FALSE(At(CardName(0)).ActiveSelf()) << "a fresh scene waits for its guide";
    }
}

TEST_F(SimilarObjects, MenuFromThePauseLeavesForTheMenu) {
    Open(kScene);
    StartPlaying();
    StepSeconds(2);
    Tap("HUD/Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Menu");
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), static_cast<int>(GameManager::Scenes::MENU));
    // The pause had set this to 0; the menu would stand still if leaving did not restore it.
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
}

}  // namespace Simillar_Object_UIManagerTest

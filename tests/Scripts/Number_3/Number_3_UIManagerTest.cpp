// Fruit Basket on the real scene 6: a round's fruits and baskets with their draws and timeline, five rounds
// of different fruit to the level-complete panel, wrong baskets, the fruits' flight, a right tap before
// every basket is out, pause and menu, leaving or restarting while the round's things are already gone,
// and the tablet layout.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Number_3/Basket.h"
#include "Number_3/Fruit.h"
#include "Number_3/Number_3_UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/sprite_renderer.h"

namespace Number_3_UIManagerTest {

using game_testing::GameTest;
using D = platform::ScriptedDraw;
using Position = Number_3_UIManager::Position;

// StepUntil measures time in whole frames, so an event may be seen up to one step late. The timing
// checks allow this much, plus 1e-6 for rounding.
constexpr double kFrame = 1.0 / 60;

// The draws of one round: its number index, the fruit kind (with redraws), the right basket's place and,
// for each wrong basket in turn, its numeral draws (the first from [0, 9), redraws from [0, 10)).
struct RoundDraws {
    // An index, one less than the numeral shown and the number of fruits: selected 6 means seven
    // fruits and the numeral 7.
    int selected;
    std::vector<int> fruit;
    int correct;
    std::vector<std::vector<int>> wrong;

    // Lists the draws in the order the round must ask for them, with the range expected for each:
    // number, fruit kinds, place of the right basket, then the numerals of the two wrong baskets.
    // A rejected value is followed by its redraw, so {0, 5} means 0 was refused and 5 kept.
    std::vector<D> Script() const {
        std::vector<D> draws;
        draws.push_back(D::Int(selected, 0, 10));
        for (int kind : fruit) draws.push_back(D::Int(kind, 0, 9));
        draws.push_back(D::Int(correct, 0, 3));
        for (const auto& numeral : wrong) {
            for (std::size_t k = 0; k < numeral.size(); ++k)
                draws.push_back(D::Int(numeral[k], 0, k == 0 ? 9 : 10));
        }
        return draws;
    }
};

// Shared helpers for driving the scene by taps and frames. They look up the manager and its lists
// afresh on each call, so they stay usable after a scene is reopened or a new round replaces the
// old objects.
class FruitBasket : public GameTest {
protected:
    FruitBasket() {
        // Level and sub-level are static in GameManager, so they are set here for each test before
        // it opens the scene.
        GameManager::_level = GameManager::Level::NUMBERS;
        GameManager::_subLevel = 3;
    }

    void OpenScene() { Open(SceneIndex(GameManager::Scenes::NUMBER_3)); }
    Number_3_UIManager& manager() { return Get<Number_3_UIManager>("Fruit Basket"); }
    // Starts a round with unscripted draws. Tests that need known fruits or numerals tap Start
    // themselves, after handing over their script.
    void StartPlaying() {
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
    }
    void Expect(const std::vector<D>& draws) { engine().Rand().Script(draws); }
    // Catches both ways a script can go wrong: draws left over because the round asked for too
    // few, and the errors collected while it ran, each reported as its own failure.
    void ExpectAllDrawsTaken() {
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
    }

    // The manager's lists can still hold references to objects already destroyed; those test false
    // and are skipped. List order is kept, so back() is the newest living object, and positions
    // match the slots while nothing has gone.
    template <class T>
    std::vector<T*> Alive(const std::vector<platform::Ref<platform::SceneObject>>& objects) {
        std::vector<T*> alive;
        for (const auto& object : objects) {
            if (object) alive.push_back(object->GetComponent<T>());
        }
        return alive;
    }
    std::vector<Fruit*> Fruits() { return Alive<Fruit>(manager().allFruits); }
    std::vector<Basket*> Baskets() { return Alive<Basket>(manager().allBaskets); }
    // A basket is right when its own numeral index equals the round's. It returns a reference, so
    // with no living right basket, as during the praise, it throws instead of giving back null.
    Basket& RightBasket() {
        for (Basket* basket : Baskets()) {
            if (basket->index == basket->selectedIndex) return *basket;
        }
        throw std::runtime_error("no right basket");
    }
    std::vector<Basket*> WrongBaskets() {
        std::vector<Basket*> wrong;
        for (Basket* basket : Baskets()) {
            if (basket->index != basket->selectedIndex) wrong.push_back(basket);
        }
        return wrong;
    }
    void TapBasket(const Basket& basket) { TapAt(basket.Object().Position().XY()); }
    // Frames until `done` holds (at most 30 s); the game time that took.
    double StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no frame and
        // returns 0. It is also called once more for the check, so it must have no side effects.
        // Running out after 1800 frames records a failure but does not stop the test.
        const double start = engine().Time().Time();
        for (int frame = 0; frame < 30 * 60 && !done(); ++frame) Step();
        EXPECT_TRUE(done()) << "not within 30 s";
        return engine().Time().Time() - start;
    }
    // Until a new round's three baskets are out and done popping in (the last round's, one of them
    // matched, may still be listed while they leave).
    void AwaitBaskets() {
        // Three living baskets are not enough: the old round's three still stand for a while after
        // the right tap. Its matched basket keeps the condition false until they are gone, and the
        // playing check then holds out until the new ones have popped in.
        StepUntil([&] {
            const auto baskets = Baskets();
            return baskets.size() == 3 && std::ranges::none_of(baskets, [](const Basket* b) {
                       return b->matched || b->anim->IsPlaying();
                   });
        });
    }
    bool LevelCompleteShown() {
        const auto& log = Get<platform::Animator>("Level Complete Panel").TriggerLog();
        return !log.empty() && log.back() == "show";
    }
    // Gives the path and name in one string, such as Sprites/numerals/6 for basket index 5. A
    // missing renderer or sprite yields "(none)", so the comparison fails readably instead of
    // crashing.
    static std::string SpriteName(const platform::SpriteRenderer* renderer) {
        return renderer && renderer->sprite ? renderer->sprite->resourcePath + "/" + renderer->sprite->name
                                            : "(none)";
    }
};

// ---- one round

struct RoundCase {
    std::string name;
    RoundDraws draws;
    std::vector<int> numerals;  // shown on the baskets, left to right
};

// In the first case the right index is 0 at place 1. The left basket draws 0, which is taken by
// the right one, then 5; the last draws 5 twice, a repeat, then 8. Adding one gives 6, 1, 9. In
// the third case index 9 lies outside the first draw's range [0, 9), so it can come only after 4
// is refused.
TEST_F(FruitBasket, ARoundBringsItsFruitsOneByOneThenThreeBasketsWithDifferentNumerals) {
    const std::vector<RoundCase> cases = {
        {"one fruit; redraws past the right numeral and a repeat",
         {0, {2}, 1, {{0, 5}, {5, 5, 8}}},
         {6, 1, 9}},
        {"ten fruits fill every slot", {9, {0}, 2, {{8}, {8, 9, 3}}}, {9, 4, 10}},
        {"only a redraw can give the last numeral", {4, {8}, 0, {{4, 9}, {1}}}, {5, 10, 2}},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenScene();
        StepSeconds(0.3);
        // The script has to be in place before the tap, because that tap starts the round which
        // takes the draws.
        Expect(c.draws.Script());
        Tap("Guide Panel/Start");
        const int fruits = c.draws.selected + 1;
        for (int i = 0; i < fruits; ++i) {
            // Fruits come 0.4 s apart. The first wait is expected one frame shorter, as it is
            // measured from after the tap and not from the start of the round.
            EXPECT_NEAR(StepUntil([&] { return Fruits().size() == static_cast<std::size_t>(i + 1); }),
                        i == 0 ? 0.4 - kFrame : 0.4, kFrame + 1e-6);
            const Fruit& fruit = *Fruits().back();
            const Position& slot = manager().fruitPos[static_cast<std::size_t>(i)];
            EXPECT_NEAR(fruit.Object().Position().x, slot[0], 1e-4f);
            EXPECT_NEAR(fruit.Object().Position().y, slot[1], 1e-4f);
            EXPECT_EQ(fruit.Object().Parent(), manager().treeObj);
            // The last value in the fruit list is the one kept; earlier ones would be refused
            // draws.
            EXPECT_EQ(fruit.spriteRenderer->sprite,
                      manager().fruitSprites[static_cast<std::size_t>(c.draws.fruit.back())]);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            // The first basket comes half a second after the last fruit, and the others follow at
            // the same interval.
            EXPECT_NEAR(StepUntil([&] { return Baskets().size() == i + 1; }), 0.5, kFrame + 1e-6);
            EXPECT_TRUE(Baskets().back()->touchEnabled) << "tappable from the moment it comes";
        }
        ExpectAllDrawsTaken();
        EXPECT_EQ(manager().selectedIndex, c.draws.selected);
        EXPECT_EQ(Fruits().size(), static_cast<std::size_t>(fruits));
        std::vector<int> numerals;
        for (std::size_t i = 0; i < 3; ++i) {
            const Basket& basket = *Baskets()[i];
            numerals.push_back(basket.index + 1);
            EXPECT_EQ(SpriteName(basket.numberImage), "Sprites/numerals/" + std::to_string(basket.index + 1));
            EXPECT_EQ(basket.selectedIndex, c.draws.selected);
            EXPECT_EQ(basket.Object().Position().x, manager().basketnPos[i][0]);
            EXPECT_EQ(basket.Object().Position().y, manager().basketnPos[i][1]);
        }
        EXPECT_EQ(numerals, c.numerals);
        const Position& right = manager().basketnPos[static_cast<std::size_t>(c.draws.correct)];
        EXPECT_EQ(manager().correctBasketPos, (platform::Vec2{right[0], right[1]}));
    }
}

TEST_F(FruitBasket, TheDumpShowsEveryFieldOfTheManagerItsBasketsAndItsFruits) {
    OpenScene();
    StartPlaying();
    // Waits for the full round so that a living basket and a living fruit exist to be dumped.
    StepUntil([&] { return Baskets().size() == 3; });
    ExpectShows(manager(), {"selectedIndex", "numberSprites", "fruitSprites", "fruitPos", "basketnPos",
                            "correctBasketPos", "count", "fruitPrefab", "basketPrefab", "treeObj",
                            "allFruits", "allBaskets", "fruitsDone"});
    ExpectShows(*Baskets().front(),
                {"index", "selectedIndex", "anim", "audioSrc", "particale", "wrongClip", "correctClip",
                 "numberImageObj", "numberImage", "touchEnabled", "matched", "callback"});
    ExpectShows(*Fruits().front(), {"speed", "moveTarget", "matched", "particle", "spriteRenderer"});
}

TEST_F(FruitBasket, TheNumeralsOfARoundAlwaysDifferAndOneOfThemCountsTheFruits) {
    OpenScene();
    // Covers draws nobody scripted: forty seeds, each giving a repeatable round. The spawning
    // routine is started directly, so one open scene serves them all without the guide panel.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine().Rand().Seed(seed);
        manager().DestroyAllItems();
        // There are nine fruit kinds, and a level does not use one twice. Without clearing the
        // used ones, forty rounds in the same scene would run out of fresh kinds.
        manager().fruitsDone.clear();
        manager().StartRoutine(manager().StartSpawning());
        AwaitBaskets();
        std::vector<int> numerals;
        for (const Basket* basket : Baskets()) numerals.push_back(basket->index);
        // The numeral index for the fruits on the tree must occur exactly once: seven fruits need
        // one basket with index 6.
        EXPECT_EQ(std::ranges::count(numerals, static_cast<int>(Fruits().size()) - 1), 1);
        // Sorting brings equal numerals side by side, which adjacent_find needs to detect a
        // repeat.
        std::ranges::sort(numerals);
        EXPECT_EQ(std::ranges::adjacent_find(numerals), numerals.end());
        EXPECT_TRUE(std::ranges::all_of(numerals, [](int n) { return n >= 0 && n < 10; }));
    }
}

// ---- the level

TEST_F(FruitBasket, FiveRoundsOfDifferentFruitWithPraiseBetweenThenTheLevelCompletesAndNextOpensMatchShapes) {
    // Rounds two and four include fruit redraws. Round two draws 3 twice, already used in round
    // one, and keeps 7; round four draws 7 and 4, both used, and keeps 0. The kinds kept are
    // therefore 3, 7, 4, 0, 8.
    const std::vector<RoundDraws> rounds = {
        {2, {3}, 0, {{1}, {5}}},       {6, {3, 3, 7}, 1, {{2}, {0}}}, {0, {4}, 2, {{7}, {3}}},
        {9, {7, 4, 0}, 0, {{8}, {1}}}, {5, {8}, 1, {{0}, {2}}},
    };
    OpenScene();
    StepSeconds(0.3);
    std::vector<const platform::Sprite*> shown;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round + 1);
        Expect(rounds[round].Script());  // the praise before it has drawn its line already
        if (round == 0) Tap("Guide Panel/Start");
        AwaitBaskets();
        ExpectAllDrawsTaken();
        EXPECT_EQ(Fruits().size(), static_cast<std::size_t>(rounds[round].selected + 1));
        // The sprite is noted now because the fruits are gone by the end of the level.
        shown.push_back(Fruits().front()->spriteRenderer->sprite);
        Basket& right = RightBasket();
        TapBasket(right);
        EXPECT_TRUE(right.matched);
        // One tap sends both triggers at once: the basket answers as correct and is then told to
        // hide. The exact comparison also rules out a "wrong" in between.
        EXPECT_EQ(right.anim->TriggerLog(), (std::vector<std::string>{"correct", "hide"}));
        EXPECT_EQ(right.audioSrc->PlayLog().back().clip, "match");
        EXPECT_EQ(manager().count, static_cast<int>(round + 1));
        EXPECT_FLOAT_EQ(manager()._progressValue, static_cast<float>(round + 1) / 5);
        if (round + 1 < rounds.size()) {
            // The baskets get their exit three seconds after the right tap; 3.15 s lands just past
            // that, when the praise is up but the next round has not begun drawing. The next
            // script can therefore still be set in time.
            StepSeconds(3.15);
            EXPECT_TRUE(At("Letter Complete").ActiveSelf()) << "praise between rounds";
        }
    }
    EXPECT_EQ(manager().fruitsDone, (std::vector<int>{3, 7, 4, 0, 8}));
    // Equal sprite pointers become neighbours after sorting, so a fruit shown in two rounds would
    // be found.
    std::ranges::sort(shown);
    EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << "no fruit twice in a level";
    StepSeconds(3.15);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf()) << "no praise after the last round";
    EXPECT_TRUE(LevelCompleteShown());
    // After the last round the lists themselves are emptied, unlike between rounds, where they
    // keep naming objects that are gone.
    EXPECT_TRUE(manager().allBaskets.empty());
    EXPECT_TRUE(manager().allFruits.empty());
    StepSeconds(2.5);
    Tap("Level Complete Panel/Next");
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(GameManager::Scenes::SHAPE_1));
}

TEST_F(FruitBasket, EachBasketTakesATapInTheVeryFrameItComes) {
    OpenScene();
    StartPlaying();
    // The draws are not scripted, so the right basket may be any of the three. A right tap on an
    // early one must not stop the later ones from coming or from answering, whatever the answer
    // is.
    for (std::size_t i = 1; i <= 3; ++i) {
        StepUntil([&] { return Baskets().size() == i; });
        Basket& basket = *Baskets().back();
        TapBasket(basket);
        EXPECT_FALSE(basket.anim->TriggerLog().empty()) << "basket " << i << " answers its first-frame tap";
    }
}

TEST_F(FruitBasket, AWrongBasketAnswersForItselfAndNeverAdvancesTheRound) {
    OpenScene();
    StartPlaying();
    AwaitBaskets();
    // Three passes over both wrong baskets, with half a second after each tap, give three answers
    // per basket. This also shows that a wrong tap leaves the basket tappable.
    for (int tap = 0; tap < 3; ++tap) {
        for (Basket* wrong : WrongBaskets()) {
            TapBasket(*wrong);
            StepSeconds(0.5);
        }
    }
    for (Basket* wrong : WrongBaskets()) {
        EXPECT_EQ(wrong->anim->TriggerLog(), (std::vector<std::string>(3, "wrong")));
        const auto& plays = wrong->audioSrc->PlayLog();
        // Counts just the "wrong" clip, so other sounds from the same source do not disturb the
        // result.
        EXPECT_EQ(std::ranges::count_if(plays, [](const auto& play) { return play.clip == "wrong"; }), 3);
        EXPECT_FALSE(wrong->matched);
        EXPECT_TRUE(wrong->touchEnabled);
    }
    // A long wait would bring out any delayed effect of the wrong taps, such as fruits taking off
    // or the praise appearing. The right tap afterwards shows the round is still open.
    StepSeconds(20);
    EXPECT_EQ(manager().count, 0);
    EXPECT_EQ(manager()._progressValue, 0.0f);
    EXPECT_EQ(Baskets().size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(Fruits(), [](const Fruit* fruit) { return fruit->matched; }));
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    TapBasket(RightBasket());
    EXPECT_EQ(manager().count, 1);
}

// ---- the flight

TEST_F(FruitBasket, EveryFruitFliesStraightIntoTheRightBasketAndIsGoneTheFirstFrameWithinATenthOfIt) {
    OpenScene();
    StepSeconds(0.3);
    Expect(RoundDraws{9, {1}, 2, {{0}, {1}}}.Script());  // ten fruits, the right basket on the right
    Tap("Guide Panel/Start");
    AwaitBaskets();
    TapBasket(RightBasket());
    const platform::Vec2 target = manager().correctBasketPos;
    // A copy of the references, so each fruit's disappearance can be followed whatever the manager
    // does with its own list.
    std::vector<platform::Ref<platform::SceneObject>> fruits = manager().allFruits;
    ASSERT_EQ(fruits.size(), 10u);
    for (const auto& fruit : fruits) EXPECT_TRUE(fruit->GetComponent<Fruit>()->matched);

    // Starts huge so the first comparison passes for any real distance. Later, -1 marks a fruit
    // already counted as gone.
    std::vector<float> lastDistance(fruits.size(), 1e9f);
    int gone = 0;
    for (int frame = 0; frame < 5 * 60 && gone < 10; ++frame) {
        // Taken before the step and compared after it. With an arrival distance of 0.1, a fruit at
        // 0.12 must survive the coming frame; if that brings it to 0.08, it must be gone after the
        // next one. Going too early fails as well as going too late.
        std::vector<bool> within(fruits.size());
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            if (!fruits[i]) continue;
            const platform::Vec3 at = fruits[i]->Position();
            const float distance = (target - at.XY()).Length();
            EXPECT_LE(distance, lastDistance[i] + 1e-5f) << "a fruit never turns back or overshoots";
            EXPECT_EQ(at.z, 0);
            lastDistance[i] = distance;
            within[i] = distance <= Fruit::kArrivalDistance;
        }
        Step();
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            // A fruit counted earlier is skipped, otherwise it would raise the count again on each
            // frame.
            if (lastDistance[i] < 0) continue;
            EXPECT_EQ(static_cast<bool>(fruits[i]), !within[i]) << "fruit " << i << ", frame " << frame;
            if (!fruits[i]) {
                ++gone;
                lastDistance[i] = -1;
            }
        }
    }
    EXPECT_EQ(gone, 10) << "all in the basket within the three seconds of the flight";
}

TEST_F(FruitBasket, FlyingFruitHoldStillWhilePaused) {
    OpenScene();
    StartPlaying();
    AwaitBaskets();
    TapBasket(RightBasket());
    Step(5);
    manager().Pause();
    const platform::Vec3 at = Fruits().front()->Object().Position();
    StepSeconds(2);
    // Exact equality is intended: two paused seconds may not move the fruit at all. The check
    // after Resume then shows that it was really in flight.
    EXPECT_EQ(Fruits().front()->Object().Position(), at);
    manager().Resume();
    Step(3);
    EXPECT_NE(Fruits().front()->Object().Position(), at);
}

TEST_F(FruitBasket, BasketsThatComeAfterAnEarlyRightTapLeaveWithTheOthers) {
    OpenScene();
    StepSeconds(0.3);
    Expect(RoundDraws{1, {4}, 0, {{6}, {7}}}.Script());  // the right basket comes first
    Tap("Guide Panel/Start");
    // Waits for the pop-in to end but taps well before the second basket is due, half a second
    // after the first.
    StepUntil([&] { return Baskets().size() == 1 && !Baskets().front()->anim->IsPlaying(); });
    Basket& right = *Baskets().front();
    TapBasket(right);
    ASSERT_EQ(manager().count, 1);
    // The tap's own frame has already passed, so the start of the three and four second waits is
    // put one frame back.
    const double t0 = engine().Time().Time() - kFrame;
    StepUntil([&] { return Baskets().size() == 3; });
    // Copied once all three are listed, so the checks below keep watching these baskets and not
    // those of the next round.
    std::vector<platform::Ref<platform::SceneObject>> baskets = manager().allBaskets;
    for (std::size_t i = 1; i < 3; ++i) {
        // The hide went out at the right tap, before these two existed, so their logs are still
        // empty. They must nevertheless get the exit with the first basket.
        EXPECT_EQ(baskets[i]->GetComponent<Basket>()->anim->TriggerLog(), std::vector<std::string>{})
            << "too late for the hide";
    }
    StepUntil([&] {
        return baskets[2]->GetComponent<Basket>()->anim->TriggerLog() == std::vector<std::string>{"exit"};
    });
    EXPECT_NEAR(engine().Time().Time() - t0, 3, kFrame + 1e-6);
    EXPECT_EQ(right.anim->TriggerLog().back(), "exit");
    EXPECT_EQ(baskets[1]->GetComponent<Basket>()->anim->TriggerLog().back(), "exit");
    // Exit comes at three seconds and the objects are destroyed at four. A reference turns false
    // once its object is destroyed, which is what ends this wait.
    StepUntil(
        [&] { return std::ranges::none_of(baskets, [](const auto& b) { return static_cast<bool>(b); }); });
    EXPECT_NEAR(engine().Time().Time() - t0, 4, kFrame + 1e-6) << "all three are let go";
    EXPECT_TRUE(At("Letter Complete").ActiveSelf());
    AwaitBaskets();
    EXPECT_EQ(manager().count, 1) << "the next round is open";
}

// ---- pause, menu, restart

struct SwitchCase {
    std::string name;
    void (Number_3_UIManager::*operation)();
    bool touch;
};

TEST_F(FruitBasket, PauseAndMenuSwitchTheBasketsOffAndResumeOnAgain) {
    // The order matters: each case but the first starts from the opposite state, so a method that
    // did nothing would be noticed. Menu stands last because it leaves the scene.
    const std::vector<SwitchCase> cases = {
        {"Pause", &Number_3_UIManager::Pause, false},
        {"Resume", &Number_3_UIManager::Resume, true},
        {"DisableBaskets", &Number_3_UIManager::DisableBaskets, false},
        {"EnableBaskets", &Number_3_UIManager::EnableBaskets, true},
        {"Menu", &Number_3_UIManager::Menu, false},
    };
    OpenScene();
    StartPlaying();
    AwaitBaskets();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        (manager().*c.operation)();
        // Checked before another frame is stepped, so Menu's baskets are still there to be looked
        // at.
        for (Basket* basket : Baskets()) EXPECT_EQ(basket->touchEnabled, c.touch);
    }
    Step(2);
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
}

// During the praise the round's baskets were let go and its fruits went into the basket, but the lists
// still name them until the next round: leaving or restarting then must pass them by.
TEST_F(FruitBasket, MenuAndAConfirmedRestartDuringThePraisePassByTheFruitAndBasketsAlreadyGone) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "menu");
        OpenScene();
        StartPlaying();
        AwaitBaskets();
        TapBasket(RightBasket());
        // Falls between the baskets' destruction at four seconds and the next round's first
        // objects. The two checks below confirm this moment: the list has entries, yet none refers
        // to a living basket.
        StepSeconds(4.3);
        ASSERT_TRUE(At("Letter Complete").ActiveSelf());
        ASSERT_FALSE(manager().allBaskets.empty());
        EXPECT_TRUE(Baskets().empty() && Fruits().empty()) << "all gone, still listed";
        if (restart) {
            // Reload by itself asks for confirmation; the scene starts over after Yes, which the
            // count of 0 shows.
            manager().Reload();
            StepSeconds(0.5);
            Tap("Confirm Dialog/Yes");
            Step(2);
            EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(GameManager::Scenes::NUMBER_3));
            EXPECT_EQ(manager().count, 0);
        } else {
            manager().Menu();
            Step(2);
            EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
        }
    }
}

// ---- the tablet

TEST_F(FruitBasket, OnATabletTheBasketsMoveLeftAndTheTreeAndFruitsRight) {
    OpenScene();
    const platform::Vec3 tree = manager().treeObj->Position();
    // Both positions are copied by value from the default layout, since the engine and its scene
    // are replaced just below and the tablet's values are compared with these.
    const auto fruitPos = manager().fruitPos;
    MakeEngine({1440, 1080}, "iPad8,1");
    OpenScene();
    EXPECT_FLOAT_EQ(manager().treeObj->Position().x, tree.x + 1.5f);
    EXPECT_FLOAT_EQ(manager().treeObj->Position().y, tree.y);
    const std::vector<float> basketX = {-2.5f, 1, 4.5f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(manager().basketnPos[i][0], basketX[i]);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(manager().fruitPos[i][0], fruitPos[i][0] + 1.5f);
        EXPECT_FLOAT_EQ(manager().fruitPos[i][1], fruitPos[i][1]);
    }
    StepSeconds(0.3);
    // Index 9 gives ten fruits, filling every slot, so the shifted table is checked on real
    // objects and not just as numbers.
    Expect(RoundDraws{9, {5}, 1, {{2}, {3}}}.Script());
    Tap("Guide Panel/Start");
    AwaitBaskets();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(Fruits()[i]->Object().Position().x, manager().fruitPos[i][0], 1e-4f);
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Baskets()[i]->Object().Position().x, basketX[i]);
}

}  // namespace Number_3_UIManagerTest

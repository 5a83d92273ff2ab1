// "Connecting Shapes" on the real scene 9: the rounds and their draws, lines drawn through the real
// pointer path — failed, connected from either side, moved away before release, over another kind —
// the name while drawing, the bounds of the tip, progress per round, pause, and restarts.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Shapes_3/MatchObject.h"
#include "Shapes_3/Shapes_3_UIManager.h"
#include "Shapes_3/TouchDraw.h"
#include "Util/Utils.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/trail.h"

namespace Shapes_3_UIManagerTest {

using game_testing::GameTest;
using platform::InputEvent;
using platform::Vec2;
using D = platform::ScriptedDraw;
using Manager = Shapes_3_UIManager;

constexpr int kScene = static_cast<int>(GameManager::Scenes::SHAPE_3);

// Level and sublevel are static state of GameManager, so the constructor sets them before a test
// opens the scene. The helpers look objects up afresh on each call, which keeps them valid when a
// test opens the scene again or a new round replaces the shapes.
class ConnectingShapes : public GameTest {
protected:
    ConnectingShapes() {
        GameManager::_level = GameManager::Level::SHAPES;
        GameManager::_subLevel = 3;
    }

    Manager& manager() { return Get<Manager>("Connecting Shapes"); }
    int pairs() { return manager().shapesInThisRound; }
    // Clone i of the round: 0 … n − 1 the left column, n … 2n − 1 their twins on the right.
    MatchObject& shape(int i) {
        // allShapes grows as the clones appear, so an index that has not spawned yet throws from
        // at(). Wait with AwaitRound before using it.
        return *manager().allShapes.at(static_cast<std::size_t>(i))->GetComponentInChildren<MatchObject>();
    }
    TouchDraw& handle(int i) { return *shape(i).myTouchDraw->GetComponent<TouchDraw>(); }
    Vec2 ShapeAt(int i) { return shape(i).Object().Position().XY(); }
    Vec2 TipAt(int i) { return handle(i).Object().Position().XY(); }
    // A reference to the live log, which goes on growing; copy it to compare two moments.
    const std::vector<std::string>& triggers(int i) { return shape(i).anim->TriggerLog(); }
    std::vector<std::string> clips(int i) {
        std::vector<std::string> names;
        for (const auto& play : shape(i).audio->PlayLog()) names.push_back(play.clip);
        return names;
    }
    const std::string& name() { return manager().shapeTxt->text; }

    void StartPlaying() {
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
    }
    // Until every shape of the round is out and done popping in.
    void AwaitRound() { StepSeconds(Manager::kSpawnInterval * 2 * manager().shapesInThisRound + 0.45); }

    void Send(InputEvent::Kind kind, Vec2 world) {
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
    void Press(Vec2 at) { Send(InputEvent::Kind::PointerDown, at); }
    // Begins at the first fraction, not at `from`, because the press has already been there, and
    // ends exactly on `to`. The many small moves let the line pass over what lies between.
    void MoveAlong(Vec2 from, Vec2 to, int frames = 12) {
        for (int f = 1; f <= frames; ++f) {
            Send(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(f) / frames));
        }
    }
    void Release(Vec2 at) { Send(InputEvent::Kind::PointerUp, at); }
    // A line from shape `from` to the point `to`, let go there.
    void Draw(int from, Vec2 to) {
        // Read before the press, since the tip is what the handle follows; it rests on the shape
        // only while no line is drawn.
        const Vec2 start = TipAt(from);
        Press(start);
        MoveAlong(start, to);
        Release(to);
    }
    // Connects left shape j to its twin.
    void Connect(int j) { Draw(j, ShapeAt(pairs() + j)); }
};

TEST_F(ConnectingShapes, TheDumpShowsEveryFieldOfTheManagerItsShapesAndTheirHandles) {
    Open(kScene);
    StartPlaying();
    // The shapes and handles exist only after the round has spawned, so their fields cannot be
    // examined earlier.
    AwaitRound();
    ExpectShows(manager(), {"TOTAL_LEVELS", "count", "shapesInThisRound", "xA", "xB", "threePosA",
                            "allShapes", "shapeMatchPrefab", "shapeTxt", "shapeSprites", "matchedCount"});
    ExpectShows(shape(0),
                {"isStart", "objectInside", "matched", "endObject", "startObject", "myTouchDraw", "shape",
                 "particle", "anim", "matchCallback", "audio", "matchAudio", "unMatchAudio"});
    ExpectShows(handle(0), {"parentObject", "initialPos", "offset", "matched", "trail", "touchEnabled"});
}

// ---- laying out the rounds

struct RoundCase {
    std::string name;
    // Written into the manager's count before the round starts; it decides how many pairs the
    // round has.
    int roundsDone;
    std::vector<D> draws;  // the left rows, the right rows, the kinds (a repeat is drawn again)
    std::vector<int> rowsA, rowsB;
    std::vector<GameShape> kinds;
};

TEST_F(ConnectingShapes, EachRoundDrawsDistinctRowsPerColumnAndDistinctKindsThenLaysOutLeftThenRight) {
    using S = GameShape;
    // In round 3 the left column takes 1, 0, 2 out of 1, 1, 0, 0, 2, and the right takes 2, 0, 1
    // out of 2, 0, 0, 1. The right column's first 2 is no repeat, although the left has just used
    // that row, since each column keeps its own rows. The kinds are 3, 7, 0 out of 3, 3, 7, 0.
    const std::vector<RoundCase> cases = {
        {"round 1: one pair", 0, {D::Int(2, 0, 3), D::Int(0, 0, 3), D::Int(6, 0, 8)}, {2}, {0}, {S::STAR}},
        {"round 3: three pairs, repeats drawn again",
         2,
         {D::Int(1, 0, 3), D::Int(1, 0, 3), D::Int(0, 0, 3), D::Int(0, 0, 3), D::Int(2, 0, 3),
          D::Int(2, 0, 3), D::Int(0, 0, 3), D::Int(0, 0, 3), D::Int(1, 0, 3), D::Int(3, 0, 8),
          D::Int(3, 0, 8), D::Int(7, 0, 8), D::Int(0, 0, 8)},
         {1, 0, 2},
         {2, 0, 1},
         {S::PENTAGON, S::TRIANGLE, S::CIRCLE}},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kScene);
        StepSeconds(0.3);
        // The count and the script are set just before Start, so the round begins with them and
        // nothing earlier uses up a draw.
        manager().count = c.roundsDone;
        engine().Rand().Script(c.draws);
        Tap("Guide Panel/Start");
        // All draws happen within the tap, before the first clone appears.
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
        const int n = static_cast<int>(c.kinds.size());
        EXPECT_EQ(manager().shapesInThisRound, n);
        // One clone every half second, the left column first.
        StepSeconds(Manager::kSpawnInterval / 2);
        // The checks fall halfway between two spawns: clone i is still missing at i + 0.5
        // intervals and counted at i + 1.5, so a frame more or less does not matter.
        for (int i = 0; i < 2 * n; ++i) {
            EXPECT_EQ(manager().allShapes.size(), static_cast<std::size_t>(i)) << "clone " << i << " not yet";
            StepSeconds(Manager::kSpawnInterval);
        }
        ASSERT_EQ(manager().allShapes.size(), static_cast<std::size_t>(2 * n));
        StepSeconds(0.5);
        for (int i = 0; i < 2 * n; ++i) {
            SCOPED_TRACE(testing::Message() << "clone " << i);
            const bool left = i < n;
            // The entry that clone i belongs to. With three pairs, clone 4 is on the right with j
            // = 1, so it takes row rowsB[1] = 0 and the kind of left clone 1.
            const std::size_t j = static_cast<std::size_t>(left ? i : i - n);
            const int row = (left ? c.rowsA : c.rowsB)[j];
            EXPECT_NEAR(ShapeAt(i).x, left ? manager().xA : manager().xB, 1e-4f);
            // Both columns read their heights from threePosA; only the x differs between them.
            EXPECT_NEAR(ShapeAt(i).y, manager().threePosA[static_cast<std::size_t>(row)], 1e-4f);
            EXPECT_EQ(shape(i).shape, c.kinds[j]);
            EXPECT_EQ(shape(i).Object().GetComponent<platform::SpriteRenderer>()->sprite->name,
                      Utils::GetShapeText(static_cast<int>(c.kinds[j])));
            EXPECT_EQ(handle(i).trail->startColor, Utils::GetShapeColor(c.kinds[j]));
            EXPECT_EQ(handle(i).trail->endColor, Utils::GetShapeColor(c.kinds[j]));
        }
    }
}

TEST_F(ConnectingShapes, RoundsOfOneTwoThreeAndThreePairsAreAlwaysTwinsOnDistinctRowsWithDistinctKinds) {
    Open(kScene);
    StartPlaying();
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine().Rand().Seed(seed);
        for (int done = 0; done < Manager::TOTAL_LEVELS; ++done) {
            // Sets the finished rounds by hand and starts the spawning directly, so the many
            // layouts need no lines drawn.
            manager().count = done;
            manager().StartRoutine(manager().StartSpawning());
            AwaitRound();
            const int n = pairs();
            // The pairs grow with the rounds done, 0, 1, 2, 3 giving 1, 2, 3, 3; three is also the
            // number of rows in a column.
            ASSERT_EQ(n, done == 0 ? 1 : done == 1 ? 2 : 3) << "seed " << seed;
            // A repeated row or kind would collapse in its set and leave fewer than n entries. The
            // heights may be compared as exact floats, since shapes on one row get the same value.
            std::set<float> leftRows, rightRows;
            std::set<GameShape> kinds;
            for (int j = 0; j < n; ++j) {
                leftRows.insert(ShapeAt(j).y);
                rightRows.insert(ShapeAt(n + j).y);
                kinds.insert(shape(j).shape);
                // The right column keeps the order of the kinds on the left and differs only in
                // its rows, which is why n + j finds the twin.
                EXPECT_EQ(shape(j).shape, shape(n + j).shape) << "seed " << seed;
            }
            EXPECT_EQ(leftRows.size(), static_cast<std::size_t>(n)) << "seed " << seed;
            EXPECT_EQ(rightRows.size(), static_cast<std::size_t>(n)) << "seed " << seed;
            EXPECT_EQ(kinds.size(), static_cast<std::size_t>(n)) << "seed " << seed;
        }
    }
}

// ---- lines

TEST_F(ConnectingShapes, ATapWithoutMovingIsAFailedLineAndTheNameShowsOnlyWhileDrawing) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    const Vec2 tip = TipAt(0);
    Press(tip);
    EXPECT_TRUE(shape(0).isStart);
    EXPECT_EQ(triggers(0).back(), "select");
    EXPECT_EQ(name(), Utils::GetShapeText(static_cast<int>(shape(0).shape)));
    EXPECT_EQ(manager().shapeTxt->color, Utils::GetShapeColor(shape(0).shape));
    EXPECT_TRUE(shape(0).particle->IsPlaying());
    // Released where it was pressed, without a move, so the line has reached no other shape and
    // must fail.
    Release(tip);
    EXPECT_FALSE(shape(0).isStart);
    EXPECT_FALSE(shape(0).matched);
    EXPECT_EQ(triggers(0).back(), "unselect");
    // The whole list is compared, so a second sound or one at the press would fail as well.
    EXPECT_EQ(clips(0), std::vector<std::string>{"wrong"});
    EXPECT_EQ(name(), "");
    EXPECT_FALSE(shape(0).particle->IsPlaying());
    EXPECT_EQ(manager().matchedCount, 0);
}

TEST_F(ConnectingShapes, ReleasingOverTheTwinConnectsBothOnceFromEitherSideAndTheLineStays) {
    for (const bool fromRight : {false, true}) {
        SCOPED_TRACE(fromRight ? "from the right" : "from the left");
        Open(kScene);
        StartPlaying();
        AwaitRound();
        // Round 1 has a single pair, so the clones are 0 and 1 and the twin is 1 minus the start.
        const int start = fromRight ? 1 : 0, twin = 1 - start;
        Draw(start, ShapeAt(twin));
        for (int i : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "clone " << i);
            EXPECT_TRUE(shape(i).matched);
            EXPECT_TRUE(handle(i).matched);
            EXPECT_EQ(triggers(i).back(), "match");
            // Connecting concerns both shapes, yet each may play its sound once; a link handled
            // from both ends would play it twice.
            EXPECT_EQ(std::ranges::count(clips(i), "match"), 1);
        }
        EXPECT_EQ(manager().count, 1) << "OnMatched once: the one pair of round 1 (twice would end round 2)";
        EXPECT_EQ(name(), "");
        StepSeconds(1);
        EXPECT_GT(handle(start).trail->Points().size(), 2u) << "the line stays";
        EXPECT_NEAR((TipAt(start) - ShapeAt(twin)).Length(), 0, 0.05f) << "its tip where it was let go";

        // A connected handle takes no press.
        const auto log = triggers(twin);
        // The twin's own handle drew no line and still rests on its shape, so this press would
        // start one if the handle were not matched.
        Press(TipAt(twin));
        MoveAlong(TipAt(twin), {0, 0});
        Release({0, 0});
        EXPECT_EQ(triggers(twin), log);
        EXPECT_NEAR((TipAt(twin) - ShapeAt(twin)).Length(), 0, 1e-3f);
    }
}

TEST_F(ConnectingShapes, MovingOverTheTwinAndAwayBeforeReleaseLeavesThePairUnconnectedAndTheLineSpringsBack) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    const Vec2 start = TipAt(0);
    // Pressed and moved step by step instead of through Draw, which would release over the twin
    // and connect the pair.
    Press(start);
    MoveAlong(start, ShapeAt(1));
    EXPECT_TRUE(shape(1).objectInside);
    // The link lives on both sides, objectInside at the twin and endObject at the start; leaving
    // the twin has to clear both, or the release in empty space would still connect them.
    EXPECT_EQ(shape(0).endObject.Get(), &shape(1));
    MoveAlong(ShapeAt(1), {0, -2});
    EXPECT_FALSE(shape(1).objectInside) << "leaving the twin clears the link";
    EXPECT_EQ(shape(0).endObject.Get(), nullptr);
    Release({0, -2});
    EXPECT_FALSE(shape(0).matched);
    EXPECT_FALSE(shape(1).matched);
    EXPECT_EQ(triggers(0).back(), "unselect");
    EXPECT_NEAR((TipAt(0) - start).Length(), 0, 1e-4f) << "back on its shape";
    // Gives the trail a moment to drop its points after the tip has sprung back. At most one point
    // may remain, which is too few for a line.
    Step(2);
    EXPECT_LE(handle(0).trail->Points().size(), 1u) << "no line left";
    EXPECT_EQ(manager().count, 0);
}

TEST_F(ConnectingShapes, ALineOverAShapeOfAnotherKindIsIgnoredAndSpringsBack) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    manager().count = 1;  // a round of two pairs
    manager().StartRoutine(manager().StartSpawning());
    AwaitRound();
    ASSERT_EQ(pairs(), 2);
    // With two pairs the right column is clones 2 and 3, so 3 is the twin of 1.
    const int other = 3;  // the right twin of left shape 1, another kind than left shape 0
    ASSERT_NE(shape(0).shape, shape(other).shape);
    Draw(0, ShapeAt(other));
    EXPECT_FALSE(shape(0).matched);
    EXPECT_FALSE(shape(other).matched);
    EXPECT_FALSE(shape(other).objectInside);
    EXPECT_EQ(triggers(0).back(), "unselect");
    EXPECT_EQ(clips(0).back(), "wrong");
    EXPECT_EQ(manager().matchedCount, 0);

    // A line over a connected shape is ignored too.
    Connect(1);
    ASSERT_TRUE(shape(other).matched);
    // Clone 2 is the right twin of shape 0 and still free, while clone 3 has just been connected.
    // The count of 1 below shows that the refused line added nothing.
    Draw(2, ShapeAt(other));
    EXPECT_FALSE(shape(2).matched);
    EXPECT_EQ(triggers(2).back(), "unselect");
    EXPECT_EQ(manager().matchedCount, 1);
}

TEST_F(ConnectingShapes, TheTipMovesOnlyStrictlyInsideItsBox) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    struct Row {
        Vec2 to;
        bool moves;
    };
    // Points on the limits 4.8, -3.5, 7.8 and -7.8 themselves are refused, while those 0.05 inside
    // are accepted. In each row the other coordinate is well inside, so one limit is tested at a
    // time.
    const std::vector<Row> rows = {{{0, 4.75f}, true},  {{0, 4.8f}, false}, {{0, -3.45f}, true},
                                   {{1, -3.5f}, false}, {{7.75f, 1}, true}, {{7.8f, 1}, false},
                                   {{-7.8f, 0}, false}, {{-7.75f, 0}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.to.x << ", " << row.to.y);
        const Vec2 start = TipAt(0);
        Press(start);
        // Goes halfway first, so a refused move can be told from a line that never left its shape:
        // for {0, 4.8} the tip has to stay at the halfway point.
        MoveAlong(start, start + (row.to - start) * 0.5f, 4);
        const Vec2 halfway = TipAt(0);
        Send(InputEvent::Kind::PointerMove, row.to);
        // Read before the release, because a failed line springs back to its shape. That return
        // also lets the next row start from the same place.
        const Vec2 now = TipAt(0);
        Release(row.to);
        if (row.moves) {
            EXPECT_NEAR((now - row.to).Length(), 0, 1e-2f);
        } else {
            EXPECT_NEAR((now - halfway).Length(), 0, 1e-4f) << "held at its last place inside";
        }
    }
}

// ---- the level

TEST_F(ConnectingShapes, AQuarterOfTheBarPerRoundWithThePraiseBetweenAndNoFifthRound) {
    Open(kScene);
    StartPlaying();
    for (int round = 1; round <= Manager::TOTAL_LEVELS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        AwaitRound();
        ASSERT_EQ(pairs(), round == 1 ? 1 : round == 2 ? 2 : 3);
        for (int j = 0; j < pairs(); ++j) Connect(j);
        // The count goes up with the last connected pair of the round, before the praise is shown.
        EXPECT_EQ(manager().count, round);
        // The last round goes another way: the checks after the loop expect the complete panel
        // instead of praise and a next round.
        if (round == Manager::TOTAL_LEVELS) break;
        EXPECT_FLOAT_EQ(manager()._progressValue, 0.25f * static_cast<float>(round));
        EXPECT_EQ(manager().matchedCount, 0);
        StepSeconds(Manager::kPraiseDelay + 0.1);
        EXPECT_TRUE(At("Letter Complete").ActiveSelf()) << "praise between rounds";
        // A reference that turns false when its object is destroyed, so the check below tells
        // shapes really gone from a list that was merely emptied.
        const platform::Ref<platform::SceneObject> before = manager().allShapes.front();
        StepSeconds(Level_UI_Controller::kPraiseShown);
        EXPECT_FALSE(At("Letter Complete").ActiveSelf());
        // The next round has cleared the list by now but has not spawned its first clone yet;
        // AwaitRound at the top of the loop waits for those.
        EXPECT_EQ(manager().allShapes.size(), 0u) << "the last round's shapes went";
        EXPECT_FALSE(before) << "and were destroyed";
    }
    EXPECT_FLOAT_EQ(manager()._progressValue, 1.0f);
    const auto& panel = Get<platform::Animator>("Level Complete Panel");
    // The log may already hold an earlier "show", so only the increase counts. The two checks at
    // 0.9 and 1.1 s bracket the panel's appearance.
    const auto shows = std::ranges::count(panel.TriggerLog(), "show");
    StepSeconds(0.9);
    EXPECT_EQ(std::ranges::count(panel.TriggerLog(), "show"), shows);
    StepSeconds(0.2);
    EXPECT_EQ(std::ranges::count(panel.TriggerLog(), "show"), shows + 1);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    manager().ResetLevel(true);
    StepSeconds(3);
    // Two columns of three, the same shapes as in round 4. The three seconds before leave time for
    // a new round to clear them, and the matched shape below would not survive one.
    EXPECT_EQ(manager().allShapes.size(), 6u) << "no fifth round: round 4 stays under the panel";
    EXPECT_TRUE(shape(0).matched);
}

TEST_F(ConnectingShapes, WhilePausedNoHandleTakesAPress) {
    Open(kScene);
    StartPlaying();
    AwaitRound();
    Tap("HUD/Pause");
    EXPECT_FALSE(handle(0).touchEnabled);
    EXPECT_FALSE(handle(1).touchEnabled);
    StepSeconds(0.5);
    Tap("Pause Panel/Resume");
    // Touch is back as soon as Resume is tapped, but the line is drawn only later, since the
    // dimming still lies over the shapes.
    EXPECT_TRUE(handle(0).touchEnabled);
    StepSeconds(1.1);  // the dimming goes
    Connect(0);
    EXPECT_TRUE(shape(0).matched);
}

TEST_F(ConnectingShapes, AConfirmedRestartOrMenuNeverTouchesAShapeAlreadyGone) {
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu" : "restart");
        Open(kScene);
        StartPlaying();
        AwaitRound();
        // Destroys one clone behind the manager's back: its entry stays in allShapes, so pausing
        // and leaving have to cope with a reference to an object that is gone. The step after it
        // lets the destruction take effect.
        engine().Destroy(manager().allShapes[1].Get());
        Step();
        Tap("HUD/Pause");
        StepSeconds(0.5);
        if (menu) {
            Tap("Pause Panel/Menu");
            Step(2);
            EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
        } else {
            Tap("Pause Panel/Restart");
            // The dialog needs a moment before its Yes can be tapped; the menu branch asks for no
            // confirmation.
            StepSeconds(0.4);
            Tap("Confirm Dialog/Yes");
            Step();
            EXPECT_EQ(engine().Scenes().ActiveIndex(), kScene);
            EXPECT_TRUE(manager().allShapes.empty()) << "a fresh scene";
        }
        // Both ways out start from a paused game, so time has to run at its normal rate again in
        // the scene that follows.
        EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
    }
}

}  // namespace Shapes_3_UIManagerTest

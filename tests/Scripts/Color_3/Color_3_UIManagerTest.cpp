// "Item Sorting" on the real scene 8: the two slot colours, the six objects and their colours, right and
// wrong drops through the real pointer path, the glide back, progress and the end of the level, pause,
// the tablet's row, and the drops the slots must not misjudge.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Color_3/ColorObj.h"
#include "Color_3/ColorSlot.h"
#include "Color_3/Color_3_UIManager.h"
#include "Util/Utils.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/trigger_area.h"

namespace {

using game_testing::GameTest;
using platform::InputEvent;
using platform::Vec2;
using D = platform::ScriptedDraw;
using Manager = Color_3_UIManager;

constexpr int kScene = static_cast<int>(GameManager::Scenes::COLOR_3);

// Plays the level by queued pointer events and reads the results from the manager, the slots and
// the objects. The helpers look things up again on each call, because several tests open the scene
// more than once and a kept reference would belong to the old scene.
class ItemSorting : public GameTest {
protected:
    // Both values are static, so they are set before a test opens the scene, and they also hold
    // when a test swaps the engine for another.
    ItemSorting() {
        GameManager::_level = GameManager::Level::COLORS;
        GameManager::_subLevel = 3;
    }

    Manager& manager() { return Get<Manager>("Item Sorting"); }
    // Slots are counted from 0 here but named from 1 in the scene: slot(0) is "Color Slot 1".
    ColorSlot& slot(int i) { return Get<ColorSlot>("Color Slot " + std::to_string(i + 1)); }
    Vec2 SlotAt(int i) { return slot(i).Object().Position().XY(); }
    // The slot of the other colour than `object`'s.
    int SlotOf(const ColorObj& object) { return object.myColor == manager().color1 ? 0 : 1; }
    // Slot 0 takes color1 and slot 1 takes color2, so 1 - SlotOf gives the slot where a drop of
    // this object is wrong.
    int OtherSlotOf(const ColorObj& object) { return 1 - SlotOf(object); }

    // Skips entries whose object has been destroyed. The positions then shift: with entry 2 gone,
    // object(2) is what allColorObjs holds at 3.
    std::vector<ColorObj*> Objects() {
        std::vector<ColorObj*> objects;
        for (const auto& held : manager().allColorObjs) {
            if (held) objects.push_back(held->GetComponent<ColorObj>());
        }
        return objects;
    }
    // `at` throws when fewer objects are out than asked for, so a test that forgot AwaitObjects
    // fails here and does not read past the end.
    ColorObj& object(int i) { return *Objects().at(static_cast<std::size_t>(i)); }
    Vec2 Where(const ColorObj& o) { return o.Object().Position().XY(); }
    // The clips in the order played. A slot plays one for each drop it judges, so an empty list
    // means that it has judged nothing.
    std::vector<std::string> SlotClips(int i) {
        std::vector<std::string> clips;
        for (const auto& play : Get<platform::AudioSource>("Color Slot " + std::to_string(i + 1)).PlayLog()) {
            clips.push_back(play.clip);
        }
        return clips;
    }

    void StartPlaying() {
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
    }
    // Until all six are out and done popping in.
    void AwaitObjects() { StepSeconds(Manager::kSpawnInterval * Manager::TOTAL_LEVELS + 0.45); }

    // Turns the world point into screen pixels, queues one event and runs one frame, so the game
    // handles each event in a frame of its own.
    void Send(InputEvent::Kind kind, Vec2 world) {
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
    // Presses `o` at its centre and moves the finger to `to` over `frames` frames, still held.
    void Carry(const ColorObj& o, Vec2 to, int frames = 10) {
        // Read once before the press, because the object follows the finger and its position
        // changes during the loop. With 10 frames, f = 5 puts the finger halfway and f = 10 puts
        // it at `to`.
        const Vec2 from = Where(o);
        Send(InputEvent::Kind::PointerDown, from);
        for (int f = 1; f <= frames; ++f) {
            Send(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(f) / frames));
        }
    }
    void Release(Vec2 at) { Send(InputEvent::Kind::PointerUp, at); }
    // Twelve frames with the default ten moves: one for the press, ten for the way, one for the
    // release. That is 0.2 s of game time.
    void DragTo(const ColorObj& o, Vec2 to) {
        Carry(o, to);
        Release(to);
    }
};

// ---- the colours

TEST_F(ItemSorting, TheSlotsTakeTwoDifferentColoursWithTheirNamesTintsAndPictures) {
    struct Case {
        std::vector<D> draws;
        GameColor first, second;
        std::vector<std::string> firstPictures, secondPictures;
    };
    // The first row draws 3, draws 3 again and then 5: the repeated colour is refused and drawn
    // anew, giving purple and yellow. The second row needs only two draws, 6 and 0, for orange and
    // blue.
    const std::vector<Case> cases = {
        {{D::Int(3, 0, 7), D::Int(3, 0, 7), D::Int(5, 0, 7)},
         GameColor::PURPLE,
         GameColor::YELLOW,
         {"1_grapes", "2_eggplant", "3_umbrella"},
         {"1_banana", "2_chick", "3_star"}},
        {{D::Int(6, 0, 7), D::Int(0, 0, 7)},
         GameColor::ORANGE,
         GameColor::BLUE,
         {"1_orange", "2_carrot", "3_fox"},
         {"1_cap", "2_jeans", "3_car"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utils::GetColorText(c.first));
        engine().Rand().Script(c.draws);
        Open(kScene);
        // Every scripted draw must have been used up by opening the scene. In the first row this
        // proves that the third draw took place.
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
        EXPECT_EQ(manager().color1, c.first);
        EXPECT_EQ(manager().color2, c.second);
        for (int i = 0; i < 2; ++i) {
            const GameColor colour = i == 0 ? c.first : c.second;
            EXPECT_EQ(slot(i).myColor, colour);
            EXPECT_EQ(slot(i).colorTxt->text, Utils::GetColorText(colour));
            EXPECT_EQ(slot(i).colorTxt->color, Utils::GetDisplayColor(colour));
            EXPECT_EQ(slot(i)._renderer->color, Utils::GetDisplayColor(colour));
            EXPECT_EQ(slot(i)._overlapColor, Utils::GetHighlightDisplayColor(colour));
            // A darker copy under the name, so yellow reads on the white label too.
            const auto& shadow =
                Get<platform::Text>("Color Label " + std::to_string(i + 1) + "/Colour Shadow");
            EXPECT_EQ(shadow.text, Utils::GetColorText(colour));
            // A sum under 1.5 over three channels means that they average less than a half.
            EXPECT_LT(shadow.color.r + shadow.color.g + shadow.color.b, 1.5f);
        }
        // A missing picture becomes "(none)", so it shows up as a readable mismatch and not as a
        // read through a null pointer.
        const auto names = [](const std::vector<const platform::Sprite*>& sprites) {
            std::vector<std::string> out;
            for (const auto* sprite : sprites) out.push_back(sprite ? sprite->name : "(none)");
            return out;
        };
        EXPECT_EQ(names(manager().color1Sprites), c.firstPictures);
        EXPECT_EQ(names(manager().color2Sprites), c.secondPictures);
    }
}

TEST_F(ItemSorting, TheTwoColoursAlwaysDifferAndEachOfTheSevenComesUp) {
    std::vector<int> seen(kGameColorCount, 0);
    // Sixty fixed seeds give 120 tallies over seven colours, and the same ones on every run, so
    // the check below cannot pass one day and fail the next.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine().Rand().Seed(seed);
        Open(kScene);
        EXPECT_NE(manager().color1, manager().color2) << "seed " << seed;
        ++seen[static_cast<std::size_t>(manager().color1)];
        ++seen[static_cast<std::size_t>(manager().color2)];
    }
    EXPECT_TRUE(std::ranges::none_of(seen, [](int n) { return n == 0; }));
}

// ---- the objects

TEST_F(ItemSorting, SixObjectsComeHalfASecondApartAtTheirPlacesAlternatingFromTheSecondSlotsColour) {
    Open(kScene);
    StartPlaying();
    const Manager& game = manager();
    for (int i = 0; i < Manager::TOTAL_LEVELS; ++i) {
        StepSeconds(Manager::kSpawnInterval);
        // Checked after each interval, so both a late object and one that comes too early would be
        // seen.
        EXPECT_EQ(game.allColorObjs.size(), static_cast<std::size_t>(i + 1)) << "half a second each";
    }
    // Lets the sixth object finish popping in before places and pictures are read.
    StepSeconds(0.5);
    ASSERT_EQ(Objects().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "object " << i);
        const ColorObj& o = object(i);
        // Even places take the second slot's colour, odd ones the first's. The picture number is i
        // / 2, so objects 0 and 1 show the first picture of their colours, 2 and 3 the second, 4
        // and 5 the third.
        const bool second = i % 2 == 0;
        EXPECT_EQ(o.myColor, second ? game.color2 : game.color1);
        const auto& pictures = second ? game.color2Sprites : game.color1Sprites;
        EXPECT_EQ(o.Object().GetComponent<platform::SpriteRenderer>()->sprite,
                  pictures[static_cast<std::size_t>(i / 2)]);
        EXPECT_NEAR(Where(o).x, game.pos[static_cast<std::size_t>(i)][0], 1e-4f);
        EXPECT_NEAR(Where(o).y, game.pos[static_cast<std::size_t>(i)][1], 1e-4f);
    }
}

TEST_F(ItemSorting, ARightDropStaysWithItsAnswerAndAMatchedObjectTakesNoMorePresses) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    ColorObj& o = object(1);
    const int home = SlotOf(o);
    DragTo(o, SlotAt(home));
    EXPECT_TRUE(o._matched);
    EXPECT_EQ(SlotClips(home), std::vector<std::string>{"match"});
    // Only the last trigger is compared, since the object may have fired others while it came in.
    EXPECT_EQ(o.anim->TriggerLog().back(), "matched");
    EXPECT_TRUE(o.Object().GetComponentInChildren<platform::ParticleEffect>()->IsAlive());
    // With its trigger area off, the object cannot enter a slot again, which the second drag below
    // relies on.
    EXPECT_FALSE(o.Object().GetComponent<platform::TriggerArea>()->Enabled());
    EXPECT_EQ(manager().count, 1);
    EXPECT_FLOAT_EQ(manager()._progressValue, 1.0f / 6);
    // A second is ample for a glide to show: at 8 units a second a wrongly returned object would
    // have left the slot.
    StepSeconds(1);
    const Vec2 rest = Where(o);
    EXPECT_NEAR(rest.x, SlotAt(home).x, 1e-3f) << "it stays where it was dropped";

    // Dragging it again moves nothing and no slot judges it again.
    DragTo(o, SlotAt(1 - home));
    EXPECT_NEAR(Where(o).x, rest.x, 1e-4f);
    EXPECT_NEAR(Where(o).y, rest.y, 1e-4f);
    EXPECT_EQ(manager().count, 1);
    EXPECT_EQ(SlotClips(1 - home).size(), 0u);
}

TEST_F(ItemSorting, AWrongDropGlidesBackAtEightUnitsASecondUntilWithinATenthOfItsStart) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    ColorObj& o = object(0);
    const Vec2 start = Where(o);
    const int wrong = OtherSlotOf(o);
    DragTo(o, SlotAt(wrong));
    EXPECT_FALSE(o._matched);
    EXPECT_EQ(SlotClips(wrong), std::vector<std::string>{"wrong"});
    EXPECT_TRUE(o._moveBack());
    EXPECT_EQ(manager().count, 0);
    // Each frame a straight step of 8 × 1/60 toward the start.
    Vec2 before = Where(o);
    // One frame only, so the distance between the two positions is a single step: 8 / 60, about
    // 0.133 units.
    Step();
    Vec2 after = Where(o);
    EXPECT_NEAR((after - before).Length(), 8.0f / 60, 1e-3f);
    const Vec2 way = (start - before) * (1 / (start - before).Length());
    // Both vectors have length 1, so their difference has length 0 only when the step points
    // straight at the start.
    EXPECT_NEAR(((after - before) * (1 / (after - before).Length()) - way).Length(), 0, 1e-3f);
    // The time for the rest of the way at 8 units a second, with 0.1 s to spare. The glide ends
    // once it is within 0.1 of the start and does not snap onto it, hence the tolerance in the
    // check below.
    StepSeconds((start - after).Length() / 8 + 0.1);
    EXPECT_FALSE(o._moveBack());
    EXPECT_LE((Where(o) - start).Length(), 0.1f + 1e-4f);
    EXPECT_EQ(manager().count, 0);

    // A drop over no slot leaves it where it was dropped.
    DragTo(o, {0, -1});
    StepSeconds(0.5);
    EXPECT_NEAR(Where(o).x, 0, 1e-3f);
    EXPECT_NEAR(Where(o).y, -1, 1e-3f);
    EXPECT_FALSE(o._moveBack());
}

TEST_F(ItemSorting, ADragStaysStrictlyInsideThePlayBox) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    ColorObj& o = object(2);
    struct Row {
        Vec2 to;
        bool moves;
    };
    // The x limit lies between 7.7 and 7.8. In y, 3.19 is allowed and 3.2 itself is refused, so
    // the edge does not belong to the box. The negative rows check the opposite sides.
    const std::vector<Row> rows = {{{7.7f, 0}, true},  {{7.8f, 0}, false}, {{-7.9f, 1}, false},
                                   {{0, 3.19f}, true}, {{0, 3.2f}, false}, {{2, -3.25f}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.to.x << ", " << row.to.y);
        // Read anew for each row, because a row that moves leaves the object at its new place and
        // the next press must hit it there.
        const Vec2 from = Where(o);
        Send(InputEvent::Kind::PointerDown, from);
        Send(InputEvent::Kind::PointerMove, row.to);
        // Read before the release, so only the drag is measured and not what a drop might do.
        const Vec2 now = Where(o);
        Release(row.to);
        if (row.moves) {
            EXPECT_NEAR(now.x, row.to.x, 1e-2f);
            EXPECT_NEAR(now.y, row.to.y, 1e-2f);
        } else {
            // A move outside the box is refused whole, not cut to the edge: for (2, -3.25) the x
            // of 2 would be allowed, yet neither coordinate changes.
            EXPECT_NEAR(now.x, from.x, 1e-4f) << "held where it was";
            EXPECT_NEAR(now.y, from.y, 1e-4f);
        }
    }
}

// ---- the slots judge only what was just let go over them

TEST_F(ItemSorting, AWrongDropGlidingOutOfASlotDoesNotHideARightDropIntoIt) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    ColorObj& wrong = object(0);  // the second slot's colour
    ColorObj& right = object(1);  // the first slot's colour
    DragTo(wrong, SlotAt(0));
    ASSERT_TRUE(wrong._moveBack());
    // The right one goes in while the wrong one is still inside, and is held there until it has left.
    Carry(right, SlotAt(0));
    StepSeconds(0.6);
    // The wrong object's leaving must not clear the slot's record of the right one. If it did, the
    // release below would find nothing to judge.
    EXPECT_TRUE(slot(0).objectInside) << "the right one is still inside";
    Release(SlotAt(0));
    EXPECT_TRUE(right._matched);
    EXPECT_EQ(manager().count, 1);
    // Exactly one answer for each drop: the wrong object is not judged a second time when the
    // right one is let go.
    EXPECT_EQ(SlotClips(0), (std::vector<std::string>{"wrong", "match"}));
}

TEST_F(ItemSorting, AnObjectGlidingBackAcrossItsOwnSlotIsNotMatchedByATapElsewhere) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    ColorObj& o = object(1);  // the first (left) slot's colour
    // From a spot left of its own slot into the other slot: the glide home crosses its own slot.
    DragTo(o, {-7, 1.05f});
    DragTo(o, SlotAt(1));
    ASSERT_TRUE(o._moveBack());
    // The time the glide needs from the right slot to the left one. Stopping 0.05 s earlier leaves
    // the object about 0.4 units short of its own slot's centre, already inside it.
    const float crossing = (SlotAt(1).x - SlotAt(0).x) / 8;
    StepSeconds(crossing - 0.05);
    ASSERT_TRUE(slot(0).objectInside) << "it is passing over its own slot";
    TapAt({0, -4.2f});  // an unrelated tap on the floor
    // The tap's release came while the object was over its matching slot, but the object itself
    // was not what was let go, so it must not count as a drop.
    EXPECT_FALSE(o._matched);
    EXPECT_EQ(manager().count, 0);
    EXPECT_TRUE(o._moveBack()) << "still on its way home";
    StepSeconds(2);
    // Home is where the last drag began, (-7, 1.05), and not the place where the object first
    // appeared.
    EXPECT_LE((Where(o) - Vec2{-7, 1.05f}).Length(), 0.1f + 1e-4f);
    EXPECT_EQ(SlotClips(0).size(), 0u);
}

TEST_F(ItemSorting, AnObjectMatchedOnItsWayBackStopsWhereItIs) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    ColorObj& o = object(0);
    DragTo(o, SlotAt(OtherSlotOf(o)));
    // About 1.6 units into the glide, so the object is under way but not yet home.
    StepSeconds(0.2);
    ASSERT_TRUE(o._moveBack());
    // Called directly, without a slot, to show that Matched itself ends the glide. Otherwise the
    // object would be marked as sorted and still drift back to its start.
    o.Matched();
    const Vec2 stopped = Where(o);
    EXPECT_FALSE(o._moveBack());
    StepSeconds(1);
    EXPECT_NEAR((Where(o) - stopped).Length(), 0, 1e-4f);
}

// ---- the level

TEST_F(ItemSorting, EachSortedObjectIsASixthOfTheBarAndTheSixthCompletesTheLevelASecondLater) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    for (int i = 0; i < Manager::TOTAL_LEVELS; ++i) {
        // Matched objects stay in the manager's list, so object(i) keeps naming the same one
        // throughout the loop.
        ColorObj& o = object(i);
        DragTo(o, SlotAt(SlotOf(o)));
        EXPECT_EQ(manager().count, i + 1);
        EXPECT_FLOAT_EQ(manager()._progressValue, static_cast<float>(i + 1) / 6);
    }
    const auto& panel = Get<platform::Animator>("Level Complete Panel");
    // Counted before the wait, so only a new "show" is tested and earlier entries in the log do
    // not matter.
    const auto shows = std::ranges::count(panel.TriggerLog(), "show");
    // 0.9 s after the last drop the panel must still be waiting, and 0.2 s later, at 1.1 s, it
    // must have been shown exactly once.
    StepSeconds(0.9);
    EXPECT_EQ(std::ranges::count(panel.TriggerLog(), "show"), shows);
    StepSeconds(0.2);
    EXPECT_EQ(std::ranges::count(panel.TriggerLog(), "show"), shows + 1);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf()) << "no rounds, no praise overlay";
}

TEST_F(ItemSorting, PauseAndMenuHideTheObjectsAndResumeShowsThemAgainMatchedOnesToo) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    DragTo(object(0), SlotAt(SlotOf(object(0))));
    // A copy of the list, so the same six objects can be checked even after the manager has
    // changed its own.
    const auto held = manager().allColorObjs;
    Tap("HUD/Pause");
    for (const auto& o : held) EXPECT_FALSE(o->ActiveSelf());
    StepSeconds(0.5);
    Tap("Pause Panel/Resume");
    for (const auto& o : held) EXPECT_TRUE(o->ActiveSelf());
    StepSeconds(1.1);
    Tap("HUD/Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Menu");
    for (const auto& o : held) {
        // Leaving for the menu may already have destroyed some objects. Those count as hidden, and
        // only the ones still there are asked.
        if (o) {
            EXPECT_FALSE(o->ActiveSelf());
        }
    }
    Step(2);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
    // The time scale belongs to the engine and outlives the scene, so leaving from a pause has to
    // set it back to 1 or the menu would stand still.
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
}

TEST_F(ItemSorting, AConfirmedRestartEmptiesTheListAndNothingTouchesAnObjectAlreadyGone) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    // Leaves an entry in the list whose object is gone. The pause and the confirmed restart then
    // both have to get past it.
    engine().Destroy(manager().allColorObjs[2].Get());  // gone before the restart
    Step();
    Tap("HUD/Pause");
    StepSeconds(0.5);
    Tap("Pause Panel/Restart");
    StepSeconds(0.4);
    Tap("Confirm Dialog/Yes");
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kScene);
    Step();
    EXPECT_TRUE(manager().allColorObjs.empty()) << "a fresh scene";
    // Searches the whole engine and not just the manager's new list, so an old object that
    // survived the reload would be found. One frame in, with Start not yet tapped, none has been
    // spawned.
    EXPECT_EQ(
        std::ranges::count_if(engine().Objects(),
                              [](platform::SceneObject* object) { return object->GetComponent<ColorObj>(); }),
        0);
    EXPECT_EQ(engine().Time().TimeScale(), 1.0f);
}

TEST_F(ItemSorting, DestroyAllItemsForgetsEveryObjectAndSkipsThoseAlreadyGone) {
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    engine().Destroy(manager().allColorObjs[4].Get());
    Step();
    // Hide, show and destroy each walk the list with entry 4 already gone, and each must skip it.
    manager().DisableAllItmes();
    manager().EnableAllItems();
    manager().DestroyAllItems();
    EXPECT_TRUE(manager().allColorObjs.empty());
    manager().DestroyAllItems();  // the confirmed restart's second call
    Step();
    EXPECT_EQ(
        std::ranges::count_if(engine().Objects(),
                              [](platform::SceneObject* object) { return object->GetComponent<ColorObj>(); }),
        0);
}

TEST_F(ItemSorting, OnATabletTheRowIsDrawnTogetherSoEveryObjectIsWhollyOnScreen) {
    // Replaces the fixture's engine by one with a 4:3 screen and a tablet's model name. This has
    // to come before the scene opens, as everything after it runs on the new engine.
    MakeEngine({1440, 1080}, "iPad8,1");
    Open(kScene);
    StartPlaying();
    AwaitObjects();
    const float halfWidth = engine().MainCamera().HalfWidth();
    for (ColorObj* o : Objects()) {
        // The picture's full bounds are compared, not its centre, so an object half cut off at the
        // edge would fail.
        const auto bounds = o->Object().GetComponent<platform::SpriteRenderer>()->WorldBounds();
        EXPECT_GT(bounds.min.x, -halfWidth);
        EXPECT_LT(bounds.max.x, halfWidth);
    }
    // The first object's x of -6 is multiplied by the spread, which draws the row in towards the
    // middle.
    EXPECT_NEAR(Where(object(0)).x, -6 * Manager::kTabletSpread, 1e-4f);
}

}  // namespace

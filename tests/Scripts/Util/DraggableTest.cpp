// The drag piece through the real pointer path: the grab offset, the strict bounds that hold the last
// inside position (closed in on a screen narrower than 16:9 so the whole piece shows), the placed and
// paused locks, the hooks a game sets, and the glide home.
#include <cmath>
#include <functional>

#include "Util/Draggable.h"
#include "Util/DropTarget.h"
#include "game_fixture.h"
#include "platform/camera.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"

namespace {

using platform::InputEvent;
using platform::Vec2;
using platform::Vec3;

// 1280 pixels high: one pixel is exactly 1/128 unit, so whole-pixel pointer points are exact and a drag
// can land a piece exactly on an edge.
constexpr float kPixel = 1.0f / 128;
constexpr Vec2 kWide{2304, 1280};    // a little wider than 16:9: half-width 9
constexpr Vec2 kNarrow{1792, 1280};  // between 4:3 and 16:9, in the tablet layout: half-width 7
constexpr Vec2 k16by9{1920, 1080};   // half-width 8.89
constexpr Draggable::Bounds kLetterBox{{-7.8f, -3.2f}, {7.8f, 3.2f}};
constexpr Draggable::Bounds kWordBox{{-8.3f, -3.5f}, {8.3f, 4.8f}};

class DraggableTest : public game_testing::GameTest {
protected:
    // A pressable piece on a fresh engine of that screen, drawn `width` units wide (and 1 high).
    Draggable& MakePiece(Vec2 screen, Draggable::Bounds bounds, Vec3 at, float width = 1) {
        MakeEngine(screen, "");
        // A screen narrower than 16:9 stands for a tablet here: its 4:3 layout shows the narrower field (a
        // 16:9 layout would show all of its field between bars, and nothing would need closing in).
        if (screen.x / screen.y < platform::Camera::kWideAspect) {
            engine().MainCamera().SetLayoutAspect(platform::Camera::kTabletAspect);
        }
        picture_.width = static_cast<int>(width * picture_.pixelsPerUnit);
        picture_.height = static_cast<int>(picture_.pixelsPerUnit);
        platform::SceneObject& piece = engine().CreateObject("Piece");
        piece.SetPosition(at);
        piece.AddComponent<platform::SpriteRenderer>(&picture_);
        piece.AddComponent<platform::PressArea>(platform::AreaShape::Box({width, 1}));
        auto& drag = piece.AddComponent<Draggable>();
        drag.bounds = bounds;
        Step();
        return drag;
    }
    Vec3 Position() { return At("Piece").Position(); }

    void Send(InputEvent::Kind kind, Vec2 world) {
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
    void Press(Vec2 at) { Send(InputEvent::Kind::PointerDown, at); }
    void Move(Vec2 to) { Send(InputEvent::Kind::PointerMove, to); }
    void Release(Vec2 at) { Send(InputEvent::Kind::PointerUp, at); }

    // The nearest whole-pixel point at or below `p` on both axes (on the 1280-high screens).
    static Vec2 OnPixel(Vec2 p) {
        return {std::floor(p.x / kPixel) * kPixel, std::floor(p.y / kPixel) * kPixel};
    }

    platform::Sprite picture_;
};

TEST_F(DraggableTest, FollowsWithItsGrabOffsetOnlyStrictlyInsideTheBoundsOfThisScreen) {
    struct Case {
        const char* what;
        Vec2 screen;
        Draggable::Bounds bounds;
        float width;  // of the piece
        Vec3 start;
        Vec2 move;
        bool moves;
    };
    // Exact in float: a move of 1 from these lands on the edge.
    const float nearX = 7.8f - 1, nearY = 3.2f - 1, nearTop = 4.8f - 1;
    const Case cases[] = {
        {"to the right edge", kWide, kLetterBox, 1, {nearX, 0, 0}, {1, 0}, false},
        {"just inside it", kWide, kLetterBox, 1, {nearX, 0, 0}, {1 - kPixel, 0}, true},
        {"to the left edge", kWide, kLetterBox, 1, {-nearX, 0, 0}, {-1, 0}, false},
        {"just inside it", kWide, kLetterBox, 1, {-nearX, 0, 0}, {-1 + kPixel, 0}, true},
        {"to the top edge", kWide, kLetterBox, 1, {0, nearY, 0}, {0, 1}, false},
        {"just inside it", kWide, kLetterBox, 1, {0, nearY, 0}, {0, 1 - kPixel}, true},
        {"to the bottom edge", kWide, kLetterBox, 1, {0, -nearY, 0}, {0, -1}, false},
        {"just inside it", kWide, kLetterBox, 1, {0, -nearY, 0}, {0, -1 + kPixel}, true},
        {"far past a corner: no clamping", kWide, kLetterBox, 1, {nearX, nearY, 0}, {3, 3}, false},
        {"a box higher than it is low: its top", kWide, kWordBox, 1, {0, nearTop, 0}, {0, 1}, false},
        {"just below its top", kWide, kWordBox, 1, {0, nearTop, 0}, {0, 1 - kPixel}, true},
        {"its bottom", kWide, kWordBox, 1, {0, -2.5f, 0}, {0, -1}, false},
        // Half-width 7: a piece 1 wide keeps its centre strictly inside ±6.5.
        {"narrow: to the visible side", kNarrow, kLetterBox, 1, {5.5f, 0, 0}, {1, 0}, false},
        {"narrow: just inside it", kNarrow, kLetterBox, 1, {5.5f, 0, 0}, {1 - kPixel, 0}, true},
        {"narrow: the left side", kNarrow, kLetterBox, 1, {-5.5f, 0, 0}, {-1, 0}, false},
        {"narrow: a wider piece, a nearer side", kNarrow, kLetterBox, 3, {4.5f, 0, 0}, {1, 0}, false},
        {"narrow: top and bottom stay", kNarrow, kLetterBox, 1, {0, nearY, 0}, {0, 1 - kPixel}, true},
        {"narrow: a box inside the screen stays", kNarrow, {{-3, -3}, {3, 3}}, 1, {2, 0, 0}, {1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draggable& drag = MakePiece(c.screen, c.bounds, c.start, c.width);
        const Vec2 grip = OnPixel(c.start.XY()) + Vec2{0.25f, -0.25f};  // off the centre
        Press(grip);
        Move(grip + c.move);
        const Vec3 moved = c.start + Vec3{c.move.x, c.move.y, 0};
        EXPECT_EQ(Position(), c.moves ? moved : c.start);
        EXPECT_EQ(drag.Offset(), (c.start - Vec3{grip.x, grip.y, 0}));
        // Back inside, it follows again from where the finger is.
        Move(grip);
        EXPECT_EQ(Position(), c.start);
        Release(grip);
    }
}

TEST_F(DraggableTest, On16By9TheBoxHoldsAsItStandsEvenForAWidePiece) {
    // A piece 3.2 wide at 7.7 shows only partly, as the box allows on the screens it is laid out for.
    Draggable& drag = MakePiece(k16by9, kLetterBox, {7, 0, 0}, 3.2f);
    EXPECT_EQ(drag.BoundsOnScreen().max, kLetterBox.max);
    EXPECT_EQ(drag.BoundsOnScreen().min, kLetterBox.min);
    Press({7, 0});
    Move({7.7f, 0});
    EXPECT_NEAR(Position().x, 7.7f, 1e-4f);
    Move({7.9f, 0});
    EXPECT_NEAR(Position().x, 7.7f, 1e-4f);
}

TEST_F(DraggableTest, APlacedOrPausedPieceIgnoresTheFinger) {
    struct Case {
        const char* what;
        std::function<void(Draggable&)> beforePress, whileHeld;
        bool moves;
        int grabs, moveCalls, releases;
    };
    const auto none = [](Draggable&) {};
    const Case cases[] = {
        {"free", none, none, true, 1, 1, 1},
        {"placed", [](Draggable& d) { d.placed = true; }, none, false, 0, 0, 0},
        {"paused", [](Draggable& d) { d.paused = true; }, none, false, 0, 0, 0},
        {"placed while held", none, [](Draggable& d) { d.placed = true; }, false, 1, 0, 1},
        {"paused while held", none, [](Draggable& d) { d.paused = true; }, false, 1, 0, 1},
        {"pressed while paused, resumed while held", [](Draggable& d) { d.paused = true; },
         [](Draggable& d) { d.paused = false; }, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draggable& drag = MakePiece(kWide, kLetterBox, {0, 0, 0});
        int grabs = 0, moves = 0, releases = 0;
        drag.onGrab = [&] { ++grabs; };
        drag.onMove = [&] { ++moves; };
        drag.onRelease = [&] { ++releases; };
        c.beforePress(drag);
        Press({0, 0});
        c.whileHeld(drag);
        Move({1, 1});
        EXPECT_EQ(Position(), (c.moves ? Vec3{1, 1, 0} : Vec3{0, 0, 0}));
        Release({1, 1});
        EXPECT_EQ(grabs, c.grabs);
        EXPECT_EQ(moves, c.moveCalls);
        EXPECT_EQ(releases, c.releases);
        EXPECT_FALSE(drag.Held());
    }
}

TEST_F(DraggableTest, TheMoveHookRunsEveryDragFrameSoAGameCanSnapBeforeTheRelease) {
    // The jigsaw's rule: the snap test runs after every drag frame, moved or not, so a piece held
    // against the bounds still snaps when its last inside position is near its spot.
    Draggable& drag = MakePiece(kWide, kLetterBox, {5, 0, 0});
    platform::SceneObject& spot = engine().CreateObject("Spot");
    spot.SetPosition({7.5f, 0, 0});
    auto& target = spot.AddComponent<DropTarget>();
    target.distance = 0.5f;
    int tests = 0;
    drag.onMove = [&] {
        ++tests;
        if (!target.IsNear(Position())) return;
        drag.placed = true;
        At("Piece").SetPosition(target.SpotInWorld());
    };
    Press({5, 0});
    Move({6.5f, 0});  // 1 from the spot: no snap
    EXPECT_FALSE(drag.placed);
    Move({9, 0});  // past the box: held at 6.5
    EXPECT_EQ(Position(), (Vec3{6.5f, 0, 0}));
    Move({7.25f, 0});  // 0.25 from the spot, still held down
    EXPECT_TRUE(drag.placed);
    EXPECT_EQ(Position(), (Vec3{7.5f, 0, 0}));
    Move({0, 0});  // placed: no more moves, no more tests
    EXPECT_EQ(Position(), (Vec3{7.5f, 0, 0}));
    Release({0, 0});
    EXPECT_EQ(tests, 3);
}

TEST_F(DraggableTest, GlidesHomeInGameTimeAndStopsWithinTheGivenDistance) {
    // The colour sorting's wrong drop: 8 units a second back to the grab position until within 0.1,
    // without a final snap. At 60 frames a second a step is 8/60 ≈ 0.133.
    Draggable& drag = MakePiece(kWide, kLetterBox, {0, 0, 0});
    Press({0, 0});
    Move({2.4f, 1.8f});  // 3 from home
    Release({2.4f, 1.8f});
    const Vec3 dropped = Position();
    drag.GlideTo(drag.GrabPosition(), 8, 0.1f);

    engine().Time().SetTimeScale(0);  // paused: it stands still
    Step(30);
    EXPECT_EQ(Position(), dropped);
    engine().Time().SetTimeScale(1);

    StepSeconds(0.25);  // 2 units on
    EXPECT_NEAR((Position().XY() - Vec2{0, 0}).Length(), 1.0f, 0.01f);
    EXPECT_TRUE(drag.Gliding());
    StepSeconds(0.5);
    EXPECT_FALSE(drag.Gliding());
    const float left = Position().XY().Length();
    EXPECT_LE(left, 0.1f);
    EXPECT_GT(left, 0.0f);                                         // no snap onto home
    EXPECT_NEAR(Position().x / Position().y, 2.4f / 1.8f, 1e-3f);  // straight, never past it

    // A step longer than what is left lands on the point.
    drag.GlideTo({left + 0.05f, 0, 0}, 8, 0.01f);
    StepSeconds(0.5);
    EXPECT_EQ(Position(), (Vec3{left + 0.05f, 0, 0}));
}

TEST_F(DraggableTest, APressStopsTheGlideWhereThePieceIs) {
    Draggable& drag = MakePiece(kWide, kLetterBox, {4, 0, 0});
    drag.GlideTo({0, 0, 0}, 8, 0.1f);
    StepSeconds(0.25);
    const Vec3 caught = Position();
    ASSERT_LT(caught.x, 4.0f);
    Press(caught.XY());
    EXPECT_FALSE(drag.Gliding());
    EXPECT_EQ(drag.GrabPosition(), caught);
    Step(10);
    EXPECT_EQ(Position(), caught);
    Release(caught.XY());
}

TEST_F(DraggableTest, StopGlideHoldsThePieceWhereItIs) {
    Draggable& drag = MakePiece(kWide, kLetterBox, {4, 0, 0});
    drag.GlideTo({0, 0, 0}, 8, 0.1f);
    StepSeconds(0.25);
    drag.StopGlide();
    const Vec3 stopped = Position();
    EXPECT_FALSE(drag.Gliding());
    StepSeconds(0.5);
    EXPECT_EQ(Position(), stopped);
}

}  // namespace

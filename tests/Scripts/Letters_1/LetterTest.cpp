// The piece under the finger: it keeps the offset it was pressed at, moves only strictly inside the play
// box (a move that would reach the edge is dropped for that frame; on a narrow screen the box's sides
// close in so the whole piece shows), and ignores the finger while the level is paused or once it is
// matched.
#include <cmath>

#include "Util/Draggable.h"
#include "letter_matching_fixture.h"
#include "platform/input.h"

namespace LetterTest {

using letter_matching::LetterMatching;
using letter_matching::Level;
using platform::Vec2;
using platform::Vec3;

class PieceDrag : public LetterMatching {
protected:
    // On a screen 1280 pixels high one pixel is exactly 1/128 world unit, so pointer positions on
    // whole pixels are exact and a drag can land the piece exactly on the edge of the box. 2304 wide is
    // a little wider than 16:9, where the play box holds as it stands.
    static constexpr float kPixel = 1.0f / 128;

    void SetUp() override {
        MakeEngine({2304, 1280}, "");
        OpenVariant(Level::LETTERS);
        SettlePiece();
        slotObject().SetActive(false);  // no match on the way
    }

    // The nearest whole-pixel point at or below `p`, on every axis.
    static Vec2 OnPixel(Vec2 p) {
        return {std::floor(p.x / kPixel) * kPixel, std::floor(p.y / kPixel) * kPixel};
    }

    void Send(platform::InputEvent::Kind kind, Vec2 world) {
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
    // Presses on the piece, moves the pointer by `move`, and returns where the piece is then; the
    // pointer stays down until Release.
    Vec3 PressAndMove(Vec2 pressAt, Vec2 move) {
        Send(platform::InputEvent::Kind::PointerDown, pressAt);
        Send(platform::InputEvent::Kind::PointerMove, pressAt + move);
        return pieceObject().Position();
    }
    void Release(Vec2 at) { Send(platform::InputEvent::Kind::PointerUp, at); }
};

TEST_F(PieceDrag, KeepsTheOffsetItWasPressedAt) {
    pieceObject().SetPosition({1, 0.5f, 0});
    const Vec2 grip{1.5f, 0.25f};  // right of and below the piece's centre
    const Vec3 moved = PressAndMove(grip, {-2, 1});
    EXPECT_EQ(moved, (Vec3{-1, 1.5f, 0}));
    EXPECT_EQ(Get<Draggable>("Play Field/Letter").Offset(), (Vec3{-0.5f, 0.25f, 0}));
}

TEST_F(PieceDrag, AMoveThatWouldReachTheEdgeLeavesThePieceWhereItWas) {
    // A piece 1 from the edge: 6.8 is 7.8 − 1 exactly in float, so a move of 1 reaches 7.8 exactly.
    const float nearX = 7.8f - 1, nearY = 3.2f - 1;
    struct Case {
        Vec3 start;
        Vec2 move;
        bool moves;
    };
    const Case cases[] = {
        {{nearX, 0, 0}, {1, 0}, false},          // x = 7.8
        {{nearX, 0, 0}, {1 - kPixel, 0}, true},  // just inside
        {{-nearX, 0, 0}, {-1, 0}, false},        // x = −7.8
        {{-nearX, 0, 0}, {-1 + kPixel, 0}, true},
        {{0, nearY, 0}, {0, 1}, false},  // y = 3.2
        {{0, nearY, 0}, {0, 1 - kPixel}, true},
        {{0, -nearY, 0}, {0, -1}, false},  // y = −3.2
        {{0, -nearY, 0}, {0, -1 + kPixel}, true},
        {{nearX, nearY, 0}, {3, 3}, false},  // far past a corner: no clamping either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.start.x << ", " << c.start.y << " by " << c.move.x << ", " << c.move.y);
        pieceObject().SetPosition(c.start);
        const Vec2 grip = OnPixel(c.start.XY());
        const Vec3 at = PressAndMove(grip, c.move);
        if (c.moves) {
            EXPECT_EQ(at, (c.start + Vec3{c.move.x, c.move.y, 0}));
        } else {
            EXPECT_EQ(at, c.start);
        }
        // Back inside, the piece follows again from where the finger is.
        Send(platform::InputEvent::Kind::PointerMove, grip);
        EXPECT_EQ(pieceObject().Position(), c.start);
        Release(grip);
    }
}

TEST_F(PieceDrag, ShowsWhollyOnANarrowScreenAndKeepsTheBoxOn16By9) {
    // Held right of its centre and pulled past the right side in small steps: on 16:9 the centre stops
    // just inside 7.8; on a tablet (4:3, half-width 6.67) the piece's right edge stops at the screen's.
    struct Case {
        const char* what;
        Vec2 screen;
        const char* model;
        bool narrow;
    };
    const Case cases[] = {
        {"16:9", {1920, 1080}, "", false},
        {"tablet", {1440, 1080}, "iPad8,1", true},
    };
    constexpr float kStep = 0.05f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeEngine(c.screen, c.model);
        OpenVariant(Level::LETTERS);
        SettlePiece();
        slotObject().SetActive(false);
        pieceObject().SetPosition({0, 0, 0});
        Send(platform::InputEvent::Kind::PointerDown, {0.5f, 0});
        for (float x = 0.5f; x < 12; x += kStep) Send(platform::InputEvent::Kind::PointerMove, {x, 0});
        Release({12, 0});
        const float right = Get<platform::SpriteRenderer>("Play Field/Letter").WorldBounds().max.x;
        const float halfWidth = engine().MainCamera().HalfWidth();
        if (c.narrow) {
            EXPECT_LE(right, halfWidth);
            EXPECT_GT(right, halfWidth - 2 * kStep);
        } else {
            EXPECT_LT(pieceObject().Position().x, Letter::kBoundX);
            EXPECT_GT(pieceObject().Position().x, Letter::kBoundX - 2 * kStep);
            EXPECT_GT(right, halfWidth - 2 * kStep);  // the Part's box lets it reach the side
        }
    }
}

TEST_F(PieceDrag, IgnoresTheFingerWhilePausedAndOnceMatched) {
    pieceObject().SetPosition({0, 0, 0});
    piece().Pause();
    EXPECT_EQ(PressAndMove({0, 0}, {1, 1}), (Vec3{0, 0, 0}));
    Release({1, 1});
    piece().Resume();
    EXPECT_EQ(PressAndMove({0, 0}, {1, 1}), (Vec3{1, 1, 0}));
    Release({1, 1});

    slotObject().SetActive(true);
    PutPieceNearOutline({0.25f, 0.25f});
    ASSERT_TRUE(piece()._matched);
    const Vec3 snapped = pieceObject().Position();
    EXPECT_EQ(PressAndMove(snapped.XY(), {2, 0}), snapped);
    Release(snapped.XY() + Vec2{2, 0});
}

}  // namespace LetterTest

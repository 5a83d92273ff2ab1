// Trail: recording as the object moves, points expiring, clearing, and the strip's colours and widths.
#include "platform/trail.h"

#include <cmath>

#include "headless_fixture.h"
#include "platform/draw_list.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// Drives one Trail on an object that the tests move along the x axis, and checks the points it
// records and the strip it draws from them. MoveTo places the object and runs one frame, so each
// call gives the trail one chance to record a point. Drawn asks the trail for its commands
// directly, between frames. A frame lasts 1/60 s, so the tests reckon a point's age by counting
// frames.
class TrailTest : public HeadlessTest {
protected:
    // Stands before trail_, whose initialiser uses it: members are initialised in declaration
    // order.
    SceneObject& handle_ = engine().CreateObject("handle");
    Trail& trail_ = handle_.AddComponent<Trail>();

    // Moves the handle to `x` on the x axis and runs a frame.
    void MoveTo(float x) {
        // The position is set before the frame runs, so that frame's update already sees it.
        handle_.SetPosition({x, 0, 0});
        Step();
    }
    DrawList Drawn() const {
        DrawList list;
        trail_.AppendTo(list);
        return list;
    }
};

TEST_F(TrailTest, RecordsAPointEachTimeTheObjectHasMovedFarEnough) {
    trail_.minVertexDistance = 0.1f;
    Step();
    ASSERT_EQ(trail_.Points().size(), 1u);
    MoveTo(0.05f);
    EXPECT_EQ(trail_.Points().size(), 1u) << "closer than the minimum distance";
    // 0.2 away from the last recorded point at 0, so it is recorded; the second call stays in
    // place and adds nothing.
    MoveTo(0.2f);
    MoveTo(0.2f);
    ASSERT_EQ(trail_.Points().size(), 2u);
    EXPECT_EQ(trail_.Points()[1].position, (Vec2{0.2f, 0}));

    trail_.emitting = false;
    MoveTo(1);
    EXPECT_EQ(trail_.Points().size(), 2u) << "not emitting, nothing recorded";
}

TEST_F(TrailTest, PointsExpireAfterTheirLifetimeOldestFirst) {
    trail_.time = 0.5f;
    for (int i = 0; i < 10; ++i) MoveTo(0.2f * static_cast<float>(i));
    ASSERT_EQ(trail_.Points().size(), 10u);
    // The first point was recorded in frame 1 of 10 and is 9 frames old; 21 more make 30 frames,
    // or 0.5 s. The second is then 29 frames old and stays.
    Step(21);  // the first point is 0.5 s old
    ASSERT_EQ(trail_.Points().size(), 9u);
    EXPECT_FLOAT_EQ(trail_.Points().front().position.x, 0.2f);
    StepSeconds(0.5);
    ASSERT_EQ(trail_.Points().size(), 1u) << "a still object keeps only the point where it is";
    EXPECT_FLOAT_EQ(trail_.Points()[0].position.x, 1.8f);
    EXPECT_TRUE(Drawn().commands.empty()) << "one point is no line";
}

TEST_F(TrailTest, AForeverLineStaysUntilCleared) {
    trail_.time = Trail::kForever;
    for (int i = 0; i < 5; ++i) MoveTo(static_cast<float>(i));
    StepSeconds(10);
    EXPECT_EQ(trail_.Points().size(), 5u);
}

TEST_F(TrailTest, AgesStandStillAtTimeScaleZero) {
    trail_.time = 1;
    for (int i = 0; i < 5; ++i) MoveTo(static_cast<float>(i));
    engine().Time().SetTimeScale(0);
    // Five times the lifetime in unscaled seconds, so ageing by real time would drop the points.
    StepSeconds(5);
    EXPECT_EQ(trail_.Points().size(), 5u);
    engine().Time().SetTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(trail_.Points().size(), 1u);
}

TEST_F(TrailTest, MovingBackThenClearingLeavesNoLine) {
    trail_.time = Trail::kForever;
    for (int i = 0; i < 5; ++i) MoveTo(static_cast<float>(i));
    ASSERT_FALSE(Drawn().commands.empty());
    // Moved and cleared with no frame between, so a trail that still held the old points would
    // join x = 4 to x = 0.
    handle_.SetPosition({0, 0, 0});
    trail_.Clear();
    EXPECT_TRUE(trail_.Points().empty());
    EXPECT_TRUE(Drawn().commands.empty());
    Step();
    EXPECT_EQ(trail_.Points().size(), 1u);
    EXPECT_TRUE(Drawn().commands.empty()) << "no line joins the two places";

    // Gives the trail a second point, so that deactivating has a line to clear.
    MoveTo(2);
    handle_.SetActive(false);
    EXPECT_TRUE(trail_.Points().empty()) << "deactivating clears";
}

TEST_F(TrailTest, ColourAndWidthRunFromHeadToTailAlongTheStrip) {
    trail_.time = Trail::kForever;
    trail_.startColor = {1, 0, 0, 1};
    trail_.endColor = {0, 0, 1, 1};
    trail_.startWidth = 0.4f;
    trail_.endWidth = 0.2f;
    for (float x : {0.0f, 1.0f, 2.0f}) MoveTo(x);
    // Set after the points were recorded and without another frame, so the strip must take the
    // alpha when it is drawn.
    handle_.SetAlpha(0.5f);

    const DrawList list = Drawn();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& strip = list.commands[0];
    EXPECT_FALSE(strip.texture.sprite || strip.texture.image) << "plain colour";
    struct Along {
        float x;
        Color color;
        float halfWidth;
    };
    // Half widths: 0.4 / 2 = 0.2 at the head, (0.4 + 0.2) / 2 / 2 = 0.15 halfway, 0.2 / 2 = 0.1 at
    // the tail.
    const Along rows[] = {
        {2, {1, 0, 0, 0.5f}, 0.2f},         // head: start colour and width
        {1, {0.5f, 0, 0.5f, 0.5f}, 0.15f},  // halfway along
        {0, {0, 0, 1, 0.5f}, 0.1f},         // tail: end colour and width
    };
    for (const Along& row : rows) {
        SCOPED_TRACE(row.x);
        int seen = 0;
        for (const DrawVertex& v : strip.vertices) {
            if (std::abs(v.position.x - row.x) > 1e-4f) continue;
            ++seen;
            EXPECT_NEAR(v.color.r, row.color.r, 1e-4f);
            EXPECT_NEAR(v.color.b, row.color.b, 1e-4f);
            EXPECT_NEAR(v.color.a, row.color.a, 1e-4f) << "times the object's alpha";
            EXPECT_LE(std::abs(v.position.y), row.halfWidth + 1e-4f);
        }
        // Needs vertices at this x, or the checks above would pass without looking at one.
        EXPECT_GE(seen, 2);
    }
    for (const DrawVertex& v : strip.vertices) {
        if (v.position.x > 2) {
            EXPECT_LE((Vec2{v.position.x - 2, v.position.y}.Length()), 0.2f + 1e-4f) << "a round cap";
        }
    }
    // Writing i + 2 < size avoids the unsigned wrap that size - 2 would give on an empty list.
    for (std::size_t i = 0; i + 2 < strip.indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_LT(static_cast<std::size_t>(strip.indices[i + k]), strip.vertices.size());
        }
    }
}

}  // namespace
}  // namespace platform

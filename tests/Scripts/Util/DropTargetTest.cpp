// The snap test: strictly below the distance, on each axis or in a straight line, in world units or in
// the local units of the target's parent or of the target itself; and the spot a snapped piece goes to.
#include <optional>

#include "Util/DropTarget.h"
#include "game_fixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using Measure = DropTarget::Measure;
using Space = DropTarget::Space;

class DropTargetTest : public game_testing::GameTest {};

TEST_F(DropTargetTest, NearStrictlyBelowTheDistanceInTheChosenMeasureAndSpace) {
    // Values are exact in float so the edges are the edges. The target stands at (2, 1) scaled 0.5
    // under a board at (0, 0.25) scaled 2 (so its world scale is 1).
    struct Case {
        const char* what;
        Measure measure;
        Space space;
        std::optional<Vec2> spot;
        Vec2 piece;  // world point
        bool near;
    };
    const Case cases[] = {
        {"world, per axis: inside", Measure::PerAxis, Space::World, {}, {2.25f, 1.25f}, true},
        {"world, per axis: on the distance in x", Measure::PerAxis, Space::World, {}, {2.5f, 1}, false},
        {"world, per axis: on the distance in y", Measure::PerAxis, Space::World, {}, {2, 0.5f}, false},
        {"world, per axis: a corner inside both", Measure::PerAxis, Space::World, {}, {2.375f, 1.375f}, true},
        {"world, straight line: that corner is too far",
         Measure::Euclidean,
         Space::World,
         {},
         {2.375f, 1.375f},
         false},
        {"world, straight line: inside", Measure::Euclidean, Space::World, {}, {2.25f, 1.25f}, true},
        {"world, straight line: on the distance", Measure::Euclidean, Space::World, {}, {1.5f, 1}, false},
        {"world, a spot of its own", Measure::PerAxis, Space::World, Vec2{-3, 2}, {-3.25f, 2.25f}, true},
        // In its parent's units (the board's, scale 2): the target's local position (1, 0.375).
        {"parent: 0.375 world is 0.1875 board", Measure::PerAxis, Space::Parent, {}, {2.375f, 1}, true},
        {"parent: 1 world is 0.5 board", Measure::PerAxis, Space::Parent, {}, {3, 1}, false},
        {"parent: a spot on the board", Measure::PerAxis, Space::Parent, Vec2{-1, 0}, {-2.75f, 0.25f}, true},
        {"parent: beside that spot", Measure::PerAxis, Space::Parent, Vec2{-1, 0}, {-1, 0.25f}, false},
        // In its own units (world scale 1 here); spot (0, 0) is the target itself.
        {"own: at the target", Measure::PerAxis, Space::Own, {}, {2.375f, 1}, true},
        {"own: a spot beside it", Measure::PerAxis, Space::Own, Vec2{2, 0}, {4.25f, 1}, true},
    };
    platform::SceneObject& board = engine().CreateObject("Board");
    board.SetPosition({0, 0.25f, 0});
    board.SetLocalScale({2, 2, 1});
    platform::SceneObject& slot = engine().CreateObject("Slot", &board);
    slot.SetLocalPosition({1, 0.375f, 0});  // world (2, 1)
    slot.SetLocalScale({0.5f, 0.5f, 1});
    auto& target = slot.AddComponent<DropTarget>();
    target.distance = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target.measure = c.measure;
        target.space = c.space;
        target.spot = c.spot;
        EXPECT_EQ(target.IsNear({c.piece.x, c.piece.y, 0}), c.near);
    }
}

TEST_F(DropTargetTest, ALocalToleranceScalesWithItsSpace) {
    // The word game on a tablet: slots at half scale halve the world tolerance of 0.4 slot units.
    platform::SceneObject& slot = engine().CreateObject("Slot");
    slot.SetPosition({4, 0, 0});
    slot.SetLocalScale({0.5f, 0.5f, 1});
    auto& target = slot.AddComponent<DropTarget>();
    target.distance = 0.4f;
    target.space = Space::Own;
    EXPECT_TRUE(target.IsNear({4.15f, 0, 0}));   // 0.3 slot units
    EXPECT_FALSE(target.IsNear({4.25f, 0, 0}));  // 0.5 slot units, though 0.25 world
    EXPECT_EQ(target.Gap({4.25f, -0.125f, 0}), (Vec2{0.5f, 0.25f}));
}

TEST_F(DropTargetTest, TheSpotInTheWorldIsWhereASnappedPieceGoes) {
    struct Case {
        const char* what;
        Space space;
        std::optional<Vec2> spot;
        Vec3 world;
    };
    const Case cases[] = {
        {"world: the target itself", Space::World, {}, {2, 1, 0}},
        {"world: its own spot", Space::World, Vec2{-3, 2}, {-3, 2, 0}},
        {"parent: a spot on the board", Space::Parent, Vec2{-1, 0.5f}, {-2, 1.25f, 0}},
        {"own: a spot beside the target", Space::Own, Vec2{2, 0}, {3, 1, 0}},
    };
    platform::SceneObject& board = engine().CreateObject("Board");
    board.SetPosition({0, 0.25f, 0});
    board.SetLocalScale({2, 2, 1});
    platform::SceneObject& slot = engine().CreateObject("Slot", &board);
    slot.SetLocalPosition({1, 0.375f, 0});
    slot.SetLocalScale({0.25f, 0.25f, 1});  // world scale 0.5
    auto& target = slot.AddComponent<DropTarget>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target.space = c.space;
        target.spot = c.spot;
        EXPECT_EQ(target.SpotInWorld(), c.world);
        EXPECT_EQ(target.Gap(c.world), (Vec2{0, 0}));
    }
}

}  // namespace

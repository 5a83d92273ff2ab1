/*
 * Decides whether a piece is close enough by bringing its position and the spot into one
 * coordinate space and measuring there. Gap converts with ToSpace, IsNear applies the tolerance,
 * and SpotInWorld goes back through FromSpace. The two conversions must stay inverse to each
 * other, or a piece snapped to the spot would no longer measure as near it.
 */
#include "Util/DropTarget.h"

#include <cmath>

#include "platform/component_fields.h"
#include "platform/scene_object.h"

platform::Vec3 DropTarget::ToSpace(platform::Vec3 world) const {
    switch (space) {
        case Space::World:
            return world;
        case Space::Parent:
            return Object().Parent() ? Object().Parent()->InverseTransformPoint(world) : world;
        case Space::Own:
            return Object().InverseTransformPoint(world);
    }
    return world;
}

platform::Vec3 DropTarget::FromSpace(platform::Vec3 local) const {
    switch (space) {
        case Space::World:
            return local;
        case Space::Parent:
            return Object().Parent() ? Object().Parent()->TransformPoint(local) : local;
        case Space::Own:
            return Object().TransformPoint(local);
    }
    return local;
}

platform::Vec2 DropTarget::Spot() const {
    if (spot) return *spot;
    return ToSpace(Object().Position()).XY();
}

platform::Vec2 DropTarget::Gap(platform::Vec3 world) const {
    const platform::Vec2 d = ToSpace(world).XY() - Spot();
    return {std::abs(d.x), std::abs(d.y)};
}

bool DropTarget::IsNear(platform::Vec3 world) const {
    const platform::Vec2 gap = Gap(world);
    // Gaps of 0.8 and 0.8 with distance 1 are near per axis, but not in a straight line, where
    // they make about 1.13. A distance of 0 accepts nothing.
    return measure == Measure::PerAxis ? gap.x < distance && gap.y < distance : gap.Length() < distance;
}

platform::Vec3 DropTarget::SpotInWorld() const {
    const platform::Vec2 s = Spot();
    // z is 0 before the conversion, so in Parent or Own space the world z comes from that
    // transform.
    return FromSpace({s.x, s.y, 0});
}

void DropTarget::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("distance", distance);
    inspector.Field("measure", measure == Measure::PerAxis ? "per axis" : "euclidean");
    inspector.Field("space", space == Space::World ? "world" : space == Space::Parent ? "parent" : "own");
    inspector.Field("spot", Spot());
}

// The shape of a 2D area (press or trigger) in its object's local space, and its world-space form.
#pragma once

#include "math.h"

namespace platform {

class SceneObject;

struct AreaShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 offset{};        // centre, in the object's local units
    Vec2 size{1, 1};      // box width and height, local units
    float radius = 0.5f;  // circle radius, local units

    static AreaShape Box(Vec2 size, Vec2 offset = {}) { return {Kind::Box, offset, size, 0.5f}; }
    static AreaShape Circle(float radius, Vec2 offset = {}) { return {Kind::Circle, offset, {1, 1}, radius}; }
};

// An area placed in the world: a rotated box or a circle.
struct WorldArea {
    AreaShape::Kind kind = AreaShape::Kind::Box;
    Vec2 center{};
    Vec2 halfExtents{};             // box
    Vec2 axisX{1, 0}, axisY{0, 1};  // box: its local axes in the world
    float radius = 0;               // circle

    static WorldArea Box(Vec2 center, Vec2 halfExtents, float rotationDegrees = 0);
    static WorldArea Circle(Vec2 center, float radius);
    // The shape on `object` with the object's world position, scale and rotation applied.
    static WorldArea Of(const AreaShape& shape, const SceneObject& object);
    // True if `point` lies inside or on the edge.
    bool Contains(Vec2 point) const;
    // True if the two areas share any point (touching counts).
    bool Overlaps(const WorldArea& other) const;
    // A degenerate area (scale 0 on an axis) contains and overlaps nothing.
    bool IsEmpty() const;
    // Radius of a circle around the centre that holds the whole area.
    float BoundingRadius() const;
};

}  // namespace platform

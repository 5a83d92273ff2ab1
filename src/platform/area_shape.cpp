/*
 * Places box and circle shapes in the world and answers point and overlap questions about them.
 * WorldArea::Of applies an object's transform once, and the tests then work on that snapshot, so
 * it must be built again after the object moves. Box tests project onto the box's two axes, which
 * have to stay unit length and perpendicular. Empty areas are rejected before any geometry, and
 * comparisons include the edge.
 */
#include "area_shape.h"

#include <algorithm>
#include <cmath>

#include "scene_object.h"

namespace platform {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Point in the box's own frame (centre at the origin, unrotated).
Vec2 ToBoxFrame(const WorldArea& box, Vec2 point) {
    const Vec2 d = point - box.center;
    return {Dot(d, box.axisX), Dot(d, box.axisY)};
}

// Half-length of the box's projection onto the unit axis `axis`.
float ProjectedRadius(const WorldArea& box, Vec2 axis) {
    return box.halfExtents.x * std::fabs(Dot(box.axisX, axis)) +
           box.halfExtents.y * std::fabs(Dot(box.axisY, axis));
}

// Separating axis test: two rectangles are apart exactly when their projections are apart on one
// of their four side directions.
bool BoxesOverlap(const WorldArea& a, const WorldArea& b) {
    const Vec2 d = b.center - a.center;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        // The strict comparison lets boxes that just touch count as overlapping.
        if (std::fabs(Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    }
    return true;
}

bool CircleOverlapsBox(const WorldArea& circle, const WorldArea& box) {
    const Vec2 p = ToBoxFrame(box, circle.center);
    // Clamping gives the box point nearest the circle's centre. For half extents {2, 1} and a
    // centre at {3, 0} that is {2, 0}, so a radius of 1 just touches.
    const Vec2 closest{std::clamp(p.x, -box.halfExtents.x, box.halfExtents.x),
                       std::clamp(p.y, -box.halfExtents.y, box.halfExtents.y)};
    return (p - closest).Length() <= circle.radius;
}

}  // namespace

WorldArea WorldArea::Box(Vec2 center, Vec2 halfExtents, float rotationDegrees) {
    WorldArea area;
    area.center = center;
    area.halfExtents = halfExtents;
    if (rotationDegrees != 0) {
        area.axisX = RotateZ({1, 0}, rotationDegrees);
        area.axisY = RotateZ({0, 1}, rotationDegrees);
    }
    return area;
}

WorldArea WorldArea::Circle(Vec2 center, float radius) {
    WorldArea area;
    area.kind = AreaShape::Kind::Circle;
    area.center = center;
    area.radius = radius;
    return area;
}

WorldArea WorldArea::Of(const AreaShape& shape, const SceneObject& object) {
    const Vec3 scale = object.LossyScale();
    const Vec2 center = object.TransformPoint({shape.offset.x, shape.offset.y, 0}).XY();
    if (shape.kind == AreaShape::Kind::Circle) {
        // A circle stays a circle under uneven scale, taking the larger factor. Without this
        // check, scale {0, 2} would leave it a radius although the object is flat.
        const bool flat = scale.x == 0 || scale.y == 0;
        return Circle(center, flat ? 0 : shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    }
    // Mirroring makes a scale negative, hence the absolute values: size {2, 1} at scale {-3, 2}
    // gives half extents {3, 1}.
    return Box(center, {std::fabs(shape.size.x * scale.x) / 2, std::fabs(shape.size.y * scale.y) / 2},
               object.Rotation());
}

float WorldArea::BoundingRadius() const {
    return kind == AreaShape::Kind::Box ? halfExtents.Length() : radius;
}

bool WorldArea::IsEmpty() const {
    return kind == AreaShape::Kind::Box ? (halfExtents.x <= 0 || halfExtents.y <= 0) : radius <= 0;
}

bool WorldArea::Contains(Vec2 point) const {
    if (IsEmpty()) return false;
    if (kind == AreaShape::Kind::Circle) return (point - center).Length() <= radius;
    const Vec2 p = ToBoxFrame(*this, point);
    return std::fabs(p.x) <= halfExtents.x && std::fabs(p.y) <= halfExtents.y;
}

bool WorldArea::Overlaps(const WorldArea& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    // Cheap rejection by bounding circles; it never drops a real overlap, because each circle
    // holds its whole area.
    if ((center - other.center).Length() > BoundingRadius() + other.BoundingRadius()) return false;
    const bool circle = kind == AreaShape::Kind::Circle, otherCircle = other.kind == AreaShape::Kind::Circle;
    if (circle && otherCircle) return (center - other.center).Length() <= radius + other.radius;
    if (circle) return CircleOverlapsBox(*this, other);
    if (otherCircle) return CircleOverlapsBox(other, *this);
    return BoxesOverlap(*this, other);
}

}  // namespace platform

#include "area_shape.h"

#include <algorithm>
#include <cmath>

#include "scene_object.h"

namespace platform {

namespace {

struct Axes {
    Vec2 u, v;  // the box's local x and y axes in the world
};

Axes AxesOf(const WorldArea& box) { return {RotateZ({1, 0}, box.rotation), RotateZ({0, 1}, box.rotation)}; }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Point in the box's own frame (centre at the origin, unrotated).
Vec2 ToBoxFrame(const WorldArea& box, Vec2 point) {
    const Axes axes = AxesOf(box);
    const Vec2 d = point - box.center;
    return {Dot(d, axes.u), Dot(d, axes.v)};
}

// Half-length of the box's projection onto the unit axis `axis`.
float ProjectedRadius(const WorldArea& box, Vec2 axis) {
    const Axes axes = AxesOf(box);
    return box.halfExtents.x * std::fabs(Dot(axes.u, axis)) + box.halfExtents.y * std::fabs(Dot(axes.v, axis));
}

bool BoxesOverlap(const WorldArea& a, const WorldArea& b) {
    const Axes axesA = AxesOf(a), axesB = AxesOf(b);
    const Vec2 d = b.center - a.center;
    for (Vec2 axis : {axesA.u, axesA.v, axesB.u, axesB.v}) {
        if (std::fabs(Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    }
    return true;
}

bool CircleOverlapsBox(const WorldArea& circle, const WorldArea& box) {
    const Vec2 p = ToBoxFrame(box, circle.center);
    const Vec2 closest{std::clamp(p.x, -box.halfExtents.x, box.halfExtents.x),
                       std::clamp(p.y, -box.halfExtents.y, box.halfExtents.y)};
    return (p - closest).Length() <= circle.radius;
}

}  // namespace

WorldArea WorldArea::Of(const AreaShape& shape, const SceneObject& object) {
    const Vec3 scale = object.LossyScale();
    WorldArea area;
    area.kind = shape.kind;
    area.center = object.TransformPoint({shape.offset.x, shape.offset.y, 0}).XY();
    area.rotation = object.Rotation();
    area.halfExtents = {std::fabs(shape.size.x * scale.x) / 2, std::fabs(shape.size.y * scale.y) / 2};
    area.radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (shape.kind == AreaShape::Kind::Circle && (scale.x == 0 || scale.y == 0)) area.radius = 0;
    return area;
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
    const bool circle = kind == AreaShape::Kind::Circle, otherCircle = other.kind == AreaShape::Kind::Circle;
    if (circle && otherCircle) return (center - other.center).Length() <= radius + other.radius;
    if (circle) return CircleOverlapsBox(*this, other);
    if (otherCircle) return CircleOverlapsBox(other, *this);
    return BoxesOverlap(*this, other);
}

}  // namespace platform

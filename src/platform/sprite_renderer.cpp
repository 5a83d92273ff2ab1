/*
 * Turns a sprite and its object's transform into one textured quad. WorldCorners does the placing,
 * and both the drawing and the bounds are built on it, so the box always matches the quad that is
 * drawn. AppendTo adds four tinted vertices and two triangles to a draw command that may already
 * hold other quads of the same picture.
 */
#include "sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "component_fields.h"
#include "draw_list.h"
#include "scene_object.h"

namespace platform {

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    const SceneObject& object = Object();
    const Vec2 at = object.Position().XY();
    if (!sprite) return {at, at, at, at};
    const Vec2 size = sprite->SizeInUnits();
    const Vec3 scale = object.LossyScale();
    // A flip negates the scale, so the quad mirrors about the pivot and not about its middle. With
    // a width of 2, pivot 0.25 and scale 1, left and right are -0.5 and 1.5; flipped they are 0.5
    // and -1.5, so left may exceed right.
    const float sx = flipX ? -scale.x : scale.x, sy = flipY ? -scale.y : scale.y;
    const float left = -sprite->pivot.x * size.x * sx, right = (1 - sprite->pivot.x) * size.x * sx;
    const float bottom = -sprite->pivot.y * size.y * sy, top = (1 - sprite->pivot.y) * size.y * sy;
    // The same placement as the object's areas (area_shape.h): world scale, then world rotation.
    const float radians = object.Rotation() * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    auto place = [&](float x, float y) { return Vec2{at.x + x * c - y * s, at.y + x * s + y * c}; };
    return {place(left, bottom), place(right, bottom), place(right, top), place(left, top)};
}

WorldRect SpriteRenderer::WorldBounds() const {
    const auto corners = WorldCorners();
    // Starts from a real corner, not from zero, which would stretch the box to the world's origin.
    WorldRect bounds{corners[0], corners[0]};
    for (const Vec2 p : corners) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

void SpriteRenderer::AppendTo(DrawList& list) const {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
    const Color tint = color.Faded(Object().WorldAlpha());
    // Leaves before a command is asked for, so an invisible sprite adds nothing to the list.
    if (tint.a <= 0) return;
    const Vec3 scale = Object().LossyScale();
    if (scale.x == 0 || scale.y == 0) return;

    // Quads of one picture drawn one after another share a command: a field of balloons is one draw.
    DrawCommand& command = list.CommandFor({sprite, nullptr});
    // Indices count from the start of the shared command: with 8 vertices already there, this
    // quad's triangles are 8, 9, 10 and 8, 10, 11. It must be read before the new vertices are
    // pushed.
    const int base = static_cast<int>(command.vertices.size());
    static constexpr std::array<Vec2, 4> kUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};  // v runs down the picture
    const auto corners = WorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) command.vertices.push_back({corners[i], tint, kUv[i]});
    command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void SpriteRenderer::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("sprite", sprite ? sprite->resourcePath + "/" + sprite->name : std::string());
    inspector.Field("color", color);
    inspector.Field("sortingOrder", sortingOrder);
    inspector.Field("flipX", flipX);
    inspector.Field("flipY", flipY);
}

}  // namespace platform

// SpriteRenderer: draws its sprite in the world layer as one quad of the sprite's size in world units,
// placed by the sprite's pivot at the object's world position, scaled by its world scale and turned by
// its world rotation; tinted by `color`, whose alpha is multiplied by the object's world alpha.
#pragma once

#include <array>

#include "component.h"
#include "drawable.h"
#include "math.h"
#include "sprite.h"

namespace platform {

// An axis-aligned box in world units.
struct WorldRect {
    Vec2 min{}, max{};

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    // True if `point` lies inside or on the edge.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

class SpriteRenderer : public Component, public Drawable {
public:
    const Sprite* sprite = nullptr;     // the picture; null draws nothing
    Color color = kWhite;               // tint
    int sortingOrder = 0;               // higher draws over lower, whatever the z
    bool flipX = false, flipY = false;  // mirror the picture about the object's origin

    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* picture, Color tint = kWhite) : sprite(picture), color(tint) {}

    Layer DrawLayer() const override { return Layer::World; }
    int SortingOrder() const override { return sortingOrder; }
    // One quad, or nothing without a sprite, at alpha 0 or at scale 0.
    void AppendTo(DrawList& list) const override;

    // The quad's world corners: the picture's bottom-left, bottom-right, top-right and top-left (before
    // flipping). All at the object's position without a sprite.
    std::array<Vec2, 4> WorldCorners() const;
    // The world box around the quad (what the pointer can hit); empty at the object's position without a
    // sprite.
    WorldRect WorldBounds() const;

    // sprite ("resource path/name", "" without one), color, sortingOrder, flipX, flipY.
    void Inspect(Inspector& inspector) const override;
};

}  // namespace platform

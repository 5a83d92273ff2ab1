/*
 * Moves the piece either by pointer events while it is held or by a glide that Update advances
 * each frame. A taken press cancels the glide, and the release calls onRelease, where the owner
 * can judge the drop and call GlideTo. The owner sets placed and paused, which are read at each
 * press and drag.
 */
#include "Util/Draggable.h"

#include <algorithm>

#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

Draggable::Bounds Draggable::BoundsOnScreen() const {
    const float halfWidth = GetEngine().MainCamera().HalfWidth();
    if (halfWidth >= kWideHalfWidth - 1e-3f) return bounds;  // 16:9 in any pixel size, or wider
    const auto* renderer = Object().GetComponent<platform::SpriteRenderer>();
    // Without a renderer the half-width is 0, so only the piece's position is kept on the screen,
    // not its edges.
    const float halfPiece = renderer ? renderer->WorldBounds().Size().x / 2 : 0;
    const float side = halfWidth - halfPiece;
    Bounds narrowed = bounds;
    // The sides only ever tighten: with side 5, a left bound of -8 becomes -5, while one of -3
    // stays.
    narrowed.min.x = std::max(bounds.min.x, -side);
    narrowed.max.x = std::min(bounds.max.x, side);
    return narrowed;
}

void Draggable::GlideTo(platform::Vec3 target, float speed, float within) {
    glideTarget_ = target;
    glideSpeed_ = speed;
    glideWithin_ = within;
    gliding_ = true;
}

void Draggable::Update() {
    if (!gliding_) return;
    const platform::Vec3 at = Object().Position();
    const platform::Vec2 toTarget = glideTarget_.XY() - at.XY();
    const float distance = toTarget.Length();
    if (distance <= glideWithin_) {
        gliding_ = false;
        return;
    }
    const float step = glideSpeed_ * GetEngine().Time().DeltaTime();
    // A step that would overshoot lands exactly on the target: at distance 0.5, speed 10 and a 0.1
    // s frame the step is 1. The glide then ends in the next Update.
    const platform::Vec2 next = step >= distance ? glideTarget_.XY() : at.XY() + toTarget * (step / distance);
    Object().SetPosition({next.x, next.y, glideTarget_.z});
}

void Draggable::OnPointerDown(const platform::PointerEvent& pointer) {
    if (placed || paused) return;
    held_ = true;
    gliding_ = false;
    grabPosition_ = Object().Position();
    offset_ = grabPosition_ - pointer.world;
    if (onGrab) onGrab();
}

void Draggable::OnPointerDrag(const platform::PointerEvent& pointer) {
    // A pause in mid-drag leaves held_ set, so the drag goes on with the same offset if the pause
    // ends before the release.
    if (!held_ || placed || paused) return;
    const platform::Vec3 next = pointer.world + offset_;
    if (BoundsOnScreen().StrictlyContains(next.XY())) Object().SetPosition(next);
    if (onMove) onMove();
}

void Draggable::OnPointerUp(const platform::PointerEvent&) {
    // placed and paused are not tested here, so a piece placed or paused while held is still let
    // go and its owner told.
    if (!held_) return;
    held_ = false;
    if (onRelease) onRelease();
}

void Draggable::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("offset", offset_);
    inspector.Field("placed", placed);
    inspector.Field("paused", paused);
    inspector.Field("held", held_);
    inspector.Field("gliding", gliding_);
}

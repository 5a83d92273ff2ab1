/*
 * Ties a sortable object to its Draggable: Init sets the drag limits and hooks the release, which
 * is kept as a frame number. A slot polls ReleasedThisFrame and then calls Matched to fix the
 * object in place or UnMatched to send it back. Init has to run first, since both outcomes use the
 * drag_ it looks up.
 */
#include "Color_3/ColorObj.h"

#include "Util/Draggable.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"
#include "platform/trigger_area.h"

void ColorObj::Init(GameColor color, const platform::Sprite* sprite) {
    myColor = color;
    anim = Object().GetComponent<platform::Animator>();
    Object().GetComponent<platform::SpriteRenderer>()->sprite = sprite;
    drag_ = Object().GetComponent<Draggable>();
    drag_->bounds = {{-kBoundX, -kBoundY}, {kBoundX, kBoundY}};
    drag_->onRelease = [this] { releasedFrame_ = GetEngine().Time().FrameCount(); };
}

platform::Vec3 ColorObj::offset() const {
    return drag_ ? drag_->Offset() : platform::Vec3{};
}

// Before Init there is no drag, so the current position stands in for the start.
platform::Vec3 ColorObj::startPos() const {
    return drag_ ? drag_->GrabPosition() : Object().Position();
}

bool ColorObj::_moveBack() const {
    return drag_ && drag_->Gliding();
}

bool ColorObj::ReleasedThisFrame() const {
    // Zero means no release yet, so frame 0 cannot count as one.
    return releasedFrame_ != 0 && releasedFrame_ == GetEngine().Time().FrameCount();
}

void ColorObj::Matched() {
    _matched = true;
    // Marks the drag as placed and ends a running glide, so the object rests where it was dropped.
    drag_->placed = true;
    drag_->StopGlide();
    Object().GetComponent<platform::TriggerArea>()->SetEnabled(false);
    if (auto* burst = Object().GetComponentInChildren<platform::ParticleEffect>()) burst->Play();
    anim->SetTrigger("matched");
}

void ColorObj::UnMatched() {
    drag_->GlideTo(startPos(), speed, kHomeWithin);
}

void ColorObj::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("myColor", myColor);
    inspector.Field("offset", offset());
    inspector.Field("startPos", startPos());
    inspector.Field("_matched", _matched);
    inspector.Field("_moveBack", _moveBack());
    inspector.Field("speed", speed);
}

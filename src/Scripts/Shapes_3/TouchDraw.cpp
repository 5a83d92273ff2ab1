/*
 * Turns presses and drags on a shape's handle into a drawn line. Init connects the Draggable to
 * the owning MatchObject, so a grab calls Selected there; the shape calls back with UnMatchedReset
 * or SetMatched once the line has ended.
 */
#include "Shapes_3/TouchDraw.h"

#include "Shapes_3/MatchObject.h"
#include "Util/Draggable.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/scene_object.h"
#include "platform/trail.h"

MatchObject* TouchDraw::Shape() const {
    return parentObject ? parentObject->GetComponent<MatchObject>() : nullptr;
}

void TouchDraw::Init() {
    initialPos = Object().Position();
    trail = Object().GetComponent<platform::Trail>();
    if (MatchObject* shape = Shape()) {
        trail->startColor = trail->endColor = Utils::GetShapeColor(shape->shape);
    }
    drag_ = Object().GetComponent<Draggable>();
    drag_->bounds = {{kMinX, kMinY}, {kMaxX, kMaxY}};
    // matched and touchEnabled are kept here as well as in the Draggable, so a value set while
    // drag_ was still null takes effect now.
    drag_->placed = matched;
    drag_->paused = !touchEnabled;
    drag_->onGrab = [this] {
        if (MatchObject* shape = Shape()) shape->Selected();
    };
}

void TouchDraw::UnMatchedReset() {
    // The handle moves before the trail is cleared; the other way round, the jump back could leave
    // a line of its own.
    Object().SetPosition(initialPos);
    trail->Clear();
}

platform::Vec3 TouchDraw::offset() const {
    return drag_ ? drag_->Offset() : platform::Vec3{};
}

void TouchDraw::SetMatched() {
    matched = true;
    if (drag_) drag_->placed = true;
}

void TouchDraw::SetTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (drag_) drag_->paused = !enabled;
}

void TouchDraw::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("parentObject", parentObject);
    inspector.Field("initialPos", initialPos);
    inspector.Field("offset", offset());
    inspector.Field("matched", matched);
    inspector.Field("touchEnabled", touchEnabled);
}

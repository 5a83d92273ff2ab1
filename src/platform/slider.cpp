/*
 * Keeps a value from 0 to 1 and shows it through the anchors of a fill and a handle. Pointer
 * presses and drags are turned into a position along the track and go through SetValue, which
 * clamps, lays out and then tells the listeners. Code that must not set off the listeners enters
 * one step lower, at SetValueWithoutNotify.
 */
#include "slider.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "component_fields.h"
#include "scene_object.h"

namespace platform {

namespace {

bool Contains(const RectTransform* rect, Vec2 world) {
    return rect && rect->Object().ActiveInHierarchy() && rect->ContainsWorldPoint(world);
}

}  // namespace

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    ShowValue();
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a slider already at 1 calls nobody.
    if (value_ == before) return;
    const auto listeners = listeners_;  // a listener may change the list
    for (const auto& listener : listeners) {
        // The value is read afresh for each call: if a listener sets the slider again, the
        // listeners after it get the newer value.
        if (listener) listener(value_);
    }
}

void Slider::SetFill(RectTransform* fill) {
    fill_ = fill;
    ShowValue();
}

void Slider::SetHandle(RectTransform* handle) {
    handle_ = handle;
    ShowValue();
}

void Slider::ShowValue() {
    if (RectTransform* fill = fill_.Get()) fill->SetAnchors({0, 0}, {value_, 1});
    if (RectTransform* handle = handle_.Get()) handle->SetAnchors({value_, 0}, {value_, 1});
}

float Slider::ValueAt(Vec2 world) const {
    const RectTransform* track = nullptr;
    for (const RectTransform* shown : {fill_.Get(), handle_.Get()}) {
        // The first of fill and handle that has a parent decides the track; the other is then
        // skipped.
        if (track || !shown || !shown->Object().Parent()) continue;
        track = shown->Object().Parent()->GetComponent<RectTransform>();
    }
    if (!track) track = Object().GetComponent<RectTransform>();
    if (!track) return value_;
    const CanvasRect rect = track->LocalRect();
    const float width = rect.Size().x;
    if (width <= 0) return value_;
    // Measured in the track's own space, so its place, scale and turn are already accounted for.
    const float x = track->Object().InverseTransformPoint({world.x, world.y, 0}).x;
    // Not clamped here: with a left edge at -100 and a width of 200, x = 50 gives 0.75 and x = 150
    // gives 1.25, which SetValue brings down to 1.
    return (x - rect.min.x) / width;
}

bool Slider::TakesPressAt(Vec2 world) const {
    if (!takesPresses) return false;
    return Contains(Object().GetComponent<RectTransform>(), world) || Contains(handle_.Get(), world);
}

void Slider::OnUiPress(const PointerEvent& pointer) {
    // Set even when not interactable, so a slider made interactable during a press follows the
    // drag from then on.
    held_ = true;
    if (interactable) SetValue(ValueAt(pointer.world.XY()));
}

void Slider::OnUiDrag(const PointerEvent& pointer) {
    if (held_ && interactable) SetValue(ValueAt(pointer.world.XY()));
}

void Slider::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("value", value_);
    inspector.Field("interactable", interactable);
    inspector.Field("takesPresses", takesPresses);
}

}  // namespace platform

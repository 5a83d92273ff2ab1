/*
 * Turns presses, drags and releases into clicks and picks the tint for the current state.
 * OnUiPress sets the held state, OnUiDrag updates heldOver_ through TakesPressAt, and OnUiRelease
 * clears both before it calls Click, which runs the sound and then the listeners.
 */
#include "button.h"

#include "component_fields.h"
#include "rect_transform.h"
#include "scene_object.h"

namespace platform {

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    if (clickSound) clickSound();
    // A listener may add or remove listeners, or destroy this button; the click still reaches exactly
    // the listeners it had when it fired.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
    return true;
}

Color Button::StateTint() const {
    if (!interactable) return kDisabledTint;
    return held_ && heldOver_ ? kPressedTint : kNormalTint;
}

bool Button::TakesPressAt(Vec2 world) const {
    const auto* rect = Object().GetComponent<RectTransform>();
    // Without a RectTransform the button has no hit area and takes no press.
    return rect && rect->ContainsWorldPoint(world);
}

void Button::OnUiPress(const PointerEvent&) {
    held_ = heldOver_ = true;
}

void Button::OnUiDrag(const PointerEvent& pointer) {
    if (held_) heldOver_ = TakesPressAt(pointer.world.XY());
}

void Button::OnUiRelease(const PointerEvent&, bool over) {
    // The state is cleared before Click because a listener may destroy this button, so no member
    // may be touched after that call.
    const bool wasHeld = held_;
    held_ = heldOver_ = false;
    if (wasHeld && over) Click();
}

void Button::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("interactable", interactable);
    inspector.Field("listeners", static_cast<int>(listeners_.size()));
    inspector.Field("held", held_);
}

}  // namespace platform

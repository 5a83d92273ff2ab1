// Slider: a value from 0 to 1 shown left to right by a fill and an optional handle, two elements the
// slider refers to (usually its descendants). The fill is stretched from the left of its parent rect to
// the value (its anchors become (0, 0)–(value, 1)); the handle's anchors become (value, 0)–(value, 1),
// so it sits on the value with its own width. Both are laid out again whenever the value changes.
//
// Frame contract (the pointer step, 5): a press on the slider's rect or its handle's rect is taken
// whether interactable or not (nothing below gets it), unless the slider is a display that takes no
// presses (`takesPresses` false: a progress bar), when the press goes to what lies below. While interactable,
// the press and every drag frame set the value from the pointer's x along the track (the fill's parent rect,
// else the handle's, else the slider's own); a slider that is not interactable keeps its value (a progress
// bar set by code).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "component.h"
#include "frame_hooks.h"
#include "math.h"
#include "rect_transform.h"
#include "ref.h"

namespace platform {

class Slider : public Component, public UiPressTarget {
public:
    bool interactable = true;  // false: the pointer cannot change the value
    bool takesPresses = true;  // false: a display only; presses pass through to what lies below

    float Value() const { return value_; }
    // Clamps to 0..1 (NaN counts as 0), lays out the fill and handle, and calls the value-changed
    // listeners if the value changed.
    void SetValue(float value);
    // The same without calling the listeners.
    void SetValueWithoutNotify(float value);

    // The elements that show the value; either may be null.
    void SetFill(RectTransform* fill);
    void SetHandle(RectTransform* handle);
    RectTransform* Fill() const { return fill_.Get(); }
    RectTransform* Handle() const { return handle_.Get(); }

    // Adds a call made with the new value whenever it changes, after the ones added before.
    void AddValueChangedListener(std::function<void(float)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllValueChangedListeners() { listeners_.clear(); }

    bool TakesPressAt(Vec2 world) const override;
    void OnUiPress(const PointerEvent& pointer) override;
    void OnUiDrag(const PointerEvent& pointer) override;
    void OnUiRelease(const PointerEvent&, bool) override { held_ = false; }

    // value, interactable, takesPresses.
    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override { ShowValue(); }
    void OnDisable() override { held_ = false; }

private:
    void ShowValue();
    // The value under a play-field point, from the track's rect.
    float ValueAt(Vec2 world) const;

    float value_ = 0;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    std::vector<std::function<void(float)>> listeners_;
    bool held_ = false;
};

}  // namespace platform

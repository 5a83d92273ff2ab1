// Button: fires its click listeners when tapped. Its look is the Image on its object, tinted by the
// button's state (StateTint); its hit area is its RectTransform's rect in world units.
//
// Frame contract (the pointer step, 5; press_area.h decides who gets a press):
//   pointer goes down over it            -> held; the pressed look shows while the pointer is over it
//   pointer moves while held              -> the pressed look follows whether the pointer is over it
//   pointer goes up over it               -> held ends; a click if it is interactable, active and enabled
//                                            then: the click sound, then every listener in order
//   pointer goes up anywhere else         -> held ends, no click
//   pressed elsewhere, released over it   -> nothing: it was never held
//   deactivated or disabled while held    -> held ends, no click
// A button takes presses whether interactable or not: it always keeps them from what lies below.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "component.h"
#include "frame_hooks.h"
#include "math.h"

namespace platform {

class Button : public Component, public UiPressTarget {
public:
    static constexpr Color kNormalTint = kWhite;
    static constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable = true;          // false: presses are taken but never click; the image is greyed
    bool staysDisabled = false;        // greyed on purpose for good, so checks for stuck buttons skip it
    std::function<void()> clickSound;  // called on every click before the listeners; content sets it

    // Adds a call made on every click, after the ones added before.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Clicks as a tap does: only if interactable, active and enabled. True if it clicked.
    bool Click();
    // True while a press on this button is held.
    bool IsHeld() const { return held_; }
    // True while a press on this button is held with the pointer over it.
    bool IsHeldOver() const { return held_ && heldOver_; }
    // The tint the state puts on the image of this object: normal, pressed (held over) or disabled.
    Color StateTint() const;

    bool TakesPressAt(Vec2 world) const override;
    void OnUiPress(const PointerEvent& pointer) override;
    void OnUiDrag(const PointerEvent& pointer) override;
    void OnUiRelease(const PointerEvent& pointer, bool over) override;

    // interactable, listeners (count), held.
    void Inspect(Inspector& inspector) const override;

protected:
    void OnDisable() override { held_ = heldOver_ = false; }

private:
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
    bool heldOver_ = false;
};

}  // namespace platform

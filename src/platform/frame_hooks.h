// Interfaces through which platform components join the frame: effects that advance in the frame's
// effects step, and UI elements that take presses. Game components never implement these.
#pragma once

#include "math.h"
#include "pointer_event.h"

namespace platform {

// Advanced once per frame in the effects step (animators, clip animations, particles, trails, audio).
class FrameAdvancing {
public:
    virtual ~FrameAdvancing() = default;
    // Called while the component is active and enabled.
    virtual void AdvanceFrame() = 0;
};

// A UI element the pointer step offers presses to before the world. Among the elements that take a
// press at a point, the one drawn last (depth first through the hierarchy, later siblings on top) wins.
class UiPressTarget {
public:
    virtual ~UiPressTarget() = default;
    // True if a press at the play-field point `world` lands on this element (it blocks the world).
    virtual bool TakesPressAt(Vec2 world) const = 0;
    // The press landed here (the same pointer position world objects get, pointer_event.h).
    virtual void OnUiPress(const PointerEvent& pointer) = 0;
    // Every later frame while the pointer stays down.
    virtual void OnUiDrag(const PointerEvent& pointer) { (void)pointer; }
    // The pointer went up; `over` tells whether it was released over this element.
    virtual void OnUiRelease(const PointerEvent& pointer, bool over) = 0;
};

}  // namespace platform

// Interfaces through which platform components join the frame: effects that advance in the frame's
// effects step, and UI elements that take presses. Game components never implement these.
#pragma once

#include "math.h"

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
    // The press landed here.
    virtual void OnUiPress(Vec2 world) = 0;
    // Every later frame while the pointer stays down.
    virtual void OnUiDrag(Vec2 world) { (void)world; }
    // The pointer went up; `over` tells whether it was released over this element.
    virtual void OnUiRelease(Vec2 world, bool over) = 0;
};

}  // namespace platform

// This frame's pointer (mouse or first touch) and keys, made from the backend's events in the input step.
#pragma once

#include <vector>

#include "math.h"

namespace platform {

// What the backend saw since the previous frame.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, BackKey, Quit };
    Kind kind = Kind::PointerMove;
    Vec2 screen{};  // pixels, origin top-left, y down (pointer events)
};

class Input {
public:
    // Pointer position in screen pixels (origin top-left).
    Vec2 PointerScreenPosition() const { return position_; }
    // The pointer is held down at the end of this frame.
    bool PointerDown() const { return down_; }
    // The pointer went down during this frame.
    bool PointerWentDown() const { return wentDown_; }
    // The pointer went up during this frame.
    bool PointerWentUp() const { return wentUp_; }
    // The back key (Escape) went down during this frame.
    bool BackKeyWentDown() const { return back_; }
    // The window asked to close during this frame.
    bool QuitRequested() const { return quit_; }

    // Turns the frame's events into this frame's state. Engine only.
    void BeginFrame(const std::vector<InputEvent>& events);

private:
    Vec2 position_{};
    bool down_ = false, wentDown_ = false, wentUp_ = false, back_ = false, quit_ = false;
};

}  // namespace platform

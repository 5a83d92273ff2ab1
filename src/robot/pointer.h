// Pointer: acts on the game only through its input path, as a finger would: presses, moves and
// releases at play-field points, one frame at a time, and the back key.
#pragma once

#include <functional>

#include "platform/input.h"
#include "platform/math.h"

namespace platform {
class Engine;
}

namespace robot {

class Pointer {
public:
    // `step` runs one frame (and, in a window, waits for the next frame time).
    Pointer(platform::Engine& engine, std::function<void()> step) : engine_(engine), step_(std::move(step)) {}

    // Press this frame, release the next.
    void Tap(platform::Vec2 world);
    // The three parts of a drag, one frame each.
    void Press(platform::Vec2 world);
    void MoveTo(platform::Vec2 world);
    void Release(platform::Vec2 world);
    // Press at `from`, move to `to` over `frames` frames, release there.
    void Drag(platform::Vec2 from, platform::Vec2 to, int frames);
    void Back();
    // Lets `frames` frames pass.
    void Wait(int frames);
    // Lets `seconds` of real time pass.
    void WaitSeconds(double seconds);

private:
    void Send(platform::InputEvent::Kind kind, platform::Vec2 world);

    platform::Engine& engine_;
    std::function<void()> step_;
};

}  // namespace robot

/*
 * Turns finger gestures at world points into queued engine input. Each event is followed by one
 * call of `step_`, so a press, its moves and its release fall in separate frames. The waits run
 * the same callback without sending anything.
 */
#include "robot/pointer.h"

#include <algorithm>

#include "platform/engine.h"

namespace robot {

using platform::InputEvent;
using platform::Vec2;

void Pointer::Send(InputEvent::Kind kind, Vec2 world) {
    engine_.QueueInput({kind, engine_.MainCamera().WorldToScreen({world.x, world.y, 0})});
}

void Pointer::Tap(Vec2 world) {
    Send(InputEvent::Kind::PointerDown, world);
    step_();
    Send(InputEvent::Kind::PointerUp, world);
    step_();
}

void Pointer::Press(Vec2 world) {
    Send(InputEvent::Kind::PointerDown, world);
    step_();
}

void Pointer::MoveTo(Vec2 world) {
    Send(InputEvent::Kind::PointerMove, world);
    step_();
}

void Pointer::Release(Vec2 world) {
    Send(InputEvent::Kind::PointerUp, world);
    step_();
}

// At least one move is sent, and the last reaches `to` before the release. With `frames` 4 the
// moves stand at 0.25, 0.5, 0.75 and 1 of the way, six steps in all.
void Pointer::Drag(Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    Send(InputEvent::Kind::PointerDown, from);
    step_();
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Send(InputEvent::Kind::PointerMove, from + (to - from) * t);
        step_();
    }
    Send(InputEvent::Kind::PointerUp, to);
    step_();
}

void Pointer::Back() {
    engine_.QueueInput({InputEvent::Kind::BackKey, {}});
    step_();
}

void Pointer::Wait(int frames) {
    for (int i = 0; i < frames; ++i) step_();
}

// A quit request ends the wait early.
void Pointer::WaitSeconds(double seconds) {
    const double end = engine_.Time().RealTime() + seconds;
    while (engine_.Time().RealTime() < end && !engine_.QuitRequested()) step_();
}

}  // namespace robot

/*
 * Folds a frame's events, in order, into one pointer state. The went-down, went-up, back and quit
 * flags start afresh on each call, while the position and the held state carry over.
 */
#include "input.h"

namespace platform {

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    wentDown_ = wentUp_ = back_ = quit_ = false;
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                position_ = e.screen;
                // Only a change from up counts; a press and release in one batch leave both flags
                // set and the pointer up.
                if (!down_) wentDown_ = true;
                down_ = true;
                break;
            case InputEvent::Kind::PointerMove:
                position_ = e.screen;
                break;
            case InputEvent::Kind::PointerUp:
                position_ = e.screen;
                if (down_) wentUp_ = true;
                down_ = false;
                break;
            case InputEvent::Kind::BackKey:
                back_ = true;
                break;
            case InputEvent::Kind::Quit:
                quit_ = true;
                break;
        }
    }
}

}  // namespace platform

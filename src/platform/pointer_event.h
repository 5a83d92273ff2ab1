// PointerEvent: where the pointer is when a press, a drag or a release is delivered.
#pragma once

#include "math.h"

namespace platform {

struct PointerEvent {
    Vec3 world{};   // the play-field point under the pointer (z 0), through the main camera
    Vec2 screen{};  // pixels, origin top-left, y down
};

}  // namespace platform

// HintMove: one right next move in a level, as the hint hand shows it and the robot makes it — a tap at
// `from`, or a drag from `from` to `to`, in world units (where a finger would press, as the robot's
// pointer takes it).
#pragma once

#include <string>

#include "platform/math.h"

struct HintMove {
    enum class Kind { Tap, Drag };

    Kind kind = Kind::Tap;
    platform::Vec2 from;
    platform::Vec2 to;   // the drag's end; equal to `from` for a tap
    std::string target;  // what the move points at, as the dump names it (an address such as "Letter#0")
};

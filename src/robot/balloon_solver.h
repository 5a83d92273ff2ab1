// The robot's way with the balloon games ("Balloon Pop", "Letter Balloons", "Find Shapes", "Bubble Pop"):
// it waits until a balloon it would be right to tap is out where a finger reaches it and done appearing,
// now and then taps a wrong one (another colour, another item or a blank) first, then pops the right one,
// until the level-complete panel shows.
#pragma once

#include <memory>

#include "robot/solver.h"

namespace robot {

// `rightTimeout` is how many real seconds a right balloon may take to come up (a round's spawning and the
// praise before it, or a bubble cycle).
std::unique_ptr<Solver> MakeBalloonSolver(double rightTimeout);

}  // namespace robot

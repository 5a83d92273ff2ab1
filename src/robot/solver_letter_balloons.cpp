// The robot's "Letter Balloons" and "Find Shapes": in each turn it pops the balloon carrying the target
// letter or shape, now and then tapping a blank one or one with another item first.
#include "robot/balloon_solver.h"

namespace robot {

std::unique_ptr<Solver> MakeLetterBalloonsSolver() {
    // A turn's balloons come within 1.5 s of the praise, which takes 2.2 s after the arrival.
    return MakeBalloonSolver(/*rightTimeout=*/20);
}

}  // namespace robot

// The robot's "Balloon Pop": it pops the balloon of the asked colour, round after round, now and then
// tapping one of another colour first.
#include "robot/balloon_solver.h"

namespace robot {

std::unique_ptr<Solver> MakeBalloonPopSolver() {
    return MakeBalloonSolver(/*rightTimeout=*/20);
}

}  // namespace robot

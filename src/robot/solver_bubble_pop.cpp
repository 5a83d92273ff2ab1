// The robot's "Bubble Pop": it waits for a bubble with the target letter to rise within reach and pops
// it, now and then tapping an empty bubble or one with another letter first.
#include "robot/balloon_solver.h"

namespace robot {

std::unique_ptr<Solver> MakeBubblePopSolver() {
    // A target bubble comes every 15 or 20 s and takes a few seconds to rise within reach.
    return MakeBalloonSolver(/*rightTimeout=*/40);
}

}  // namespace robot

#include "robot/solver.h"

namespace robot {

std::unique_ptr<Solver> SolverFor(int sceneIndex) {
    switch (sceneIndex) {
        default: return nullptr;
    }
}

}  // namespace robot

#include "robot/solver.h"

namespace robot {

std::unique_ptr<Solver> MakeLetterMatchingSolver();  // solver_scene_2.cpp

std::unique_ptr<Solver> SolverFor(int sceneIndex) {
    switch (sceneIndex) {
        case 2: return MakeLetterMatchingSolver();
        default: return nullptr;
    }
}

}  // namespace robot

#include "robot/solver.h"

namespace robot {

std::unique_ptr<Solver> MakeLetterMatchingSolver();  // solver_scene_2.cpp
std::unique_ptr<Solver> MakeBalloonPopSolver();      // solver_scene_7.cpp
std::unique_ptr<Solver> MakeSimilarObjectsSolver();  // solver_similar_objects.cpp

std::unique_ptr<Solver> SolverFor(int sceneIndex) {
    switch (sceneIndex) {
        case 2:
            return MakeLetterMatchingSolver();
        case 7:
            return MakeBalloonPopSolver();
        case 13:
            return MakeSimilarObjectsSolver();
        default:
            return nullptr;
    }
}

}  // namespace robot

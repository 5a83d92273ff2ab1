#include "robot/hint_source.h"

#include <memory>

#include "robot/solver.h"

namespace robot {

HintHand::MoveSource HintMovesFor(platform::Engine& engine, int sceneIndex) {
    std::shared_ptr<Solver> solver = SolverFor(sceneIndex);
    if (!solver) return {};
    // The hand lives in the scene the engine builds, so the engine outlives every call.
    return [&engine, solver] { return solver->NextMove(engine); };
}

}  // namespace robot

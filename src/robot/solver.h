// Solver: knows how to play one mini-game scene like a child would, through the input path only.
#pragma once

#include <memory>
#include <optional>

#include "UI/HintMove.h"

namespace robot {

class Player;
}  // namespace robot

namespace platform {
class Engine;
}

namespace robot {

class Solver {
public:
    virtual ~Solver() = default;
    // Plays the level on screen from just after its guide was closed (or skipped) until the
    // level-complete panel shows; returns early if the level cannot be finished (the caller reports it).
    virtual void Play(Player& player) = 0;
    // The right move a child could make now, read from the scene without changing it, or none while
    // nothing is ready to be moved or tapped (a round being dealt, the praise, a panel). `Play` makes the
    // same moves, so a hint shows what the robot would do.
    virtual std::optional<HintMove> NextMove(platform::Engine& engine) = 0;
};

// The solver for a scene index, or null if the robot cannot play that scene yet. Each solver lives in
// its own file (solver_<key>.cpp, the key of its scene in content/game_scenes.cpp) and has one row in
// the table of solvers.cpp.
std::unique_ptr<Solver> SolverFor(int sceneIndex);

}  // namespace robot

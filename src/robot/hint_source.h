// Hints from the robot: the hint hand of a mini-game shows the move the scene's solver would make next.
#pragma once

#include "UI/HintHand.h"

namespace platform {
class Engine;
}

namespace robot {

// The move source for the hint hand of scene `sceneIndex`: its solver's NextMove, read-only; empty for
// a scene the robot cannot play. Pass it to content::RegisterScenes.
HintHand::MoveSource HintMovesFor(platform::Engine& engine, int sceneIndex);

}  // namespace robot

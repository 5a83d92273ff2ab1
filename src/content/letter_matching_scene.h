// Scene 2: "Match Letter", "Match Numbers" and "Match Shapes" — drag a solid piece onto its outline.
#pragma once

namespace platform {
class Engine;
}

namespace content {

// Builds scene 2 on the level furniture; the manager picks the variant from the game state at start.
void BuildLetterMatchingScene(platform::Engine& engine);

}  // namespace content

// Scene 13: the similar-objects game — tap the two cards that show the same picture.
#pragma once

namespace platform {
class Engine;
}

namespace content {

// Builds scene 13 on the level furniture: two rows of four cards, inactive until the first deal.
void BuildSimilarObjectsScene(platform::Engine& engine);

}  // namespace content

// The game's scene list: every scene index the game loads, and the test scenes reachable with --scene.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "UI/HintHand.h"

namespace platform {
class Engine;
class Resources;
}  // namespace platform

namespace content {

// Scene indices beyond the game's own.
inline constexpr int kSampleLevelScene = 14;  // "SampleLevel": the lifecycle on the furniture, no game

// Gives the hint hand of a mini-game scene, once the scene is built, its move source (an empty one:
// that scene shows no hint).
using HintMoves = std::function<HintHand::MoveSource(platform::Engine& engine, int sceneIndex)>;

// Registers the start-up scene (0), the menu (1, "TitleScene"), the mini-game scenes (2 … 13: the
// built ones from game_scenes.h, a placeholder for the others), the sample level and the sandbox.
// Without `hintMoves` the levels show no hints. Registering again replaces every scene.
void RegisterScenes(platform::Engine& engine, HintMoves hintMoves = {});

// The caption on the menu's card of the category named `level` ("LETTERS" -> "Letters", "SIMILLAR_OBJECTS"
// -> "Pairs"); empty for a name that is no category.
std::string_view MenuCategoryCaption(std::string_view level);

// Scene builders, one per file (the mini-games' are listed in game_scenes.cpp).
void BuildStartupScene(platform::Engine& engine);
// The picture files the start-up scene's first frame draws (its letters come as the logo plays), for the
// window to decode while it opens.
std::vector<std::filesystem::path> StartupScenePictures(platform::Resources& resources);
void BuildMenuScene(platform::Engine& engine);
void BuildSampleLevelScene(platform::Engine& engine);
// A "coming soon" level on the common furniture, for a mini-game scene not built yet.
void BuildPlaceholderScene(platform::Engine& engine, int sceneIndex);

}  // namespace content

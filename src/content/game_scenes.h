// The mini-game scenes that are built: one row per scene, keyed by the catalogue's scene enumeration.
// A mini-game scene index with no row opens the "Coming soon!" placeholder instead.
#pragma once

#include <span>
#include <string_view>

#include "GameManager.h"

namespace platform {
class Engine;
}

namespace content {

struct GameScene {
    GameManager::Scenes scene;
    std::string_view key;     // names the game's files: <key>_scene.cpp, solver_<key>.cpp, …
    std::string_view titles;  // the menu titles of the mini-games the scene serves, for the reader
    void (*build)(platform::Engine&);
};

// The first and the last scene index of a mini-game.
inline constexpr GameManager::Scenes kFirstGameScene = GameManager::Scenes::LETTER_1;
inline constexpr GameManager::Scenes kLastGameScene = GameManager::Scenes::SAME_OBJECTS;

// Every built mini-game scene, in scene index order.
std::span<const GameScene> GameScenes();
// The row of `sceneIndex`, or null if that scene is not built (or is no mini-game scene).
const GameScene* FindGameScene(int sceneIndex);

}  // namespace content

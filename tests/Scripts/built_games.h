// The mini-games a test runs over: the sixteen of the next-game cycle, those whose scene is built (a row in
// content/game_scenes.h), so a new row is covered without touching a test.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "GameManager.h"
#include "content/game_scenes.h"

namespace game_testing {

struct MiniGame {
    GameManager::Level level;
    int subLevel;
    int scene;

    // Makes it the mini-game the next scene load plays.
    void Choose() const {
        GameManager::_level = level;
        GameManager::_subLevel = subLevel;
    }
};

inline void PrintTo(const MiniGame& game, std::ostream* out) {
    *out << GameManager::LevelName(game.level) << " " << game.subLevel << " in scene " << game.scene;
}

// The sixteen mini-games in the next-game cycle, from "Match Letter".
inline std::vector<MiniGame> Cycle() {
    using Level = GameManager::Level;
    const Level savedLevel = GameManager::_level;
    const int savedSubLevel = GameManager::_subLevel;
    std::vector<MiniGame> games{{Level::LETTERS, 1, static_cast<int>(GameManager::Scenes::LETTER_1)}};
    GameManager::_level = Level::LETTERS;
    GameManager::_subLevel = 1;
    for (int i = 1; i < 16; ++i) {
        const int scene = GameManager::GetNextLevel();
        games.push_back({GameManager::_level, GameManager::_subLevel, scene});
    }
    GameManager::_level = savedLevel;
    GameManager::_subLevel = savedSubLevel;
    return games;
}

// The mini-games of the cycle whose scene is built.
inline std::vector<MiniGame> BuiltMiniGames() {
    std::vector<MiniGame> built;
    for (const MiniGame& game : Cycle()) {
        if (content::FindGameScene(game.scene)) built.push_back(game);
    }
    return built;
}

// A test name part for the mini-game: "letter_matching_LETTERS_1".
inline std::string NameOf(const MiniGame& game) {
    return std::string(content::FindGameScene(game.scene)->key) + "_" +
           std::string(GameManager::LevelName(game.level)) + "_" + std::to_string(game.subLevel);
}

}  // namespace game_testing

// Autoplay: the robot plays the whole next-game cycle from the menu like a child — it waits for panels,
// presses the guide's start control, lets each game's solver play, and presses Next on the
// level-complete panel. A mini-game it has no solver for yet it leaves through the pause panel's Menu
// control and reports as skipped, then opens the next one of the cycle from the menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameManager.h"

namespace platform {
class Engine;
}

namespace robot {

struct AutoplayOptions {
    std::uint64_t seed = 1;
    int games = 16;  // mini-games to play, following the cycle from `first`
    GameManager::MiniGame first{GameManager::Level::LETTERS, 1, GameManager::Scenes::LETTER_1};
    double wrongMoveChance = 0.15;  // how often a solver makes a mistake on purpose
    double levelTimeout = 900;      // real seconds a level may take before the robot gives up on it
};

// What happened in one mini-game.
struct GameRun {
    int scene = -1;
    std::string variant;  // "LETTERS 1", "ANIMALS", …
    bool finished = false;
    bool skipped = false;
    double gameSeconds = 0;
    int wrongMoves = 0;

    // One JSON line: scene, variant, finished, skipped, seconds, wrong moves.
    std::string JsonLine() const;
};

// Plays from the scene on screen (the logo or the menu); `step` runs one frame; `report` hears each game.
std::vector<GameRun> RunAutoplay(platform::Engine& engine, const AutoplayOptions& options,
                                 const std::function<void()>& step,
                                 const std::function<void(const GameRun&)>& report);

}  // namespace robot

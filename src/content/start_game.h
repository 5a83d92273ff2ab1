// --start GAME: one mini-game of the cycle, named by its menu title or its catalogue name.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameManager.h"

namespace content {

struct StartGame {
    GameManager::MiniGame game;
    std::string title;  // what the menu's button says ("Balloon Pop"; "Pairs" for SIMILLAR_OBJECTS)
    std::string name;   // the catalogue name ("COLOR_2")
};

// The sixteen mini-games in cycle order, with their menu titles and catalogue names.
std::vector<StartGame> StartGames();
// The mini-game `text` names: its menu title or catalogue name, in any letter case.
std::optional<StartGame> FindStartGame(std::string_view text);
// True if `text` names a mini-game; otherwise writes why and every valid name to `err`.
bool CheckStartGame(std::string_view text, std::ostream& err);

}  // namespace content

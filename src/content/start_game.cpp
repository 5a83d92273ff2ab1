/*
 * Turns the text given to --start into one mini-game of the cycle. A lookup builds a fresh list
 * from GameManager's cycle, pairing each game with its menu title and catalogue name, and takes
 * the first entry where either matches. The check runs on that same lookup, so text it accepts is
 * text the lookup can resolve.
 */
#include "content/start_game.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "UI/UIManager.h"
#include "content/scenes.h"

namespace content {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length compare unequal. The unsigned char parameters matter because
    // std::tolower is undefined for negative values other than EOF.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The menu's own words for the game: the sub-level button's caption, or the category card's.
std::string MenuTitle(const GameManager::MiniGame& game) {
    if (GameManager::HasSubLevels(game.level))
        return std::string(UIManager::SubLevelCaption(static_cast<int>(game.level), game.subLevel));
    return std::string(MenuCategoryCaption(GameManager::LevelName(game.level)));
}

}  // namespace

std::vector<StartGame> StartGames() {
    std::vector<StartGame> games;
    for (const GameManager::MiniGame& game : GameManager::Cycle())
        games.push_back({game, MenuTitle(game), std::string(GameManager::CatalogueName(game))});
    return games;
}

std::optional<StartGame> FindStartGame(std::string_view text) {
    for (StartGame& game : StartGames()) {
        // The loop owns this list, so the matching entry can be moved out instead of copied.
        if (SameIgnoringCase(text, game.title) || SameIgnoringCase(text, game.name)) return std::move(game);
    }
    return std::nullopt;
}

bool CheckStartGame(std::string_view text, std::ostream& err) {
    if (FindStartGame(text)) return true;
    err << "playroom: --start: no mini-game is called \"" << text << "\"; the mini-games are:\n";
    for (const StartGame& game : StartGames()) err << "  \"" << game.title << "\" (" << game.name << ")\n";
    return false;
}

}  // namespace content

// --start's names: the sixteen mini-games of the cycle under the menu's own titles and the catalogue's
// names, found in any letter case, and opened through the menu's game state so Next goes on from there.
#include "content/start_game.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "GameManager.h"
#include "Scripts/game_fixture.h"

namespace content {
namespace {

using Level = GameManager::Level;
using Scenes = GameManager::Scenes;
using game_testing::GameTest;

// The sets expose duplicates: two games sharing a title would leave 15 entries instead of 16.
// Checking the front and back entries also fixes where the cycle starts and ends.
TEST(StartGames, TheSixteenOfTheCycleEachWithOneTitleAndOneName) {
    const auto games = StartGames();
    ASSERT_EQ(games.size(), 16u);
    std::set<std::string> titles, names;
    for (const StartGame& game : games) {
        EXPECT_FALSE(game.title.empty()) << game.name;
        EXPECT_FALSE(game.name.empty()) << game.title;
        titles.insert(game.title);
        names.insert(game.name);
    }
    EXPECT_EQ(titles.size(), 16u);
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(games.front().title, "Match Letter");
    EXPECT_EQ(games.front().name, "LETTER_1");
    EXPECT_EQ(games.back().title, "Words");
    EXPECT_EQ(games.back().name, "WORDS");
}

TEST(StartGames, FoundByMenuTitleOrCatalogueNameInAnyCase) {
    struct Case {
        const char* text;
        Level level;
        int subLevel;
        Scenes scene;
    };
    // The same game is looked up by title and by catalogue name, in mixed and lower case.
    // Categories holding a single game, such as PUZZLE, use sub-level 0.
    const Case cases[] = {
        {"Balloon Pop", Level::COLORS, 2, Scenes::COLOR_2},
        {"balloon pop", Level::COLORS, 2, Scenes::COLOR_2},
        {"COLOR_2", Level::COLORS, 2, Scenes::COLOR_2},
        {"color_2", Level::COLORS, 2, Scenes::COLOR_2},
        {"Match Numbers", Level::NUMBERS, 1, Scenes::NUMBER_1},
        {"SHAPE_3", Level::SHAPES, 3, Scenes::SHAPE_3},
        {"Pairs", Level::SIMILLAR_OBJECTS, 0, Scenes::SAME_OBJECTS},
        {"SAME_OBJECTS", Level::SIMILLAR_OBJECTS, 0, Scenes::SAME_OBJECTS},
        {"Puzzle", Level::PUZZLE, 0, Scenes::PUZZLE},
    };
    for (const Case& c : cases) {
        const auto found = FindStartGame(c.text);
        // The result is tested before it is dereferenced, as an unknown name yields an empty one.
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(found->game.level, c.level) << c.text;
        EXPECT_EQ(found->game.subLevel, c.subLevel) << c.text;
        EXPECT_EQ(found->game.scene, c.scene) << c.text;
    }
    // A match needs the whole text: part of a title, a trailing space, a category's name and a
    // scene that is not a mini-game are all refused.
    for (const char* unknown : {"", "Balloon", "COLOR_4", "LETTERS", "MENU", "Balloon Pop "})
        EXPECT_FALSE(FindStartGame(unknown)) << '"' << unknown << '"';
}

TEST(StartGames, AnUnknownNameListsEveryValidOne) {
    std::ostringstream err;
    EXPECT_FALSE(CheckStartGame("Rocket Race", err));
    const std::string text = err.str();
    // Position 0 means the message opens with this text, with nothing written before it.
    EXPECT_EQ(text.find("playroom: --start: no mini-game is called \"Rocket Race\""), 0u) << text;
    // Each game is listed as its quoted title followed by its name, as in "Balloon Pop" (COLOR_2).
    for (const StartGame& game : StartGames())
        EXPECT_NE(text.find("\"" + game.title + "\" (" + game.name + ")"), std::string::npos) << game.name;
    std::ostringstream none;
    EXPECT_TRUE(CheckStartGame("Balloon Pop", none));
    // A valid name writes nothing, so the stream holds text only on failure.
    EXPECT_TRUE(none.str().empty());
}

class StartedGame : public GameTest {};

TEST_F(StartedGame, NextGoesOnThroughTheCycleFromTheStartedGame) {
    struct Case {
        const char* start;
        Level nextLevel;
        int nextScene;
    };
    // The three cases cover a step within a category, a step into the next category, and the wrap
    // from the last game back to the first.
    const Case cases[] = {
        {"Balloon Pop", Level::COLORS, static_cast<int>(Scenes::COLOR_3)},
        {"Item Sorting", Level::SIMILLAR_OBJECTS, static_cast<int>(Scenes::SAME_OBJECTS)},
        {"Words", Level::LETTERS, static_cast<int>(Scenes::LETTER_1)},
    };
    for (const Case& c : cases) {
        // Choose records the game in GameManager's static state and returns its scene index.
        // GetNextLevel below reads that state, so opening the scene alone would not be enough.
        const int scene = GameManager::Choose(FindStartGame(c.start)->game);
        Open(scene);
        EXPECT_EQ(engine().Scenes().ActiveIndex(), scene) << c.start;
        // GetNextLevel also moves _level on, so it is called once per case and the level is
        // compared afterwards.
        EXPECT_EQ(GameManager::GetNextLevel(), c.nextScene) << c.start;
        EXPECT_EQ(GameManager::_level, c.nextLevel) << c.start;
    }
}

}  // namespace
}  // namespace content

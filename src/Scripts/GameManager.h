// GameManager: the game state that survives scene changes (category, mini-game, mute) and the fixed
// cycle through the sixteen mini-games. Process-wide, in memory only; every launch starts at the defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class AudioMixer;
}

class GameManager {
public:
    // The eight categories; the menu passes them by these names.
    enum class Level : std::int32_t {
        LETTERS = 0,
        NUMBERS = 1,
        SHAPES = 2,
        COLORS = 3,
        SIMILLAR_OBJECTS = 4,
        ANIMALS = 5,
        PUZZLE = 6,
        WORDS = 7,
    };

    // Scene index of every mini-game; one scene may serve several.
    enum class Scenes : std::int32_t {
        MENU = 1,
        LETTER_1 = 2,
        NUMBER_1 = 2,
        SHAPE_1 = 2,
        LETTER_2 = 3,
        SHAPE_2 = 3,
        LETTER_3 = 4,
        NUMBER_2 = 5,
        COLOR_1 = 5,
        NUMBER_3 = 6,
        COLOR_2 = 7,
        COLOR_3 = 8,
        SHAPE_3 = 9,
        PUZZLE = 10,
        ANIMALS = 11,
        WORDS = 12,
        SAME_OBJECTS = 13,
    };

    static constexpr int kStartupScene = 0;
    static constexpr std::string_view kMenuSceneName = "TitleScene";

    inline static bool isMuted = false;
    inline static Level _level = Level::LETTERS;
    inline static int _subLevel = 0;  // 1-based within the first four categories

    // One mini-game as the state names it: its category, its number within (1 … 3 in the first four
    // categories, 0 in the others) and its scene.
    struct MiniGame {
        Level level;
        int subLevel;
        Scenes scene;
    };

    // Advances the state to the mini-game after the current one and returns its scene index (the menu's
    // when the state names no mini-game). Loads nothing.
    static int GetNextLevel();
    // Flips isMuted; the listener volume becomes 0 when muted and 1 when not.
    static void ToggleMute(platform::AudioMixer& audio);

    // The sixteen mini-games in cycle order, from the first; walks GetNextLevel and restores the state.
    static std::vector<MiniGame> Cycle();
    // The mini-game's catalogue name: its Scenes enumerator ("LETTER_1", "COLOR_2", "SAME_OBJECTS" …).
    static std::string_view CatalogueName(const MiniGame& game);
    // Makes `game` the current state, as the menu does when a child opens it; returns its scene index.
    static int Choose(const MiniGame& game);
    // True for the four categories whose mini-games are chosen on a sub-level panel.
    static bool HasSubLevels(Level level) { return static_cast<int>(level) < 4; }

    // The category named exactly (upper case) `name`, if there is one.
    static std::optional<Level> ParseLevel(std::string_view name);
    // The enumerator name of `level` ("LETTERS" …).
    static std::string_view LevelName(Level level);
};

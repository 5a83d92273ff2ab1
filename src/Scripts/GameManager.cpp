/*
 * Keeps the current category and sub-level and moves them along a closed cycle of mini-games.
 * GetNextLevel is the one place that defines the order; Cycle finds the full list by stepping
 * through it and then puts the state back. Several mini-games share a scene index, so the state,
 * not the scene, tells which one is being played. The functions return scene indices and leave the
 * loading to their callers.
 */
#include "GameManager.h"

#include <array>

#include "platform/audio_mixer.h"

namespace {

// The position of each name is its Level value: ParseLevel and LevelName convert between the two
// by index, so both must change together.
constexpr std::array<std::string_view, 8> kLevelNames = {
    "LETTERS", "NUMBERS", "SHAPES", "COLORS", "SIMILLAR_OBJECTS", "ANIMALS", "PUZZLE", "WORDS",
};

// The Scenes enumerators of the mini-games: the first four categories by sub-level, then one each.
constexpr std::array<std::array<std::string_view, 3>, 4> kSubLevelNames = {{
    {"LETTER_1", "LETTER_2", "LETTER_3"},
    {"NUMBER_1", "NUMBER_2", "NUMBER_3"},
    {"SHAPE_1", "SHAPE_2", "SHAPE_3"},
    {"COLOR_1", "COLOR_2", "COLOR_3"},
}};
// Starts at the fifth category, so entry 0 belongs to SIMILLAR_OBJECTS.
constexpr std::array<std::string_view, 4> kOneGameNames = {"SAME_OBJECTS", "ANIMALS", "PUZZLE", "WORDS"};

int Index(GameManager::Scenes scene) {
    return static_cast<int>(scene);
}

}  // namespace

int GameManager::GetNextLevel() {
    using L = Level;
    using S = Scenes;
    // The three mini-games of each of the first four categories, in cycle order.
    struct Step {
        L level;
        int subLevel;
        S scene;
    };
    // Row is the current category, column the current sub-level less one. From LETTERS 3,
    // kAfter[0][2] gives NUMBERS 1 and scene 2.
    static constexpr Step kAfter[4][3] = {
        {{L::LETTERS, 2, S::LETTER_2}, {L::LETTERS, 3, S::LETTER_3}, {L::NUMBERS, 1, S::NUMBER_1}},
        {{L::NUMBERS, 2, S::NUMBER_2}, {L::NUMBERS, 3, S::NUMBER_3}, {L::SHAPES, 1, S::SHAPE_1}},
        {{L::SHAPES, 2, S::SHAPE_2}, {L::SHAPES, 3, S::SHAPE_3}, {L::COLORS, 1, S::COLOR_1}},
        {{L::COLORS, 2, S::COLOR_2}, {L::COLORS, 3, S::COLOR_3}, {L::SIMILLAR_OBJECTS, 0, S::SAME_OBJECTS}},
    };
    switch (_level) {
        case L::LETTERS:
        case L::NUMBERS:
        case L::SHAPES:
        case L::COLORS: {
            // Guards the table index. The sub-level is 0 at launch, so a call before any choice
            // returns the menu and leaves the state unchanged.
            if (_subLevel < 1 || _subLevel > 3) return Index(S::MENU);
            const Step& next = kAfter[static_cast<int>(_level)][_subLevel - 1];
            _level = next.level;
            _subLevel = next.subLevel;
            return Index(next.scene);
        }
        case L::SIMILLAR_OBJECTS:
            _level = L::ANIMALS;
            return Index(S::ANIMALS);
        case L::ANIMALS:
            _level = L::PUZZLE;
            return Index(S::PUZZLE);
        case L::PUZZLE:
            _level = L::WORDS;
            return Index(S::WORDS);
        case L::WORDS:
            _level = L::LETTERS;
            // The one-game categories do not maintain the sub-level, so it must be set here for
            // the next call to find its column.
            _subLevel = 1;
            return Index(S::LETTER_1);
    }
    return Index(S::MENU);  // a value outside the eight categories
}

std::vector<GameManager::MiniGame> GameManager::Cycle() {
    const Level level = _level;
    const int subLevel = _subLevel;
    const MiniGame first{Level::LETTERS, 1, Scenes::LETTER_1};
    std::vector<MiniGame> games{first};
    _level = first.level;
    _subLevel = first.subLevel;
    constexpr int kLongerThanAnyCycle = 64;
    for (int step = 0; step < kLongerThanAnyCycle; ++step) {
        const auto scene = static_cast<Scenes>(GetNextLevel());
        // Steps 0 to 14 add fifteen games to the first; step 15 returns to LETTERS 1 and ends the
        // walk. The bound of 64 stops a changed order that never comes back to the start.
        if (_level == first.level && _subLevel == first.subLevel) break;
        games.push_back({_level, HasSubLevels(_level) ? _subLevel : 0, scene});
    }
    // The walk ran on the live state, so the player's place is put back before returning.
    _level = level;
    _subLevel = subLevel;
    return games;
}

std::string_view GameManager::CatalogueName(const MiniGame& game) {
    const auto level = static_cast<std::size_t>(game.level);
    if (HasSubLevels(game.level)) {
        if (game.subLevel < 1 || game.subLevel > 3) return {};
        return kSubLevelNames[level][static_cast<std::size_t>(game.subLevel - 1)];
    }
    // SIMILLAR_OBJECTS is 4, so 4 − 4 picks "SAME_OBJECTS"; WORDS is 7 and picks entry 3.
    const std::size_t one = level - kSubLevelNames.size();
    return one < kOneGameNames.size() ? kOneGameNames[one] : std::string_view{};
}

int GameManager::Choose(const MiniGame& game) {
    _level = game.level;
    // The one-game categories leave the sub-level as it was, as the menu does.
    if (HasSubLevels(game.level)) _subLevel = game.subLevel;
    return Index(game.scene);
}

void GameManager::ToggleMute(platform::AudioMixer& audio) {
    const bool wasMuted = isMuted;
    isMuted = !wasMuted;
    audio.SetListenerVolume(wasMuted ? 1.0f : 0.0f);
}

std::optional<GameManager::Level> GameManager::ParseLevel(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
        if (kLevelNames[i] == name) return static_cast<Level>(i);
    }
    return std::nullopt;
}

std::string_view GameManager::LevelName(Level level) {
    // A value outside the enum gives an empty name; a negative one becomes a huge index and fails
    // the same test.
    const auto i = static_cast<std::size_t>(level);
    return i < kLevelNames.size() ? kLevelNames[i] : std::string_view{};
}

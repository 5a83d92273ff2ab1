// The next-game cycle, its fall-backs, the level tests and the mute toggle.
#include <gtest/gtest.h>
#include <vector>

#include "GameManager.h"
#include "Util/Utils.h"
#include "platform/audio_mixer.h"

namespace {

using Level = GameManager::Level;

// These three fields are static members of GameManager, so they outlive a test. Resetting them
// both before and after each case means a test sees neither the leftovers of an earlier one nor
// leaves its own behind.
class GameState : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        GameManager::_level = Level::LETTERS;
        GameManager::_subLevel = 0;
        GameManager::isMuted = false;
    }
};

// From LETTERS/1 the cycle has 16 steps. The sixteenth call returns 2 and brings the state back to
// LETTERS/1, so the seventeenth returns 3 again, like the first. Scenes 2, 3 and 5 each occur more
// than once on the way, so the position lives in the level and sub-level and cannot be read from
// the scene number.
TEST_F(GameState, NextLevelWalksTheWholeCycle) {
    GameManager::_level = Level::LETTERS;
    GameManager::_subLevel = 1;
    std::vector<int> visited;
    for (int i = 0; i < 17; ++i) visited.push_back(GameManager::GetNextLevel());
    EXPECT_EQ(visited, (std::vector<int>{3, 4, 2, 5, 6, 2, 3, 9, 5, 7, 8, 13, 11, 10, 12, 2, 3}));
}

TEST_F(GameState, NextLevelStatesAndFallBacks) {
    struct Case {
        Level level;
        int subLevel;
        Level nextLevel;
        int nextSubLevel;
        int scene;
    };
    const Case cases[] = {
        {Level::COLORS, 3, Level::SIMILLAR_OBJECTS, 0, 13},
        {Level::SIMILLAR_OBJECTS, 7, Level::ANIMALS, 7, 11},  // the sub-level is left alone
        {Level::ANIMALS, 2, Level::PUZZLE, 2, 10},
        {Level::PUZZLE, 0, Level::WORDS, 0, 12},
        {Level::WORDS, 5, Level::LETTERS, 1, 2},
        {Level::LETTERS, 0, Level::LETTERS, 0, 1},  // a fresh launch: back to the menu, unchanged
        {Level::SHAPES, 4, Level::SHAPES, 4, 1},
        {static_cast<Level>(9), 1, static_cast<Level>(9), 1, 1},
    };
    // Each row sets its own starting state, so no row depends on the one before it.
    for (const Case& c : cases) {
        GameManager::_level = c.level;
        GameManager::_subLevel = c.subLevel;
        // The call advances the state as well as returning the scene, so it is made once per row,
        // before the two state checks. For WORDS/5 it returns 2 and leaves LETTERS/1.
        EXPECT_EQ(GameManager::GetNextLevel(), c.scene) << static_cast<int>(c.level) << "/" << c.subLevel;
        EXPECT_EQ(GameManager::_level, c.nextLevel);
        EXPECT_EQ(GameManager::_subLevel, c.nextSubLevel);
    }
}

TEST_F(GameState, LevelTestsTellTheSharedScenesApart) {
    struct Case {
        Level level;
        int subLevel;
        bool numberOne, shapeOne, colorOne, shapesTwo;
    };
    // Sub-level 1 appears under four levels, and SHAPES appears with sub-levels 1 and 2, so
    // neither value alone settles the answer.
    const Case cases[] = {
        {Level::LETTERS, 1, false, false, false, false},
        {Level::NUMBERS, 1, true, false, false, false},
        {Level::SHAPES, 1, false, true, false, false},
        {Level::SHAPES, 2, false, false, false, true},
        {Level::COLORS, 1, false, false, true, false},
        {Level::SIMILLAR_OBJECTS, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameManager::_level = c.level;
        GameManager::_subLevel = c.subLevel;
        EXPECT_EQ(Utils::IsLevelNumberOne(), c.numberOne);
        EXPECT_EQ(Utils::IsLevelShapeOne(), c.shapeOne);
        EXPECT_EQ(Utils::IsLevelColorOne(), c.colorOne);
        EXPECT_EQ(Utils::IsLevelShapesTwo(), c.shapesTwo);
    }
}

// The flag starts false from SetUp, and the volume must follow it on each toggle.
TEST_F(GameState, MuteTwiceRestoresFlagAndVolume) {
    platform::AudioMixer mixer;
    GameManager::ToggleMute(mixer);
    EXPECT_TRUE(GameManager::isMuted);
    EXPECT_EQ(mixer.ListenerVolume(), 0.0f);
    GameManager::ToggleMute(mixer);
    EXPECT_FALSE(GameManager::isMuted);
    EXPECT_EQ(mixer.ListenerVolume(), 1.0f);
}

// Matching is case-sensitive, and unknown or empty text gives nullopt rather than a default level.
TEST_F(GameState, LevelNamesParseExactly) {
    EXPECT_EQ(GameManager::ParseLevel("SIMILLAR_OBJECTS"), Level::SIMILLAR_OBJECTS);
    EXPECT_EQ(GameManager::ParseLevel("letters"), std::nullopt);
    EXPECT_EQ(GameManager::ParseLevel(""), std::nullopt);
    EXPECT_EQ(GameManager::LevelName(Level::WORDS), "WORDS");
}

}  // namespace

// Every built mini-game scene, in every mini-game it serves, opens on the real assets and runs its first
// seconds without a missing sprite, clip or font. The cases come from the game-scene table and the
// next-game cycle, so a new row is covered without touching this file.
#include "content/game_scenes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Scripts/game_fixture.h"

namespace content {
namespace {

using Level = GameManager::Level;

struct MiniGame {
    Level level;
    int subLevel;
    int scene;
};

void PrintTo(const MiniGame& game, std::ostream* out) {
    *out << GameManager::LevelName(game.level) << " " << game.subLevel << " in scene " << game.scene;
}

// The sixteen mini-games in the next-game cycle, from "Match Letter".
std::vector<MiniGame> Cycle() {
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

std::vector<MiniGame> BuiltMiniGames() {
    std::vector<MiniGame> built;
    for (const MiniGame& game : Cycle()) {
        if (FindGameScene(game.scene)) built.push_back(game);
    }
    return built;
}

std::string Name(const ::testing::TestParamInfo<MiniGame>& info) {
    return std::string(FindGameScene(info.param.scene)->key) + "_" +
           std::string(GameManager::LevelName(info.param.level)) + "_" + std::to_string(info.param.subLevel);
}

// What a missing or unreadable resource leaves in the log.
bool IsResourceComplaint(const std::string& line) {
    for (const char* mark : {"resources:", "audio clip \"", "no font for family", "font family '"}) {
        if (line.find(mark) != std::string::npos) return true;
    }
    return false;
}

class BuiltGameScene : public game_testing::GameTest, public ::testing::WithParamInterface<MiniGame> {};

TEST_P(BuiltGameScene, OpensAndRunsItsFirstSecondsWithEveryResource) {
    GameManager::_level = GetParam().level;
    GameManager::_subLevel = GetParam().subLevel;
    engine().GetLog().Clear();
    Open(GetParam().scene);
    StepSeconds(3);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), GetParam().scene);
    EXPECT_GT(engine().ObjectCount(), 0u);
    for (const std::string& line : engine().GetLog().Lines()) {
        EXPECT_FALSE(IsResourceComplaint(line)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, BuiltGameScene, ::testing::ValuesIn(BuiltMiniGames()), Name);

class MiniGameScenes : public game_testing::GameTest {};

TEST_F(MiniGameScenes, ThoseWithoutARowOpenTheComingSoonCard) {
    for (int index = static_cast<int>(kFirstGameScene); index <= static_cast<int>(kLastGameScene); ++index) {
        SCOPED_TRACE("scene " + std::to_string(index));
        Open(index);
        ASSERT_EQ(engine().Scenes().ActiveIndex(), index);
        EXPECT_EQ(platform::FindByAddress(engine(), "Coming Soon") != nullptr,
                  FindGameScene(index) == nullptr);
    }
}

}  // namespace
}  // namespace content

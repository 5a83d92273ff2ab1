// Every built mini-game scene, in every mini-game it serves, opens on the real assets and runs its first
// seconds without a missing sprite, clip or font. The cases come from the game-scene table and the
// next-game cycle, so a new row is covered without touching this file.
#include "content/game_scenes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Scripts/built_games.h"
#include "Scripts/game_fixture.h"

namespace content {
namespace {

using game_testing::BuiltMiniGames;
using game_testing::IsResourceComplaint;
using game_testing::MiniGame;

std::string Name(const ::testing::TestParamInfo<MiniGame>& info) {
    return game_testing::NameOf(info.param);
}

class BuiltGameScene : public game_testing::GameTest, public ::testing::WithParamInterface<MiniGame> {};

TEST_P(BuiltGameScene, OpensAndRunsItsFirstSecondsWithEveryResource) {
    GetParam().Choose();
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

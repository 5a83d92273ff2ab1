// The robot can play every built mini-game, and has no solver for a scene that is not built: the two
// tables (content/game_scenes.cpp, robot/solvers.cpp) list the same scenes.
#include <gtest/gtest.h>
#include <string>

#include "content/game_scenes.h"
#include "robot/solver.h"

namespace {

class BuiltGame : public ::testing::TestWithParam<content::GameScene> {};

TEST_P(BuiltGame, HasASolver) {
    EXPECT_NE(robot::SolverFor(static_cast<int>(GetParam().scene)), nullptr);
}

std::string Key(const ::testing::TestParamInfo<content::GameScene>& row) {
    return std::string(row.param.key);
}

INSTANTIATE_TEST_SUITE_P(Registry, BuiltGame, ::testing::ValuesIn(content::GameScenes()), Key);

TEST(Solvers, OnlyForBuiltGames) {
    for (int index = 0; index <= static_cast<int>(content::kLastGameScene) + 1; ++index) {
        if (!content::FindGameScene(index)) {
            EXPECT_EQ(robot::SolverFor(index), nullptr) << "scene " << index;
        }
    }
}

}  // namespace

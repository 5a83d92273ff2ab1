// The monkey soaks every built scene: it stays in the scene (going back in when an event leaves it) for a
// few thousand events on each of three seeds, and nothing may break. The scenes come from the game-scene
// table, so a new game is soaked without touching this file; CI runs these under the sanitizers too.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "game_fixture.h"
#include "robot/monkey.h"

namespace {

struct Soak {
    std::string name;
    int scene;
    std::uint64_t seed;
};

std::vector<Soak> Soaks() {
    std::vector<Soak> soaks;
    std::vector<std::pair<std::string, int>> scenes{{"menu", static_cast<int>(GameManager::Scenes::MENU)}};
    for (const content::GameScene& row : content::GameScenes()) {
        scenes.emplace_back(row.key, static_cast<int>(row.scene));
    }
    for (const auto& [name, scene] : scenes) {
        for (const std::uint64_t seed : {1, 2, 3}) soaks.push_back({name, scene, seed});
    }
    return soaks;
}

void PrintTo(const Soak& soak, std::ostream* out) {
    *out << soak.name << " (scene " << soak.scene << "), seed " << soak.seed;
}

class SceneSoak : public game_testing::GameTest, public ::testing::WithParamInterface<Soak> {};

TEST_P(SceneSoak, HoldsUpUnderTheMonkeyInTheScene) {
    constexpr int kEvents = 2000;
    Open(GetParam().scene);
    robot::MonkeyOptions options;
    options.events = kEvents;
    options.seed = GetParam().seed;
    options.stayInScene = GetParam().scene;
    const robot::MonkeyReport report = robot::RunMonkey(engine(), options, [this] { Step(); });
    EXPECT_EQ(report.events, kEvents);
    EXPECT_EQ(report.scenes.size(), 1u) << report.Summary();
    EXPECT_TRUE(report.violations.empty()) << report.Summary();
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltScene, SceneSoak, ::testing::ValuesIn(Soaks()), [](const auto& row) {
    return row.param.name + "_seed" + std::to_string(row.param.seed);
});

}  // namespace

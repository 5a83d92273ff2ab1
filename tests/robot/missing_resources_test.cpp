// Every scene starts and plays with any one of its resource paths unreadable: one log line names the path,
// what it held is left out, nothing crashes. The paths are the ones the scene really loads (recorded
// through Resources while the monkey plays it on the real assets), each then emptied in turn on a copy of
// the assets made of links, so a new game's paths are covered without touching this file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "built_games.h"
#include "game_fixture.h"
#include "robot/monkey.h"

namespace {

namespace fs = std::filesystem;
using game_testing::MiniGame;

// A scene to test, and the mini-game it plays (the start-up scene and the menu play none).
struct SceneCase {
    std::string name;
    int scene;
    MiniGame game;
};

std::vector<SceneCase> Cases() {
    const MiniGame none{GameManager::Level::LETTERS, 0, -1};
    std::vector<SceneCase> cases{{"startup", GameManager::kStartupScene, none},
                                 {"menu", static_cast<int>(GameManager::Scenes::MENU), none}};
    for (const MiniGame& game : game_testing::BuiltMiniGames()) {
        cases.push_back({game_testing::NameOf(game), game.scene, game});
    }
    return cases;
}

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name << " (scene " << c.scene << ")";
}

// `damaged` mirrors `assets` with links, except that the index of `resourcePath` is an empty file, or is
// not there at all when `remove` is set.
void MirrorWithIndex(const fs::path& assets, const fs::path& damaged, const std::string& resourcePath,
                     bool remove) {
    fs::remove_all(damaged);
    const fs::path target = fs::path("sprites") / resourcePath / "index.json";
    fs::path from = assets, to = damaged;
    for (const fs::path& part : target) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= part;
        to /= part;
    }
    if (!remove) std::ofstream(to, std::ios::binary).flush();
}

// `damaged` mirrors `assets` with links, except that every sound file in audio/ is an empty file, or is not
// there at all when `remove` is set.
void MirrorWithoutSounds(const fs::path& assets, const fs::path& damaged, bool remove) {
    fs::remove_all(damaged);
    fs::create_directories(damaged / "audio");
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (entry.path().filename() != "audio")
            fs::create_symlink(entry.path(), damaged / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(assets / "audio")) {
        const fs::path file = damaged / "audio" / entry.path().filename();
        const bool sound = entry.path().extension() == ".ogg" || entry.path().extension() == ".wav";
        if (!sound) {
            fs::create_symlink(entry.path(), file);
        } else if (!remove) {
            std::ofstream(file, std::ios::binary).flush();
        }
    }
}

class MissingResources : public game_testing::GameTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    // Opens the case's scene and lets the monkey play in it; the scene's record of what it loaded.
    void Play() {
        if (GetParam().game.scene >= 0) GetParam().game.Choose();
        Open(GetParam().scene);
        robot::MonkeyOptions monkey;
        monkey.events = kEvents;
        monkey.seed = 3;
        monkey.stayInScene = GetParam().scene;
        // The logo moves on to the menu by itself: there the scene is its first seconds.
        if (GetParam().scene == GameManager::kStartupScene) {
            StepSeconds(12);
            return;
        }
        robot::RunMonkey(engine(), monkey, [this] { Step(); });
        StepSeconds(6);  // past the first turn of anything on a timer (the menu's slideshow)
    }

    static constexpr int kEvents = 40;
};

TEST_P(MissingResources, EachPathUnreadableCostsOneLineAndNoCrash) {
    Play();
    const std::vector<std::string> paths = engine().GetResources().Paths();
    ASSERT_FALSE(paths.empty());
    const fs::path damaged =
        fs::temp_directory_path() / ("playroom-damaged-assets-" + std::to_string(::getpid()));
    for (const bool remove : {false, true}) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(path + (remove ? " without an index" : " with an empty index"));
            MirrorWithIndex(PLAYROOM_TEST_ASSETS_DIR, damaged, path, remove);
            MakeEngine({1920, 1080}, "", damaged);
            Play();
            int naming = 0;
            for (const std::string& line : engine().GetLog().Lines()) {
                naming += line.find("\"" + path + "\"") != std::string::npos ? 1 : 0;
            }
            // The monkey may play another way without the path's pictures; where it was loaded, one line.
            const auto loaded = engine().GetResources().Paths();
            EXPECT_EQ(naming, std::count(loaded.begin(), loaded.end(), path) ? 1 : 0);
        }
    }
    fs::remove_all(damaged);
}

// A sound that cannot be read is silence: lines name the clip and its file, the scene plays on to its end.
TEST_P(MissingResources, EverySoundUnreadableIsNamedAndTheScenePlaysOn) {
    const fs::path damaged =
        fs::temp_directory_path() / ("playroom-soundless-assets-" + std::to_string(::getpid()));
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "sound files missing" : "sound files empty");
        MirrorWithoutSounds(PLAYROOM_TEST_ASSETS_DIR, damaged, remove);
        MakeEngine({1920, 1080}, "", damaged);
        Play();
        int sounds = 0;
        for (const std::string& line : engine().GetLog().Lines()) {
            if (line.find("audio clip \"") == std::string::npos) continue;
            ++sounds;
            EXPECT_NE(line.find((damaged / "audio").string()), std::string::npos) << line;
        }
        EXPECT_GT(sounds, 0);  // every scene has sound: music, clicks, narration
        EXPECT_EQ(engine().Scenes().ActiveIndex(), GetParam().scene == GameManager::kStartupScene
                                                       ? static_cast<int>(GameManager::Scenes::MENU)
                                                       : GetParam().scene);
    }
    fs::remove_all(damaged);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MissingResources, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return row.param.name; });

}  // namespace

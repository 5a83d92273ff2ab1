// --autoplay: the robot plays the whole mini-game cycle from the menu, headless or in a window.
#include <iostream>
#include <memory>
#include <string>

#include "app_mode.h"
#include "engine_setup.h"
#include "robot/autoplay.h"

namespace app {
namespace {

bool autoplay = false;
int autoplayGames = 16;
// Far more games than the menu has; a larger count is a typo.
constexpr long long kMostGames = 100'000;

int RunAutoplayMode(const AppOptions& options) {
    int exitCode = 0;
    Game game = OpenGame(options, std::cerr, exitCode);
    if (!game) return exitCode;
    platform::Engine& engine = *game.engine;
    robot::AutoplayOptions robotOptions;
    robotOptions.seed = engine.Options().seed;
    robotOptions.games = autoplayGames;
    bool allPlayed = true;
    const auto runs = robot::RunAutoplay(
        engine, robotOptions, [&engine] { StepFrame(engine); },
        [&allPlayed](const robot::GameRun& run) {
            std::cout << run.JsonLine() << std::endl;
            allPlayed = allPlayed && (run.finished || run.skipped);
        });
    return allPlayed && static_cast<int>(runs.size()) == autoplayGames ? 0 : 1;
}

const ModeRegistration registration{{
    "--autoplay",
    [](CLI::App& cli) {
        cli.add_flag("--autoplay", autoplay, "Let the robot play every mini-game from the menu");
        cli.add_option("--games", autoplayGames, "Mini-games the robot plays (with --autoplay)")
            ->check(WholeIn(1, kMostGames));
    },
    [] { return autoplay; },
    RunAutoplayMode,
}};

}  // namespace
}  // namespace app

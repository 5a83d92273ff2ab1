// --autoplay: the robot plays the whole mini-game cycle from the menu, headless or in a window; with
// --start, the cycle from that game on.
#include <iostream>
#include <memory>
#include <string>

#include "app_mode.h"
#include "content/start_game.h"
#include "engine_setup.h"
#include "robot/autoplay.h"

namespace app {
namespace {

bool autoplay = false;
int autoplayGames = 16;
// Far more games than the menu has; a larger count is a typo.
constexpr long long kMostGames = 100'000;

int RunAutoplayMode(const AppOptions& options) {
    robot::AutoplayOptions robotOptions;
    // The robot opens --start's game from the menu, as a child would, so the game itself starts as always.
    AppOptions fromTheStart = options;
    if (const auto first = content::FindStartGame(options.start)) robotOptions.first = first->game;
    fromTheStart.start.clear();
    int exitCode = 0;
    Game game = OpenGame(fromTheStart, std::cerr, exitCode);
    if (!game) return exitCode;
    platform::Engine& engine = *game.engine;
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

const ModeRegistration kAutoplayMode{{
    "--autoplay",
    [](CLI::App& cli) {
        cli.add_flag("--autoplay", autoplay,
                     "Let the robot play every mini-game from the menu (from --start's on)");
        cli.add_option("--games", autoplayGames, "Mini-games the robot plays (with --autoplay)")
            ->check(WholeIn(1, kMostGames));
    },
    [] { return autoplay; },
    RunAutoplayMode,
    true,
}};

}  // namespace
}  // namespace app

// --monkey N: random presses, drags, back keys and clicks across the game, with invariant checks.
#include <iostream>
#include <memory>
#include <string>

#include "app_mode.h"
#include "engine_setup.h"
#include "robot/monkey.h"

namespace app {
namespace {

int monkeyEvents = 0;

int RunMonkeyMode(const AppOptions& options) {
    int exitCode = 0;
    Game game = OpenGame(options, std::cerr, exitCode);
    if (!game) return exitCode;
    platform::Engine& engine = *game.engine;
    robot::MonkeyOptions monkey;
    monkey.events = monkeyEvents;
    monkey.seed = engine.Options().seed;
    const robot::MonkeyReport report = robot::RunMonkey(engine, monkey, [&engine] { StepFrame(engine); });
    std::cout << report.Summary() << std::endl;
    return report.violations.empty() ? 0 : 1;
}

const ModeRegistration registration{{
    "--monkey",
    [](CLI::App& cli) {
        cli.add_option("--monkey", monkeyEvents, "Send N random events across the game and check it holds up")
            ->check(CLI::PositiveNumber);
    },
    [] { return monkeyEvents > 0; },
    RunMonkeyMode,
}};

}  // namespace
}  // namespace app

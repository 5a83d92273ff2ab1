// --monkey N: random presses, drags, back keys and clicks across the game (or, with --scene, in that
// scene only), with invariant checks.
#include <iostream>
#include <memory>
#include <string>

#include "app_mode.h"
#include "engine_setup.h"
#include "robot/monkey.h"

namespace app {
namespace {

int monkeyEvents = 0;
// More events than any soak sends; a larger count is a typo.
constexpr long long kMostEvents = 100'000'000;

int RunMonkeyMode(const AppOptions& options) {
    int exitCode = 0;
    Game game = OpenGame(options, std::cerr, exitCode);
    if (!game) return exitCode;
    platform::Engine& engine = *game.engine;
    robot::MonkeyOptions monkey;
    monkey.events = monkeyEvents;
    monkey.seed = engine.Options().seed;
    // Sent to a scene, the monkey stays in it, so every event tests that scene.
    if (!options.scene.empty()) monkey.stayInScene = StartScene(engine, options);
    const robot::MonkeyReport report = robot::RunMonkey(engine, monkey, [&engine] { StepFrame(engine); });
    std::cout << report.Summary() << std::endl;
    return report.violations.empty() ? 0 : 1;
}

const ModeRegistration kMonkeyMode{{
    "--monkey",
    [](CLI::App& cli) {
        cli.add_option("--monkey", monkeyEvents,
                       "Send N random events across the game (with --scene: in that scene only) and check it "
                       "holds up")
            ->check(WholeIn(1, kMostEvents));
    },
    [] { return monkeyEvents > 0; },
    RunMonkeyMode,
}};

}  // namespace
}  // namespace app

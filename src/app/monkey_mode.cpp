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
    std::unique_ptr<platform::Backend> backend;
    std::string error;
    if (options.headless) {
        backend = MakeHeadlessBackend(options);
    } else if (!(backend = MakeWindowBackend(options, error))) {
        std::cerr << "playroom: cannot open a window: " << error << "\n";
        return 1;
    }
    auto engine = MakeEngine(options, std::move(backend));
    engine->Scenes().LoadScene(StartScene(*engine, options).value_or(0));
    robot::MonkeyOptions monkey;
    monkey.events = monkeyEvents;
    monkey.seed = options.seed;
    const robot::MonkeyReport report = robot::RunMonkey(*engine, monkey, [&engine] {
        engine->Step();
        engine->GetBackend().WaitForNextFrame();
    });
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

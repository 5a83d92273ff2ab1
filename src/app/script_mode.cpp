/*
 * File-scope registrations queue setup functions before main runs. When the command line names a
 * script, a headless engine is built and each queued setup is applied to its runner before the
 * file runs, so the script can use what they added. The runner's result becomes the exit code.
 */
#include "script_mode.h"

#include <iostream>
#include <memory>
#include <vector>

#include "app_mode.h"
#include "engine_setup.h"

namespace app {

namespace {

// Built on first call, so registrations in other files work in whatever order static
// initialisation runs them.
std::vector<std::function<void(platform::ScriptRunner&)>>& Setups() {
    static std::vector<std::function<void(platform::ScriptRunner&)>> setups;
    return setups;
}

int RunScript(const AppOptions& options, const std::filesystem::path& file) {
    auto backend = MakeHeadlessBackend(options);
    // Taken before the move empties `backend`; the engine then owns the object.
    platform::HeadlessBackend& headless = *backend;
    auto engine = MakeEngine(options, std::move(backend));
    platform::ScriptRunner runner(*engine, headless, std::cout, std::cerr);
    for (const auto& setup : Setups()) setup(runner);
    if (!options.scene.empty()) {
        const auto scene = StartScene(*engine, options);
        if (!scene) {
            std::cerr << "playroom: no scene is registered as " << options.scene << "\n";
            return 2;
        }
        runner.OpenScene(*scene);
    }
    return runner.RunFile(file);
}

const ModeRegistration kScriptMode{[] {
    // Shared by the three lambdas: parsing fills the path the other two read.
    auto file = std::make_shared<std::filesystem::path>();
    return AppMode{
        .name = "--script",
        .addOptions =
            [file](CLI::App& cli) {
                // get_option throws for an unknown name, so the shared options must be added
                // first.
                cli.add_option("--script", *file, "Run a scenario script headless (docs/automation.md)")
                    ->type_name("FILE")
                    ->excludes(cli.get_option("--frames"))
                    ->excludes(cli.get_option("--screenshot"))
                    ->excludes(cli.get_option("--fullscreen"));
            },
        .chosen = [file] { return !file->empty(); },
        .run = [file](const AppOptions& options) { return RunScript(options, *file); },
    };
}()};

}  // namespace

ScriptSetupRegistration::ScriptSetupRegistration(std::function<void(platform::ScriptRunner&)> setup) {
    Setups().push_back(std::move(setup));
}

}  // namespace app

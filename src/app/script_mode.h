// --script FILE: runs a scenario headless (platform/script_runner.h) and exits with its result.
#pragma once

#include <functional>

#include "platform/script_runner.h"

namespace app {

// Adds commands or dump sections to every script run; the game adds its own with a file-scope
// registration in its file in src/app.
struct ScriptSetupRegistration {
    explicit ScriptSetupRegistration(std::function<void(platform::ScriptRunner& runner)> setup);
};

}  // namespace app

// Modes: ways to run the program besides playing in a window (a scenario script, and later the robot).
// A mode lives in its own file in src/app and registers itself with a file-scope ModeRegistration, so a
// new mode adds options and a way to run without touching main.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "command_line.h"

namespace app {

struct AppMode {
    std::string name;                               // its option, for messages ("--script")
    std::function<void(CLI::App& cli)> addOptions;  // adds the mode's options; their values stay in the mode
    std::function<bool()> chosen;                   // after parsing: the command line asks for this mode
    std::function<int(const AppOptions& options)> run;  // runs it; the result is the exit code
    bool takesStart = false;                            // --start names the first mini-game it plays
};

// Every registered mode, ordered by name (so --help lists them the same way in every build).
const std::vector<AppMode>& Modes();

struct ModeRegistration {
    explicit ModeRegistration(AppMode mode);
};

}  // namespace app

// Playing: the game in a window (or headless with --headless), from scene 0 or --scene, until it quits
// or --frames have run; then --screenshot saves the last frame.
#pragma once

#include "command_line.h"

namespace app {

// Runs the game; the result is the exit code.
int RunPlay(const AppOptions& options);

}  // namespace app

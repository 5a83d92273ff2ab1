// Where the game keeps what it stores between runs.
#pragma once

#include <filesystem>

namespace platform {

// The per-user data folder for "playroom": SDL's preference path ($XDG_DATA_HOME/playroom, else
// ~/.local/share/playroom on Linux), created if it can be. "playroom-data" in the working folder when the
// system names no home at all.
std::filesystem::path DefaultDataDir();

}  // namespace platform

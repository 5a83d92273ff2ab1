// What an engine is made with, beyond its backend.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "log.h"

namespace platform {

struct EngineOptions {
    std::filesystem::path assetsDir;  // baked assets; empty: the build's or the installed assets folder
    std::filesystem::path dataDir;    // the store's folder; empty: the user's data folder
    std::uint64_t seed = 1;           // random numbers
    std::string deviceModel;          // answers the tablet test
    LogLevel printLevel = LogLevel::Warning;
    bool kiosk = false;  // child-proof: closing the window ends nothing; the game guards its own exits
};

// The assets folder to use when none is given: share/playroom beside the program's bin folder when it
// is installed, else the build's; if neither is there, the install's share folder (for the message).
std::filesystem::path DefaultAssetsDir();

}  // namespace platform

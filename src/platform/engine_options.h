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
};

// The assets folder to use when none is given: the build's, else the installed share folder.
std::filesystem::path DefaultAssetsDir();

}  // namespace platform

// The device the game runs on: its model name (for the game's tablet test).
#pragma once

#include <string>

namespace platform {

struct Device {
    // The model name, e.g. "iPad8,1"; set by --device-model or --tablet, empty otherwise.
    std::string model;
};

}  // namespace platform

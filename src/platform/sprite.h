// A baked picture: its file, pixel size, pixels per world unit and pivot.
#pragma once

#include <filesystem>
#include <string>

#include "math.h"

namespace platform {

struct Sprite {
    std::string name;          // name inside its resource path, e.g. "A"
    std::string resourcePath;  // e.g. "Sprites/letters/solid"
    std::filesystem::path file;
    int width = 0, height = 0;  // pixels
    float pixelsPerUnit = 216;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the picture, (0, 0) bottom-left

    // Size in world units at scale 1.
    Vec2 SizeInUnits() const {
        return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
    }
};

}  // namespace platform

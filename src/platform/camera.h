// The main camera: orthographic, centred on (0, 0), 10 units in front of the play field (z = 0),
// half-height 5 units; its half-width follows the screen's aspect (16:9 gives ±8.89, 4:3 ±6.67).
#pragma once

#include "math.h"

namespace platform {

class Camera {
public:
    static constexpr float kHalfHeight = 5;
    static constexpr float kDistance = 10;

    // Screen size in pixels; set by the engine every frame from the backend.
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 ScreenSize() const { return screen_; }
    float Aspect() const { return screen_.y > 0 ? screen_.x / screen_.y : 16.0f / 9.0f; }
    float HalfWidth() const { return kHalfHeight * Aspect(); }

    // World point at `depth` in front of the camera under a screen pixel (origin top-left, y down).
    // Orthographic, so depth only sets z: depth 10 is the play field.
    Vec3 ScreenToWorld(Vec2 screen, float depth = kDistance) const;
    // Screen pixel of a world point.
    Vec2 WorldToScreen(Vec3 world) const;

private:
    Vec2 screen_{1920, 1080};
};

}  // namespace platform

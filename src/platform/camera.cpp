#include "camera.h"

namespace platform {

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
    const float unitsPerPixel = 2 * kHalfHeight / screen_.y;
    return {(screen.x - screen_.x / 2) * unitsPerPixel, (screen_.y / 2 - screen.y) * unitsPerPixel,
            depth - kDistance};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const float pixelsPerUnit = screen_.y / (2 * kHalfHeight);
    return {screen_.x / 2 + world.x * pixelsPerUnit, screen_.y / 2 - world.y * pixelsPerUnit};
}

}  // namespace platform

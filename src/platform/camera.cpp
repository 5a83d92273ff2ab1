#include "camera.h"

#include <algorithm>

namespace platform {

FieldView FieldView::Fit(Vec2 screen, float halfHeight, float layoutAspect) {
    if (screen.x <= 0 || screen.y <= 0) return {{}, screen, 0};
    const float fullHeight = screen.y / (2 * halfHeight);
    const float fullWidth = screen.x / (2 * halfHeight * layoutAspect);
    if (fullHeight <= fullWidth) return {{0, 0}, screen, fullHeight};
    const float bandHeight = 2 * halfHeight * fullWidth;
    return {{0, (screen.y - bandHeight) / 2}, {screen.x, bandHeight}, fullWidth};
}

float Camera::Aspect() const {
    const float screenAspect = screen_.y > 0 ? screen_.x / screen_.y : layoutAspect_;
    return std::max(screenAspect, layoutAspect_);
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
    const FieldView view = View();
    if (view.pixelsPerUnit <= 0) return {0, 0, depth - kDistance};
    const Vec2 centre = screen_ * 0.5f;  // the band is centred on the screen
    return {(screen.x - centre.x) / view.pixelsPerUnit, (centre.y - screen.y) / view.pixelsPerUnit,
            depth - kDistance};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const float pixelsPerUnit = View().pixelsPerUnit;
    const Vec2 centre = screen_ * 0.5f;
    return {centre.x + world.x * pixelsPerUnit, centre.y - world.y * pixelsPerUnit};
}

}  // namespace platform

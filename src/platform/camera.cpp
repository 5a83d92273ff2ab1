#include "camera.h"

namespace platform {

namespace {

// A screen this close to the layout's aspect counts as that aspect: 1920 × 1080 is 16:9 to the float's
// last bit, and gets no bars a fraction of a pixel high.
bool AtLeastAsWide(float screenAspect, float layoutAspect) {
    return screenAspect >= layoutAspect * (1 - 1e-5f);
}

}  // namespace

FieldView FieldView::Fit(Vec2 screen, float halfHeight, float layoutAspect) {
    if (screen.x <= 0 || screen.y <= 0) return {{}, screen, 0};
    if (AtLeastAsWide(screen.x / screen.y, layoutAspect))
        return {{0, 0}, screen, screen.y / (2 * halfHeight)};
    const float pixelsPerUnit = screen.x / (2 * halfHeight * layoutAspect);
    const float bandHeight = 2 * halfHeight * pixelsPerUnit;
    return {{0, (screen.y - bandHeight) / 2}, {screen.x, bandHeight}, pixelsPerUnit};
}

float Camera::Aspect() const {
    const float screenAspect = screen_.y > 0 ? screen_.x / screen_.y : layoutAspect_;
    return AtLeastAsWide(screenAspect, layoutAspect_) ? screenAspect : layoutAspect_;
}

// Both ways scale by the band's height, so with no bars the maths (and its rounding) is that of a field
// filling the screen's height.
Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
    const FieldView view = View();
    if (view.size.y <= 0) return {0, 0, depth - kDistance};
    const float unitsPerPixel = 2 * kHalfHeight / view.size.y;
    return {(screen.x - screen_.x / 2) * unitsPerPixel, (screen_.y / 2 - screen.y) * unitsPerPixel,
            depth - kDistance};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const float pixelsPerUnit = View().size.y / (2 * kHalfHeight);
    return {screen_.x / 2 + world.x * pixelsPerUnit, screen_.y / 2 - world.y * pixelsPerUnit};
}

}  // namespace platform

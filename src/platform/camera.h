// The main camera: orthographic, centred on (0, 0), 10 units in front of the play field (z = 0),
// half-height 5 units. Its half-width follows the screen's aspect, but never below the layout's: the
// layout is made for 16:9 (±8.89), or 4:3 for the tablet layout (±6.67). A wider screen shows more on
// both sides, the field centred; a narrower one shows the whole field of the layout's aspect with bars
// above and below, and the pointer maps through that band.
#pragma once

#include "math.h"

namespace platform {

// Where the field is drawn on a screen: a band of the screen in pixels (origin top-left, y down) and the
// pixels per world unit inside it.
struct FieldView {
    Vec2 origin;  // the band's top-left pixel
    Vec2 size;    // the band's size in pixels: the whole screen, or its full width between two bars
    float pixelsPerUnit = 0;

    // Fits a field `halfHeight` units high and at least `layoutAspect` wide (width ÷ height) on `screen`.
    static FieldView Fit(Vec2 screen, float halfHeight, float layoutAspect);
};

class Camera {
public:
    static constexpr float kHalfHeight = 5;
    static constexpr float kDistance = 10;
    static constexpr float kWideAspect = 16.0f / 9.0f;   // the layout of phones and windows
    static constexpr float kTabletAspect = 4.0f / 3.0f;  // the tablet layout

    // Screen size in pixels; set by the engine every frame from the backend.
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 ScreenSize() const { return screen_; }
    // The narrowest aspect the layout is made for (kWideAspect unless set).
    void SetLayoutAspect(float aspect) { layoutAspect_ = aspect; }
    float LayoutAspect() const { return layoutAspect_; }

    // Width ÷ height of the field shown: the screen's, but never narrower than the layout's.
    float Aspect() const;
    float HalfWidth() const { return kHalfHeight * Aspect(); }
    // The band of the screen the field is drawn in.
    FieldView View() const { return FieldView::Fit(screen_, kHalfHeight, layoutAspect_); }

    // World point at `depth` in front of the camera under a screen pixel (origin top-left, y down).
    // Orthographic, so depth only sets z: depth 10 is the play field. A pixel on a bar maps beyond ±5.
    Vec3 ScreenToWorld(Vec2 screen, float depth = kDistance) const;
    // Screen pixel of a world point.
    Vec2 WorldToScreen(Vec3 world) const;

private:
    Vec2 screen_{1920, 1080};
    float layoutAspect_ = kWideAspect;
};

}  // namespace platform

// Canvas: the root of a UI tree. It lies on the play field, centred on the camera: one canvas unit is
// 10/1080 world units, so the field shown is always 1080 canvas units high and 1080 × the camera's
// aspect wide (16:9 gives 1920, 4:3 gives 1440; a screen narrower than the layout keeps the layout's
// width, between bars: camera.h). Its object's local scale carries that unit, so every element below it has a
// world position like any other object (a picture can fly to a UI image).
//
// Layout (rect_transform.h) is always current when it is read:
//   - a RectTransform lays out itself and its subtree as soon as one of its settings changes;
//   - the canvas lays out its whole tree in its frame handling (step 6; a canvas is created before its
//     elements, so this runs before their game code) when any object changed parent since its last
//     layout, which catches re-parented elements; a frame where none did costs nothing;
//   - a screen size or layout change (step 2) is caught on demand: press hit tests (step 5) and drawing (step
//   12)
//     call EnsureLayout first, so neither sees the layout of the old size.
#pragma once

#include <cstdint>

#include "component.h"
#include "math.h"

namespace platform {

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920;   // canvas units across a 16:9 screen
    static constexpr float kReferenceHeight = 1080;  // canvas units from the screen's bottom to its top
    static constexpr float kWorldUnitsPerCanvasUnit = 10.0f / kReferenceHeight;

    // The canvas rect in canvas units: 1080 high, as wide as the screen's aspect makes it.
    Vec2 Size() const;
    // A canvas point (canvas units from the screen centre) on the play field, and back.
    Vec2 CanvasToWorld(Vec2 canvas) const;
    Vec2 WorldToCanvas(Vec2 world) const;

    // Places the canvas and lays out every RectTransform below it, parents before children.
    void LayOut();
    // Lays out again if the canvas size changed since the last layout.
    void EnsureLayout();
    // The canvas `object` lies on (its own or its nearest ancestor's), or null.
    static Canvas* Of(const SceneObject& object);

    // size.
    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override { LayOut(); }
    void Update() override;

private:
    Vec2 laidOutFor_{};                  // canvas size at the last layout
    std::uint64_t laidOutAtChange_ = 0;  // the engine's count of parent changes then
};

}  // namespace platform

// TouchDraw: the handle of a shape in "Connecting Shapes", the tip of the line the child draws. Pressing
// it starts a line from its shape; it follows the finger inside the play box and its trail draws the
// line in the shape's colour. The drag itself is the handle's Draggable.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class SceneObject;
class Trail;
}  // namespace platform

class Draggable;
class MatchObject;

class TouchDraw : public platform::Component {
public:
    platform::SceneObject* parentObject = nullptr;  // carries the owning MatchObject (set in the template)
    platform::Vec3 initialPos{};                    // where the handle stood when Init ran
    bool matched = false;                           // its shape is connected: presses and drags are ignored
    platform::Trail* trail = nullptr;               // the drawn line
    bool touchEnabled = true;                       // false while the level is paused

    // The tip moves only to points strictly inside these (world units).
    static constexpr float kMinX = -7.8f, kMaxX = 7.8f, kMinY = -3.5f, kMaxY = 4.8f;

    // Takes its place and its line's colour from its shape; sets up the drag.
    void Init();
    // Back to initialPos, then the line is cleared, so none remains.
    void UnMatchedReset();
    // Handle position − the pointer's play-field point, taken at the last press.
    platform::Vec3 offset() const;
    // Connected for good.
    void SetMatched();
    void SetTouchEnabled(bool enabled);

    void Inspect(platform::Inspector& inspector) const override;

private:
    MatchObject* Shape() const;

    Draggable* drag_ = nullptr;
};

// Draggable: a piece the child moves with a finger. On a press it keeps its grab offset (its position −
// the pointer's play-field point) and while held follows pointer + offset, but only to points strictly
// inside `bounds`: a move on or past them is dropped for that frame and the piece holds its last inside
// position (no clamping). On a screen narrower than 16:9 the sides of the bounds close in so the whole
// piece stays visible. A placed or paused piece ignores presses and drags. It can also glide toward a
// point in game time (a wrong drop sent home).
#pragma once

#include <functional>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"

class Draggable : public platform::Component {
public:
    // The box the piece's position must stay strictly inside, in world units.
    struct Bounds {
        platform::Vec2 min{}, max{};
        bool StrictlyContains(platform::Vec2 p) const {
            return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
        }
    };

    // The half-width of the 16:9 field the bounds of every game are laid out for.
    static constexpr float kWideHalfWidth = platform::Camera::kHalfHeight * 16.0f / 9.0f;

    // The game's play box; the whole 16:9 field unless the game sets its own.
    Bounds bounds{{-kWideHalfWidth, -platform::Camera::kHalfHeight},
                  {kWideHalfWidth, platform::Camera::kHalfHeight}};
    bool placed = false;  // in its place for good: presses and drags are ignored
    bool paused = false;  // the level is paused: presses and drags are ignored

    // Set by the game component that owns the piece; each may stay empty.
    std::function<void()> onGrab;     // a press was taken (offset and grab position are set)
    std::function<void()> onMove;     // every frame of a taken drag, after the move was tried, moved or not
    std::function<void()> onRelease;  // the pointer went up after a taken press

    // Position − pointer play-field point, taken at the last taken press.
    platform::Vec3 Offset() const { return offset_; }
    // Where the piece stood when the last taken press began.
    platform::Vec3 GrabPosition() const { return grabPosition_; }
    // A taken press is still down.
    bool Held() const { return held_; }

    // `bounds` as they hold on this screen: on a screen narrower than 16:9 the sides are brought in to
    // the camera's half-width less half the piece's drawn width (the field's height is the same on every
    // screen, so top and bottom stay).
    Bounds BoundsOnScreen() const;

    // Glides in the play field toward `target` at `speed` units per second of game time (still at time
    // scale 0) until within `within` of it (Euclidean, x and y); never past it. A taken press stops it.
    void GlideTo(platform::Vec3 target, float speed, float within);
    bool Gliding() const { return gliding_; }
    // Ends a glide where the piece is now (a piece placed on its way home stays there).
    void StopGlide() { gliding_ = false; }

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Update() override;
    void OnPointerDown(const platform::PointerEvent& pointer) override;
    void OnPointerDrag(const platform::PointerEvent& pointer) override;
    void OnPointerUp(const platform::PointerEvent& pointer) override;

private:
    platform::Vec3 offset_{};
    platform::Vec3 grabPosition_{};
    bool held_ = false;
    bool gliding_ = false;
    platform::Vec3 glideTarget_{};
    float glideSpeed_ = 0;
    float glideWithin_ = 0;
};

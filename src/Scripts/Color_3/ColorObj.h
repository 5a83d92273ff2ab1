// ColorObj: one object of the colour sorting game, in one colour with its own picture. The child drags it
// inside the play box; dropped on the slot of its colour it stays and plays its success, dropped on the
// other slot it glides back to where the drag began. The drag itself is the object's Draggable.
#pragma once

#include <cstdint>

#include "Util/GameColor.h"
#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class Animator;
struct Sprite;
}  // namespace platform

class Draggable;

class ColorObj : public platform::Component {
public:
    GameColor myColor = GameColor::BLUE;
    bool _matched = false;               // dropped on its slot: it no longer reacts
    float speed = 8;                     // gliding back, world units per second of game time
    platform::Animator* anim = nullptr;  // looked up by Init; trigger "matched"

    // The object moves only to points strictly inside ±kBoundX, ±kBoundY.
    static constexpr float kBoundX = 7.8f;
    static constexpr float kBoundY = 3.2f;
    // A glide back ends this close to its start (x and y), without a final snap.
    static constexpr float kHomeWithin = 0.1f;

    // Colours the object and shows its picture; the drag is set up here, so call it right after cloning.
    void Init(GameColor color, const platform::Sprite* sprite);
    // Object position − the pointer's play-field point, taken at the last press.
    platform::Vec3 offset() const;
    // Where the object stood when the current (or last) drag began.
    platform::Vec3 startPos() const;
    // Gliding back to startPos.
    bool _moveBack() const;
    // The pointer let go of it in this frame, after a press it took.
    bool ReleasedThisFrame() const;

    // Stays where it is (a glide ends): no more drags, no more contacts; its burst and "matched".
    void Matched();
    // Glides back to startPos at `speed`.
    void UnMatched();

    void Inspect(platform::Inspector& inspector) const override;

private:
    Draggable* drag_ = nullptr;
    std::uint64_t releasedFrame_ = 0;  // the frame of the last release, 0 before any
};

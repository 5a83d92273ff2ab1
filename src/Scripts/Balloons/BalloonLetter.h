// BalloonLetter: the picture a letter balloon carries. After a right tap it bursts into sparkles and flies
// straight to its target, reporting its arrival once on the frame after it lands.
#pragma once

#include "Balloons/BalloonCallback.h"
#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class Animator;
class ParticleEffect;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class BalloonLetter : public platform::Component {
public:
    bool matched = false;                     // its balloon was tapped rightly: the flight is on
    bool moveFinished = false;                // arrived
    float speed = 12;                         // flight speed, world units per second
    platform::Animator* _animator = nullptr;  // trigger "poped"
    platform::SpriteRenderer* _spriteRenderer = nullptr;
    platform::ParticleEffect* _particle = nullptr;
    BalloonCallback* callback = nullptr;
    platform::Vec2 moveTarget{-7.5f, 4};  // world point the picture flies to
    bool scaleDownWhenMoving = false;     // shrink while flying

    static constexpr float kArrivalDistance = 0.1f;
    static constexpr float kShrinkPerTick = 0.024f;  // of local scale x and y, per frame tick in flight

    // Takes the sprite renderer, animator and particle effect of the picture itself.
    void Init();
    // Shows `sprite`; the flight will go to `selectedLetterPos` and report to `balloonCallback`.
    void SetLetter(const platform::Sprite* sprite, BalloonCallback* balloonCallback,
                   platform::Vec2 selectedLetterPos);
    // Starts the flight with a burst of sparkles and "poped".
    void Matched();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
    // The flight.
    void Update() override;
};

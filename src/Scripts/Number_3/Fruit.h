// Fruit: one fruit on the tree. Once the right basket is tapped it flies straight into it at a steady
// speed and is gone the first frame it is within 0.1 of the basket.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class ParticleEffect;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class Fruit : public platform::Component {
public:
    float speed = 5;  // world units per second of game time
    platform::Vec2 moveTarget{};
    bool matched = false;                          // flying to moveTarget
    platform::ParticleEffect* particle = nullptr;  // played when the fruit sets off
    platform::SpriteRenderer* spriteRenderer = nullptr;

    static constexpr float kArrivalDistance = 0.1f;

    void Init(const platform::Sprite* fruitSprite);
    // Sets the fruit flying to `target` (world x, y).
    void OnMathced(platform::Vec2 target);

    void Inspect(platform::Inspector& inspector) const override;

protected:
    // The flight, and the arrival.
    void Update() override;
};

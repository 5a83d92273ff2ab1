/*
 * Waits in place until OnMathced stores a target and sets matched; from then on Update moves the
 * object a step per frame and destroys it on arrival.
 */
#include "Number_3/Fruit.h"

#include <algorithm>

#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

void Fruit::Init(const platform::Sprite* fruitSprite) {
    spriteRenderer = Object().GetComponent<platform::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->sprite = fruitSprite;
}

void Fruit::OnMathced(platform::Vec2 target) {
    moveTarget = target;
    if (particle) particle->Play();
    matched = true;
}

void Fruit::Update() {
    if (!matched) return;
    const platform::Vec2 at = Object().Position().XY();
    const platform::Vec2 toTarget = moveTarget - at;
    const float distance = toTarget.Length();
    // Returning here also keeps distance above zero for the division below.
    if (distance <= kArrivalDistance) {
        GetEngine().GetLog().Debug("FRUIT IN THE BASKET");
        GetEngine().Destroy(&Object());
        return;
    }
    // Capped at the distance left, so a long frame can't overshoot. At speed 5, a 0.02 s frame
    // gives a step of 0.1, which is 1/20 of the way when 2 units remain.
    const float step = std::min(speed * GetEngine().Time().DeltaTime(), distance);
    const platform::Vec2 next = at + toTarget * (step / distance);
    Object().SetPosition({next.x, next.y, 0});
}

void Fruit::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("speed", speed);
    inspector.Field("moveTarget", moveTarget);
    inspector.Field("matched", matched);
}

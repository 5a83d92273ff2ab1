/*
 * Flies a sprite from its balloon to a fixed target point and reports the landing. SetLetter
 * stores the target, the receiver and the sprite; Matched then sets the flag that lets Update move
 * the object frame by frame. On arrival Update raises moveFinished, calls the receiver and
 * destroys its own object, so SetLetter has to come before Matched for the flight to use the right
 * target and callback.
 */
#include "Balloons/BalloonLetter.h"

#include <algorithm>
#include <string>

#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

void BalloonLetter::Init() {
    _spriteRenderer = Object().GetComponent<platform::SpriteRenderer>();
    _animator = Object().GetComponent<platform::Animator>();
    _particle = Object().GetComponent<platform::ParticleEffect>();
}

void BalloonLetter::Start() {
    Init();
}

void BalloonLetter::SetLetter(const platform::Sprite* sprite, BalloonCallback* balloonCallback,
                              platform::Vec2 selectedLetterPos) {
    // Looks the components up here too, so the sprite can be set whether or not Start has run.
    Init();
    moveTarget = selectedLetterPos;
    callback = balloonCallback;
    if (_spriteRenderer) _spriteRenderer->sprite = sprite;
}

void BalloonLetter::Matched() {
    matched = true;
    if (_particle) _particle->Play();
    if (_animator) _animator->SetTrigger("poped");
}

// Arrival is tested before moving, so it is seen on the frame after the picture lands.
void BalloonLetter::Update() {
    if (!matched || moveFinished) return;
    const platform::Vec2 at = Object().Position().XY();
    const platform::Vec2 toTarget = moveTarget - at;
    const float distance = toTarget.Length();
    GetEngine().GetLog().Debug("DIST: " + std::to_string(distance));
    // On arrival the flag is set before the callback, and the object is destroyed only after it,
    // so the receiver is called while the picture still exists.
    if (distance <= kArrivalDistance) {
        moveFinished = true;
        GetEngine().GetLog().Debug("ARRIVED TRIGGERED!!");
        if (callback) callback->OnLetterArrived();
        GetEngine().Destroy(&Object());
        return;
    }
    const float delta = GetEngine().Time().DeltaTime();
    const float step = speed * delta;
    // The step is capped at the target to avoid overshooting: at speed 12 and a delta of 0.05 the
    // step is 0.6, so from distance 3 the picture covers a fifth of the way, while from 0.5 it
    // lands exactly. The division is sound because distance is above kArrivalDistance here.
    const platform::Vec2 next = step >= distance ? moveTarget : at + toTarget * (step / distance);
    Object().SetPosition({next.x, next.y, 0});
    // The shrink counts frame ticks, not seconds; a paused game (no game time) holds it with the flight,
    // and it stops at nothing rather than turning the picture inside out.
    if (scaleDownWhenMoving && delta > 0) {
        // From a scale of 1 the picture reaches zero on the 42nd moving frame, as 42 × 0.024
        // exceeds 1.
        const platform::Vec3 scale = Object().LocalScale();
        Object().SetLocalScale(
            {std::max(0.0f, scale.x - kShrinkPerTick), std::max(0.0f, scale.y - kShrinkPerTick), scale.z});
    }
}

void BalloonLetter::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("matched", matched);
    inspector.Field("moveFinished", moveFinished);
    inspector.Field("speed", speed);
    inspector.Field("moveTarget", moveTarget);
    inspector.Field("scaleDownWhenMoving", scaleDownWhenMoving);
}

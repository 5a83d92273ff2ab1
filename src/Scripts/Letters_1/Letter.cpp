#include "Letters_1/Letter.h"

#include "Letters_1/VariantSprite.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

void Letter::Start() {
    _anim = Object().GetComponent<platform::Animator>();
    _spriteRenderer = Object().GetComponent<platform::SpriteRenderer>();
    // The first item of the variant from the start: the scene's own picture belongs to no variant.
    UpdateSprite();
}

void Letter::UpdateSprite() {
    _spriteRenderer->sprite = VariantSprite(_letterSprites, _numbersSprites, _shapesSprites, _currentIndex);
}

void Letter::Reset(int index) {
    _matched = false;
    _anim->SetTrigger("reset");
    _currentIndex = index;
    UpdateSprite();
}

void Letter::OnMatched(platform::Vec3 slot) {
    _matched = true;
    const bool letters = !Utils::IsLevelNumberOne() && !Utils::IsLevelShapeOne();
    const float s = letters ? kLetterSnapOffset : 0;
    Object().SetPosition({slot.x + s, slot.y - s, 0});
    _anim->SetTrigger("matched");
    StartRoutine(StartMoving());
}

platform::Routine Letter::StartMoving() {
    co_await platform::WaitScaled{kParticleDelay};
    if (auto* burst = Object().GetComponentInChildren<platform::ParticleEffect>()) {
        burst->Play();
    } else {
        GetEngine().GetLog().Warning("Letter: no particle effect on the piece");
    }
}

void Letter::Pause() {
    _paused = true;
}
void Letter::Resume() {
    _paused = false;
}

platform::Vec3 Letter::PointerInWorld() const {
    platform::Engine& engine = GetEngine();
    return engine.MainCamera().ScreenToWorld(engine.GetInput().PointerScreenPosition(),
                                             platform::Camera::kDistance);
}

void Letter::OnPointerDown() {
    if (_paused || _matched) return;
    offset = Object().Position() - PointerInWorld();
}

void Letter::OnPointerDrag() {
    if (_paused || _matched) return;
    const platform::Vec3 next = PointerInWorld() + offset;
    // No clamping: a point on or past the box is dropped for this frame and the piece stays put.
    if (next.y > -kBoundY && next.y < kBoundY && next.x > -kBoundX && next.x < kBoundX)
        Object().SetPosition(next);
}

void Letter::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("offset", offset);
    inspector.Field("_matched", _matched);
    inspector.Field("_paused", _paused);
    inspector.Field("_speed", _speed);
    inspector.Field("_currentIndex", _currentIndex);
}

/*
 * Handles the piece the child drags: its picture, its drag lock, and the snap and burst on a
 * match. Start finds the components the other methods use, so it has to run before them. A match
 * locks the drag, moves the piece and starts a delayed burst; Reset undoes the lock and shows
 * another item.
 */
#include "Letters_1/Letter.h"

#include "Letters_1/VariantSprite.h"
#include "Util/Draggable.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

void Letter::Start() {
    _anim = Object().GetComponent<platform::Animator>();
    _spriteRenderer = Object().GetComponent<platform::SpriteRenderer>();
    _drag = Object().GetComponent<Draggable>();
    _drag->bounds = {{-kBoundX, -kBoundY}, {kBoundX, kBoundY}};
    // The first item of the variant from the start: the scene's own picture belongs to no variant.
    UpdateSprite();
}

void Letter::UpdateSprite() {
    _spriteRenderer->sprite = VariantSprite(_letterSprites, _numbersSprites, _shapesSprites, _currentIndex);
}

void Letter::Reset(int index) {
    // The piece's flag and the drag's lock change together, here and in OnMatched; if they parted,
    // a new piece could stay locked or a matched one could still be dragged.
    _matched = _drag->placed = false;
    _anim->SetTrigger("reset");
    _currentIndex = index;
    UpdateSprite();
}

void Letter::OnMatched(platform::Vec3 slot) {
    _matched = _drag->placed = true;
    const bool letters = !Utils::IsLevelNumberOne() && !Utils::IsLevelShapeOne();
    const float s = letters ? kLetterSnapOffset : 0;
    // With letters, a slot at (2, 1) puts the piece at (2.15, 0.85); numbers and shapes land on
    // (2, 1) itself.
    Object().SetPosition({slot.x + s, slot.y - s, 0});
    _anim->SetTrigger("matched");
    StartRoutine(StartMoving());
}

platform::Routine Letter::StartMoving() {
    co_await platform::WaitScaled{kParticleDelay};
    // A piece without a particle effect only logs a warning, and the match goes on.
    if (auto* burst = Object().GetComponentInChildren<platform::ParticleEffect>()) {
        burst->Play();
    } else {
        GetEngine().GetLog().Warning("Letter: no particle effect on the piece");
    }
}

void Letter::Pause() {
    _paused = _drag->paused = true;
}
void Letter::Resume() {
    _paused = _drag->paused = false;
}

void Letter::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_matched", _matched);
    inspector.Field("_paused", _paused);
    inspector.Field("_speed", _speed);
    inspector.Field("_currentIndex", _currentIndex);
}

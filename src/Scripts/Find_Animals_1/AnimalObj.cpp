/*
 * Turns a tap on a grid cell into a right or wrong answer by comparing the kind sought with the
 * kind shown. Init must run before the cell is opened to taps, since the tap handler uses the
 * components and the callback stored there. A right answer is final: the cell stays matched and
 * reports only once.
 */
#include "Find_Animals_1/AnimalObj.h"

#include "Puzzle_1/PuzzleCallback.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/particle_effect.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

void AnimalObj::Init(AnimalType kindToFind, AnimalType kindShown, const platform::Sprite* sprite,
                     PuzzleCallback* manager) {
    myAnimal = kindToFind;
    selectedAnimal = kindShown;
    callback = manager;
    anim = Object().GetComponent<platform::Animator>();
    audioSrc = Object().GetComponent<platform::AudioSource>();
    particle = Object().GetComponentInChildren<platform::ParticleEffect>();
    Object().GetComponent<platform::SpriteRenderer>()->sprite = sprite;
}

void AnimalObj::OnPointerDown(const platform::PointerEvent&) {
    // matched needs its own test because the manager reopens all cells together, found ones
    // included.
    if (matched || !touchEnabled) return;
    if (myAnimal == selectedAnimal) {
        audioSrc->PlayOneShot(matchAudio);
        matched = true;
        callback->OnMatched();
        anim->SetTrigger("matched");
        // The particle effect is optional; the animator and audio source are not.
        if (particle) particle->Play();
    } else {
        audioSrc->PlayOneShot(unmatchAudio);
        anim->SetTrigger("unmatched");
    }
}

void AnimalObj::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("touchEnabled", touchEnabled);
    inspector.Field("matched", matched);
    inspector.Field("myAnimal", myAnimal);
    inspector.Field("selectedAnimal", selectedAnimal);
}

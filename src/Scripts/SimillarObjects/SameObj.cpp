/*
 * Holds the state of one card and plays the sound and animation for each change. A tap only asks
 * the manager through OnSelected; the manager compares myIndex values and calls Selected, Matched
 * or UnMatched in reply. Init must come first, because those methods use the components it looks
 * up.
 */
#include "SimillarObjects/SameObj.h"

#include <string>

#include "SimillarObjects/SimillarCallback.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

void SameObj::Init(int index, const platform::Sprite* sprite, SimillarCallback* receiver) {
    myIndex = index;
    Object().GetComponent<platform::SpriteRenderer>()->sprite = sprite;
    animator = Object().GetComponent<platform::Animator>();
    audioSource = Object().GetComponent<platform::AudioSource>();
    particle = Object().GetComponentInChildren<platform::ParticleEffect>();
    // Cards are dealt again in later rounds, so the flags left by the last one are cleared; a card
    // still marked matched would ignore taps.
    touchEnabled = true;
    matched = false;
    selected = false;
    audioSource->PlayOneShot(entry);
    animator->SetTrigger("enter");
    callback = receiver;
}

void SameObj::OnPointerDown(const platform::PointerEvent&) {
    GetEngine().GetLog().Debug("Card tapped: " + std::to_string(myIndex));
    if (!matched && touchEnabled && !selected && callback) callback->OnSelected(*this);
}

void SameObj::Selected() {
    selected = true;
    animator->SetTrigger("selected");
}

void SameObj::Matched() {
    // Stays set until the next Init, which keeps a found card out of play while it leaves.
    matched = true;
    audioSource->PlayOneShot(match);
    if (particle) particle->Play();
    animator->SetTrigger("matched");
}

void SameObj::UnMatched() {
    audioSource->PlayOneShot(unMtach);
    animator->SetTrigger("unmatched");
    // Without this the first card of a wrong pair would refuse its next tap.
    selected = false;
}

void SameObj::UnSelected() {
    animator->SetTrigger("unselected");
    selected = false;
}

void SameObj::Enter() {
    animator->SetTrigger("enter");
}

void SameObj::Exit() {
    animator->SetTrigger("exit");
}

void SameObj::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("myIndex", myIndex);
    inspector.Field("matched", matched);
    inspector.Field("selected", selected);
    inspector.Field("touchEnabled", touchEnabled);
}

/*
 * Compares the tapped basket's number index with the round's right one and answers with sound and
 * animation. Init must come first, since it finds the components and stores both indexes and the
 * callback. A right tap locks the basket and reports it, while a wrong tap changes no state. Hide
 * and Exit only fire animator triggers; the manager destroys the object.
 */
#include "Number_3/Basket.h"

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/particle_effect.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

void Basket::Init(int basketIndex, int rightIndex, const platform::Sprite* numberSprite,
                  BasketCallback* basketCallback) {
    anim = Object().GetComponent<platform::Animator>();
    audioSrc = Object().GetComponent<platform::AudioSource>();
    numberImage = numberImageObj ? numberImageObj->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (numberImage) numberImage->sprite = numberSprite;
    callback = basketCallback;
    index = basketIndex;
    selectedIndex = rightIndex;
}

void Basket::OnPointerDown(const platform::PointerEvent&) {
    // Without the matched test, a second tap on the right basket would count the round twice.
    if (matched || !touchEnabled) return;
    if (index == selectedIndex) {
        matched = true;
        if (audioSrc) audioSrc->PlayOneShot(correctClip);
        if (anim) anim->SetTrigger("correct");
        if (particale) particale->Play();
        if (callback) callback->OnMatched();
    } else {
        if (audioSrc) audioSrc->PlayOneShot(wrongClip);
        if (anim) anim->SetTrigger("wrong");
    }
}

void Basket::Exit() {
    if (anim) anim->SetTrigger("exit");
}

void Basket::Hide() {
    if (anim) anim->SetTrigger("hide");
}

void Basket::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("index", index);
    inspector.Field("selectedIndex", selectedIndex);
    inspector.Field("touchEnabled", touchEnabled);
    inspector.Field("matched", matched);
}

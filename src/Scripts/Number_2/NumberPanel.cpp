/*
 * Sets up a panel in one of two forms and turns its first accepted tap into a single report. Init
 * or InitColor runs first; both go through SetUp, which finds the components, stores the callback
 * and starts the entry sound. The tap handler then uses what they stored: isColor decides which
 * value is reported, and matched closes the panel for good.
 */
#include "Number_2/NumberPanel.h"

#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/particle_effect.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace {

// A null object, or one without a sprite renderer, is passed over, so a panel may lack any of
// these parts.
void ShowSprite(platform::SceneObject* object, const platform::Sprite* sprite) {
    if (auto* renderer = object ? object->GetComponent<platform::SpriteRenderer>() : nullptr) {
        renderer->sprite = sprite;
    }
}

}  // namespace

void NumberPanel::SetUp(NumberCallBack* numberCallBack) {
    anim = Object().GetComponent<platform::Animator>();
    audioSource = Object().GetComponent<platform::AudioSource>();
    callBack = numberCallBack;
    if (audioSource) {
        audioSource->SetVolume(kEntryVolume);
        audioSource->clip = entryAudio;
        audioSource->Play();
    }
}

void NumberPanel::Init(int index, const platform::Sprite* number, const platform::Sprite* icon,
                       const std::string& numberTxt, NumberCallBack* numberCallBack) {
    myIndex = index;
    SetUp(numberCallBack);
    ShowSprite(numberObj, number);
    ShowSprite(iconObj, icon);
    if (numberText) numberText->text = numberTxt;
}

void NumberPanel::InitColor(GameColor color, const platform::Sprite* bottomImage,
                            NumberCallBack* numberCallBack) {
    // Makes the tap report myColor; myIndex is not set on this path and keeps its default.
    isColor = true;
    myColor = color;
    SetUp(numberCallBack);
    ShowSprite(numberObj, bottomImage);
    ShowSprite(infoBgObj, colorInfoBg);
    ShowSprite(iconObj, colorIcon);
    if (auto* icon = iconObj ? iconObj->GetComponent<platform::SpriteRenderer>() : nullptr) {
        icon->color = Utils::GetDisplayColor(color);
    }
    if (numberText) {
        numberText->color = Utils::GetDisplayColor(color);
        // The colour's name as the enumeration spells it: "RED", "YELLOW", …
        numberText->text = Utils::GetColorText(color);
    }
}

void NumberPanel::OnPointerDown(const platform::PointerEvent&) {
    // The manager adds one to its count per report, so a second report from the same panel would
    // end the round too early.
    if (matched || !touchEnabled) return;
    if (audioSource) {
        audioSource->SetVolume(kMatchedVolume);
        audioSource->PlayOneShot(matchedAudio);
    }
    matched = true;
    if (particale) particale->Object().SetActive(true);
    if (anim) anim->SetTrigger("reveal");
    // The number index is reported, not the numeral: the panel for "one" sends 0.
    if (callBack) callBack->OnMatched(isColor ? static_cast<int>(myColor) : myIndex);
}

void NumberPanel::Exit() {
    if (anim) anim->SetTrigger("exit");
}

void NumberPanel::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("matched", matched);
    inspector.Field("touchEnabled", touchEnabled);
    inspector.Field("isColor", isColor);
    inspector.Field("myColor", myColor);
    inspector.Field("myIndex", myIndex);
}

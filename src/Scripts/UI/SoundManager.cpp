/*
 * Turns two flags into a volume ramp: EndSound and StartSound each set one and clear the other,
 * and Update then moves the volume by one step per frame. Start must run first, since both fades
 * need the source and its base volume.
 */
#include "UI/SoundManager.h"

#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/scene_object.h"

void SoundManager::Start() {
    audio = Object().GetComponent<platform::AudioSource>();
    baseVolume = audio->Volume();
}

void SoundManager::EndSound() {
    starting = false;
    audio->SetVolume(baseVolume);
    ending = true;
}

void SoundManager::StartSound() {
    ending = false;
    audio->SetVolume(0);
    starting = true;
}

void SoundManager::Update() {
    if (ending) {
        if (audio->Volume() >= 0) audio->SetVolume(audio->Volume() - kStep);
    } else if (starting) {
        // The test comes before the step, so the last step can end up to one kStep above
        // baseVolume.
        if (audio->Volume() <= baseVolume) audio->SetVolume(audio->Volume() + kStep);
    }
}

void SoundManager::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("ending", ending);
    inspector.Field("starting", starting);
    inspector.Field("baseVolume", baseVolume);
}

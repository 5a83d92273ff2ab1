// SoundManager: fades the scene's background music out and in, one fixed step per frame, whatever
// the time scale (so pausing fades the music out).
#pragma once

#include "platform/component.h"

namespace platform {
class AudioSource;
}

class SoundManager : public platform::Component {
public:
    platform::AudioSource* audio = nullptr;
    bool ending = false;
    bool starting = false;
    float baseVolume = 0;

    static constexpr float kStep = 0.05f;  // volume change per frame

    // Fades out from the base volume.
    void EndSound();
    // Fades in from silence up to just past the base volume.
    void StartSound();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
    void Update() override;
};

// AudioMixer: mixes every playing source into 48 kHz stereo float; the audio device pulls from it.
#pragma once

namespace platform {

class AudioMixer {
public:
    // Advances scheduling by one frame of `realSeconds`; headless, this also moves the audio clock.
    void AdvanceFrame(double realSeconds, bool headless);
};

}  // namespace platform

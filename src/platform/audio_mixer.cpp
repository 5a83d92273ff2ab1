#include "audio_mixer.h"

namespace platform {

void AudioMixer::AdvanceFrame(double realSeconds, bool headless) {
    (void)realSeconds;
    (void)headless;
}

}  // namespace platform

// A mono clip of one value for the tests of what plays clips: its length is all they need of it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"

namespace platform::testing {

// A mono clip `name` of `seconds` holding `value` in every frame.
inline std::shared_ptr<const AudioClip> ConstantClip(const char* name, double seconds, float value = 0.25f) {
    return AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(seconds * 48000), value),
                                  1);
}

}  // namespace platform::testing

// The game's short sound effects (match, wrong, entry, pop, snap, reveal, star, click, level_complete).
#pragma once

#include <vector>

#include "audio_clip.h"

namespace bake::audio {

// Synthesises every effect as a mono clip, peaking near -3 dBFS and starting and ending at zero.
std::vector<AudioClip> MakeSoundEffects();

}  // namespace bake::audio

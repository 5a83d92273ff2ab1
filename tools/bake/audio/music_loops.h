// The two background music loops, music_menu and music_level.
#pragma once

#include <vector>

#include "audio_clip.h"

namespace bake::audio {

// Renders both loops as stereo clips of whole bars whose end flows into their start without a seam.
// Throws std::invalid_argument if a built-in score is malformed.
std::vector<AudioClip> MakeMusicLoops();

}  // namespace bake::audio

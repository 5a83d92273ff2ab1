// Writes a clip as a RIFF WAVE file of 16-bit PCM at the clip rate.
#pragma once

#include <filesystem>
#include <string>

#include "audio_clip.h"

namespace bake::audio {

// Writes `clip` to `path` (same clip, same bytes); returns false with a one-line reason in `error`.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip, std::string& error);

}  // namespace bake::audio

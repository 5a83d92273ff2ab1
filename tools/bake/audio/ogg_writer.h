// Writes a clip as an Ogg Vorbis file: music and narration are long, and compressed they take a tenth of
// their PCM size.
#pragma once

#include <filesystem>
#include <string>

#include "audio_clip.h"

namespace bake::audio {

// Writes `clip` to `path` at the clip rate (same clip, same bytes: the stream serial is fixed and the
// encoder has no randomness); returns false with a one-line reason in `error`.
bool WriteOgg(const std::filesystem::path& path, const AudioClip& clip, std::string& error);

}  // namespace bake::audio

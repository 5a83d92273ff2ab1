// Narration clips: every item of a timing table spoken inside its own segment, silence elsewhere.
#pragma once

#include <optional>
#include <string>

#include "audio_clip.h"
#include "narration_script.h"
#include "speech_voice.h"

namespace bake::audio {

// Speaks each row of `script` with `voice` inside the part of its segment that no other row shares, at a
// speaking rate that fills it; the clip lasts past the last row's end. nullopt with a one-line reason in
// `error` if the voice fails or an item cannot be made to fit.
std::optional<AudioClip> MakeNarrationClip(const SpeechVoice& voice, const NarrationScript& script,
                                           std::string& error);

}  // namespace bake::audio

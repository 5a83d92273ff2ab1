// AudioLibrary: sound clips by name, each read from its file once and then shared.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio_clip.h"
#include "log.h"

namespace platform {

class Engine;

class AudioLibrary {
public:
    // The clip named `name`, read from `file` on the first request for that name. Later requests return the
    // same clip whatever file they pass; a clip that failed to load stays null (logged once, by the first
    // request).
    std::shared_ptr<const AudioClip> Load(std::string_view name, const std::filesystem::path& file, Log& log);
    // Names requested so far, loaded or not.
    std::size_t Size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

// The baked clip `name` (<assets>/audio/<name>.ogg or .wav, see Resources::AudioFile) from the engine's library:
// what content calls to give a source its clip. Null, logged once, if the file is missing or damaged.
std::shared_ptr<const AudioClip> LoadClip(Engine& engine, std::string_view name);

}  // namespace platform

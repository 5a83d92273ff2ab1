#include "audio_library.h"

#include "engine.h"

namespace platform {

std::shared_ptr<const AudioClip> AudioLibrary::Load(std::string_view name, const std::filesystem::path& file,
                                                    Log& log) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    auto clip = AudioClip::LoadFile(std::string(name), file, log);
    clips_.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const AudioClip> LoadClip(Engine& engine, std::string_view name) {
    return engine.Audio().Clips().Load(name, engine.GetResources().AudioFile(name), engine.GetLog());
}

}  // namespace platform

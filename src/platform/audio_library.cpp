/*
 * Keeps one entry per name, stamped with the number of the last scene that asked for it. Both load
 * calls go through Find and differ only in the opener they pass. ReleaseUnused compares the stamps
 * with the current scene and drops older entries nobody else holds.
 */
#include "audio_library.h"

#include "engine.h"

namespace platform {

std::shared_ptr<const AudioClip> AudioLibrary::Load(std::string_view name, const std::filesystem::path& file,
                                                    Log& log) {
    return Find(name, file, log, &AudioClip::LoadFile);
}

std::shared_ptr<const AudioClip> AudioLibrary::LoadStreamed(std::string_view name,
                                                            const std::filesystem::path& file, Log& log) {
    return Find(name, file, log, &AudioClip::OpenStreamed);
}

std::shared_ptr<const AudioClip> AudioLibrary::Find(std::string_view name, const std::filesystem::path& file,
                                                    Log& log, Opener open) {
    if (const auto found = clips_.find(name); found != clips_.end()) {
        found->second.scene = scene_;
        return found->second.clip;
    }
    // A null result is stored too, so a broken file is not read again on every request; a later
    // scene retries it once ReleaseUnused has dropped the entry.
    auto clip = open(std::string(name), file, log);
    clips_.emplace(std::string(name), Entry{clip, scene_});
    return clip;
}

void AudioLibrary::ReleaseUnused() {
    // Find stamps entries with the current scene, so after a complete sweep no older ones can
    // appear until NewScene.
    if (swept_ == scene_) return;
    bool heldByOthers = false;
    std::erase_if(clips_, [&](const auto& named) {
        const Entry& entry = named.second;
        if (entry.scene == scene_) return false;
        if (entry.clip && entry.clip.use_count() > 1) {
            heldByOthers = true;  // a voice still plays it, or an object kept across scenes holds it
            return false;
        }
        return true;
    });
    if (!heldByOthers) swept_ = scene_;
}

std::shared_ptr<const AudioClip> LoadClip(Engine& engine, std::string_view name) {
    return engine.Audio().Clips().Load(name, engine.GetResources().AudioFile(name), engine.GetLog());
}

std::shared_ptr<const AudioClip> LoadStreamedClip(Engine& engine, std::string_view name) {
    return engine.Audio().Clips().LoadStreamed(name, engine.GetResources().AudioFile(name), engine.GetLog());
}

}  // namespace platform

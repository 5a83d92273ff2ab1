// AudioLibrary: sound clips by name, each read from its file once per scene that asks for it and then shared.
// When the scene goes (NewScene), a clip the new scene has not asked for is released as soon as nothing
// holds it any more (no source, no voice): a decoded clip costs memory only while a scene uses it.
#pragma once

#include <cstdint>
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
    // request in a scene).
    std::shared_ptr<const AudioClip> Load(std::string_view name, const std::filesystem::path& file, Log& log);
    // The same for a clip played from its file as it plays (AudioClip::OpenStreamed: music). A name asked
    // for both ways is the clip of the first request.
    std::shared_ptr<const AudioClip> LoadStreamed(std::string_view name, const std::filesystem::path& file,
                                                  Log& log);
    // Names held: requested by this scene, or by an earlier one and still in use; loaded or not.
    std::size_t Size() const { return clips_.size(); }
    // A scene replaces the last one: what it asked for is kept only while something still holds it.
    void NewScene() { ++scene_; }
    // Releases the clips of earlier scenes that only the library holds (the mixer calls it each frame, on
    // the main thread, after it released the clips of finished voices).
    void ReleaseUnused();

private:
    using Opener = std::shared_ptr<const AudioClip> (*)(std::string, const std::filesystem::path&, Log&);
    std::shared_ptr<const AudioClip> Find(std::string_view name, const std::filesystem::path& file, Log& log,
                                          Opener open);

    struct Entry {
        std::shared_ptr<const AudioClip> clip;  // null: it failed to load (logged once per scene)
        std::uint64_t scene = 0;                // the last scene that asked for it
    };
    std::map<std::string, Entry, std::less<>> clips_;
    std::uint64_t scene_ = 0;
    std::uint64_t swept_ = 0;  // clips of scenes before this one are all released
};

// The baked clip `name` (<assets>/audio/<name>.ogg or .wav, see Resources::AudioFile) from the engine's library:
// what content calls to give a source its clip. Null, logged once, if the file is missing or damaged.
std::shared_ptr<const AudioClip> LoadClip(Engine& engine, std::string_view name);
// The same, played from disk as it plays (music: long, and heard once through at a time).
std::shared_ptr<const AudioClip> LoadStreamedClip(Engine& engine, std::string_view name);

}  // namespace platform

// Bakes effects, music and narration into the audio folder, then writes the folder's index.json.
#include "bake_audio.h"

#include <cmath>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "audio_clip.h"
#include "music_loops.h"
#include "narration.h"
#include "narration_script.h"
#include "ogg_writer.h"
#include "sound_effects.h"
#include "speech_voice.h"
#include "wav_writer.h"

namespace bake {

namespace {

using audio::AudioClip;

// Spans are written to a tenth of a millisecond: finer than any test or timing needs, and short.
double RoundSeconds(double seconds) {
    return std::round(seconds * 1e4) / 1e4;
}

// A baked clip and the file it goes to: short effects stay PCM (nothing to decode when a scene opens),
// music and narration are compressed.
struct BakedClip {
    AudioClip clip;
    bool compressed = false;

    std::string FileName() const { return clip.name + (compressed ? ".ogg" : ".wav"); }
};

bool WriteIndex(const std::filesystem::path& path, const std::vector<BakedClip>& baked, std::string& error) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BakedClip& entryClip : baked) {
        const AudioClip& clip = entryClip.clip;
        nlohmann::ordered_json entry;
        entry["name"] = clip.name;
        entry["file"] = entryClip.FileName();
        entry["channels"] = clip.channels;
        entry["samples"] = clip.FrameCount();
        if (!clip.spokenSpans.empty()) {
            nlohmann::ordered_json segments = nlohmann::ordered_json::array();
            for (const auto& span : clip.spokenSpans) {
                if (span) {
                    segments.push_back({RoundSeconds(span->start), RoundSeconds(span->end)});
                } else {
                    segments.push_back(nullptr);
                }
            }
            entry["segments"] = std::move(segments);
        }
        list.push_back(std::move(entry));
    }
    const nlohmann::ordered_json index = {{"sampleRate", audio::kSampleRate}, {"clips", std::move(list)}};
    std::ofstream file(path, std::ios::trunc);
    file << index.dump(2) << '\n';
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool BakeAudio(const std::filesystem::path& audioDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(audioDir, ec);
    if (ec) {
        error = "cannot create " + audioDir.string() + ": " + ec.message();
        return false;
    }
    const std::optional<audio::SpeechVoice> voice = audio::SpeechVoice::Load(error);
    if (!voice) return false;

    // The music renders on a second thread while the speech voice, which is not thread-safe, speaks on
    // this one; they share nothing.
    std::future<std::vector<AudioClip>> music = std::async(std::launch::async, audio::MakeMusicLoops);
    std::vector<BakedClip> clips;
    for (AudioClip& effect : audio::MakeSoundEffects()) clips.push_back({std::move(effect), false});
    bool made = true;
    for (const audio::NarrationScript& script : audio::NarrationScripts()) {
        std::optional<AudioClip> narration = audio::MakeNarrationClip(*voice, script, error);
        if (!narration) {
            made = false;
            break;
        }
        clips.push_back({std::move(*narration), true});
    }
    try {
        for (AudioClip& loop : music.get()) clips.push_back({std::move(loop), true});
    } catch (const std::invalid_argument& fault) {
        if (made) error = std::string("music score: ") + fault.what();
        made = false;
    }
    if (!made) return false;

    for (const BakedClip& baked : clips) {
        const std::filesystem::path file = audioDir / baked.FileName();
        const bool written = baked.compressed ? audio::WriteOgg(file, baked.clip, error)
                                              : audio::WriteWav(file, baked.clip, error);
        if (!written) return false;
        // A clip that changed storage leaves no stale twin for the game to find.
        std::filesystem::path twin = file;
        twin.replace_extension(baked.compressed ? ".wav" : ".ogg");
        std::filesystem::remove(twin, ec);
    }
    return WriteIndex(audioDir / "index.json", clips, error);
}

}  // namespace bake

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

bool WriteIndex(const std::filesystem::path& path, const std::vector<AudioClip>& clips, std::string& error) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AudioClip& clip : clips) {
        nlohmann::ordered_json entry;
        entry["name"] = clip.name;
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
    std::vector<AudioClip> clips = audio::MakeSoundEffects();
    bool made = true;
    for (const audio::NarrationScript& script : audio::NarrationScripts()) {
        std::optional<AudioClip> narration = audio::MakeNarrationClip(*voice, script, error);
        if (!narration) {
            made = false;
            break;
        }
        clips.push_back(std::move(*narration));
    }
    try {
        for (AudioClip& loop : music.get()) clips.push_back(std::move(loop));
    } catch (const std::invalid_argument& fault) {
        if (made) error = std::string("music score: ") + fault.what();
        made = false;
    }
    if (!made) return false;

    for (const AudioClip& clip : clips) {
        if (!audio::WriteWav(audioDir / (clip.name + ".wav"), clip, error)) return false;
    }
    return WriteIndex(audioDir / "index.json", clips, error);
}

}  // namespace bake

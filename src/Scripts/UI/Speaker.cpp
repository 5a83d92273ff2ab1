/*
 * Plays a line as a routine that loads each part's clip, plays its segment and waits for the
 * source to fall silent before the next part. Say replaces a running line and Hush cancels it.
 * _saying holds the text while the line is under way and is cleared when the routine ends or is
 * stopped. Other narration is found by scanning the scene's audio sources, before the first part
 * and again while each part plays.
 */
#include "UI/Speaker.h"

#include <algorithm>

#include "GameManager.h"
#include "Util/AudioUtils.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

void Speaker::Start() {
    if (voice == nullptr) voice = Object().GetComponent<platform::AudioSource>();
}

void Speaker::Say(const vocabulary::SpokenLine& line) {
    // Comes before the mute test, so a call made while muted still ends the line in progress.
    Hush();
    if (GameManager::isMuted || voice == nullptr || line.count == 0) return;
    _saying = _lastSaid = line.Text();
    GetEngine().GetLog().Debug("SAY: " + _saying);
    _speaking = StartRoutine(Speak(line));
}

void Speaker::Hush() {
    if (!IsSpeaking()) return;
    StopRoutine(_speaking);
    voice->Stop();
    _saying.clear();
}

bool Speaker::IsSpeaking() const {
    // Both tests count: text left behind by a routine that was stopped elsewhere does not pass for
    // speech.
    return !_saying.empty() && IsRoutineRunning(_speaking);
}

// Takes the line by value because the routine reads its parts after Say has returned, when a
// reference could dangle.
platform::Routine Speaker::Speak(vocabulary::SpokenLine line) {
    if (NarrationPlaying()) co_await platform::WaitUntil{[this] { return !NarrationPlaying(); }};
    for (const vocabulary::SpokenPart& part : line.Parts()) {
        voice->clip = platform::LoadStreamedClip(GetEngine(), part.clipName);
        if (voice->clip == nullptr) continue;  // a missing clip is logged by the load; the line goes on
        AudioUtils::PlaySegment(*voice,
                                {static_cast<float>(part.span.start), static_cast<float>(part.span.end)});
        bool interrupted = false;
        co_await platform::WaitUntil{[this, &interrupted] {
            interrupted = NarrationPlaying();
            return interrupted || !voice->IsPlaying();
        }};
        // Narration that cuts in ends the whole line: the remaining parts are dropped, not resumed
        // later.
        if (interrupted) {
            voice->Stop();
            break;
        }
    }
    _saying.clear();
}

bool Speaker::NarrationPlaying() const {
    const auto isNarration = [](const platform::AudioSource* source) {
        return source->clip != nullptr && source->IsPlaying() &&
               std::ranges::any_of(vocabulary::kNarrationClips,
                                   [&](const vocabulary::NarrationClip& narration) {
                                       return narration.clipName == source->clip->Name();
                                   });
    };
    for (platform::SceneObject* root : GetEngine().Roots()) {
        for (platform::AudioSource* source : root->GetComponentsInChildren<platform::AudioSource>()) {
            // The speaker's own source is left out, or a part taken from a narration clip would
            // interrupt itself.
            if (source != voice && isNarration(source)) return true;
        }
    }
    return false;
}

void Speaker::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("voice", voice);
    inspector.Field("saying", _saying);
    inspector.Field("lastSaid", _lastSaid);
}

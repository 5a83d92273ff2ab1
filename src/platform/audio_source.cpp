/*
 * Turns play calls into voices of the engine's mixer and keeps a bounded log of them. Play and
 * PlayDelayed go through CanPlay to StartMain, which replaces the one main voice; PlayOneShot
 * starts extra voices listed in oneShots_. The source keeps only voice ids, so it asks the mixer
 * with FindVoice whether a voice still exists. mainRecord_ ties the main voice to its entry in
 * log_, and StartMain, Stop and Record must keep the two in step.
 */
#include "audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "component_fields.h"
#include "engine.h"
#include "math.h"
#include "scene_object.h"

namespace platform {
namespace {

// How many of the latest plays Inspect shows.
constexpr std::size_t kInspectedPlays = 8;

}  // namespace

std::string_view ToString(AudioSource::PlayKind kind) {
    switch (kind) {
        case AudioSource::PlayKind::Play:
            return "play";
        case AudioSource::PlayKind::OneShot:
            return "one-shot";
        case AudioSource::PlayKind::Delayed:
            return "delayed";
    }
    return "?";
}

std::string Describe(const AudioSource::PlayRecord& record) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, " from %.3f s, volume %.2f, at %.3f", record.from,
                  static_cast<double>(record.volume), record.start);
    // The clip name is joined as a string and only the numbers go through the fixed buffer, so a
    // long name is not cut.
    std::string line = std::string(ToString(record.kind)) + " \"" + record.clip + "\"" + numbers;
    if (record.scheduledEnd) {
        std::snprintf(numbers, sizeof numbers, ", until %.3f", *record.scheduledEnd);
        line += numbers;
    }
    return line;
}

AudioMixer& AudioSource::Mixer() const {
    return GetEngine().Audio();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Mixer().SetVoiceVolume(main_, volume_);
    // Each one-shot keeps its own scale: source volume 0.5 and scale 0.4 give 0.2. Ended one-shots
    // may still be listed here until the next PlayOneShot or StopAll.
    for (const OneShot& shot : oneShots_) Mixer().SetVoiceVolume(shot.id, volume_ * shot.scale);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Mixer().SetVoiceLoop(main_, loop);
}

bool AudioSource::CanPlay(const AudioClip* what, std::string_view call) const {
    const char* reason = !IsActiveAndEnabled() ? "the source is inactive or disabled"
                         : !what               ? "there is no clip"
                                               : nullptr;
    if (!reason) return true;
    GetEngine().GetLog().Warning("AudioSource on \"" + Object().Name() + "\": " + std::string(call) +
                                 " plays nothing: " + reason);
    return false;
}

void AudioSource::Play() {
    if (CanPlay(clip.get(), "Play")) StartMain(PlayKind::Play, 0);
}

void AudioSource::PlayDelayed(float seconds) {
    // A negative delay counts as 0, and so does NaN, because std::max returns its first argument
    // when the comparison is false.
    if (CanPlay(clip.get(), "PlayDelayed")) StartMain(PlayKind::Delayed, std::max(0.0f, seconds));
}

// Needs a non-null clip, which both callers check through CanPlay.
void AudioSource::StartMain(PlayKind kind, double delay) {
    AudioMixer& mixer = Mixer();
    mixer.StopVoice(main_);
    mainRecord_.reset();
    // The exchange uses up the position, so it serves one play only. The clamp is needed again
    // because the clip may have changed since SetTime: 12 s set on a 20 s clip becomes 5 if a 5 s
    // clip is played.
    const double from = std::clamp(std::exchange(startPosition_, 0.0), 0.0, clip->Length());
    main_ = mixer.StartVoice({.clip = clip, .from = from, .delay = delay, .volume = volume_, .loop = loop_});
    const auto voice = mixer.FindVoice(main_);
    if (!voice) {
        GetEngine().GetLog().Warning("AudioSource on \"" + Object().Name() + "\": no free voice for \"" +
                                     clip->Name() + "\"");
        return;
    }
    Record({.clip = clip->Name(), .kind = kind, .from = from, .volume = volume_, .start = voice->startTime});
    // Must follow Record, which may drop the oldest entry first; the new play is then the last
    // index.
    mainRecord_ = log_.size() - 1;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!CanPlay(oneShot.get(), "PlayOneShot")) return;
    AudioMixer& mixer = Mixer();
    // Forgets one-shots the mixer no longer knows, so the list does not grow with every shot
    // played.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.FindVoice(shot.id); });
    const float scale = Clamp01(volumeScale);
    const VoiceId id = mixer.StartVoice({.clip = oneShot, .volume = volume_ * scale});
    const auto voice = mixer.FindVoice(id);
    if (!voice) {
        GetEngine().GetLog().Warning("AudioSource on \"" + Object().Name() + "\": no free voice for \"" +
                                     oneShot->Name() + "\"");
        return;
    }
    // Stores the bare scale, not the product, so SetVolume can work out the voice's volume afresh.
    oneShots_.push_back({id, scale});
    Record({.clip = oneShot->Name(),
            .kind = PlayKind::OneShot,
            .volume = volume_ * scale,
            .start = voice->startTime});
}

void AudioSource::Stop() {
    Mixer().StopVoice(std::exchange(main_, 0));
    mainRecord_.reset();
    startPosition_ = 0;
}

void AudioSource::Pause() {
    Mixer().SetVoicePaused(main_, true);
}

void AudioSource::UnPause() {
    Mixer().SetVoicePaused(main_, false);
}

bool AudioSource::IsPlaying() const {
    const auto voice = Mixer().FindVoice(main_);
    return voice && voice->state != VoiceInfo::State::Paused;
}

double AudioSource::Time() const {
    const auto voice = Mixer().FindVoice(main_);
    return voice ? voice->position : startPosition_;
}

void AudioSource::SetTime(double seconds) {
    const double length = clip ? clip->Length() : 0;
    // NaN is caught first because std::clamp would pass it through. Without a clip the length is 0
    // and any position becomes 0, so the clip has to be assigned before the time is set.
    startPosition_ = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, std::max(length, 0.0));
    Mixer().SetVoicePosition(main_, startPosition_);
}

void AudioSource::SetScheduledEndTime(double audioClockTime) {
    if (!Mixer().FindVoice(main_)) return;
    Mixer().SetVoiceEndTime(main_, audioClockTime);
    // The main voice can outlive its log entry, in which case only the mixer gets the end time.
    if (mainRecord_) log_[*mainRecord_].scheduledEnd = audioClockTime;
}

void AudioSource::Record(PlayRecord record) {
    if (log_.size() == kMaxPlayLog) {
        log_.erase(log_.begin());
        // Erasing the front moves every entry down by one, so index 5 becomes 4. At index 0 the
        // main voice's own entry is the one dropped, and no index is left to keep.
        if (mainRecord_) mainRecord_ = *mainRecord_ == 0 ? std::nullopt : std::optional(*mainRecord_ - 1);
    }
    log_.push_back(std::move(record));
}

void AudioSource::StopAll() {
    Stop();
    for (const OneShot& shot : oneShots_) Mixer().StopVoice(shot.id);
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    StopAll();
}

void AudioSource::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("clip", clip ? std::string_view(clip->Name()) : std::string_view());
    inspector.Field("volume", volume_);
    inspector.Field("loop", loop_);
    inspector.Field("playOnAwake", playOnAwake);
    inspector.Field("playing", IsPlaying());
    inspector.Field("time", Time());
    std::vector<std::string> plays;
    // The comparison guards the unsigned subtraction: 3 plays start at 0 instead of wrapping
    // round, and 20 plays start at 12.
    const std::size_t first = log_.size() > kInspectedPlays ? log_.size() - kInspectedPlays : 0;
    for (std::size_t i = first; i < log_.size(); ++i) plays.push_back(Describe(log_[i]));
    inspector.Field("plays", plays);
}

}  // namespace platform

// AudioSource: a component that plays clips through the engine's mixer, and logs every play for tests and
// dumps.
//
// A source has one main voice and any number of one-shots:
//   Play()                    (re)starts the main voice from the play position: the one set by SetTime
//                             since the previous play, else 0. A main voice already playing or waiting is
//                             replaced.
//   PlayDelayed(s)            the same, beginning after s seconds of the audio clock (not game time: it
//                             runs on while the time scale is 0). IsPlaying is true while it waits.
//   PlayOneShot(c, k)         plays clip c once over whatever plays, at volume × k. It leaves the main
//                             voice alone, and Play, PlayDelayed and Stop leave it alone: a one-shot ends
//                             at its clip's end, or with the source.
//   Stop()                    ends the main voice; the play position goes back to 0.
//   SetTime(s)                the play position: moves the main voice while it plays, and is where the
//                             next Play starts.
//   SetScheduledEndTime(t)    the main voice stops when the audio clock reaches t.
// The narration rule of the game is SetTime(start); Play(); SetScheduledEndTime(clock + end − start).
//
// Volume changes apply at once to the main voice and to the one-shots (volume × their scale). Deactivating,
// disabling or destroying the source ends all its voices; an inactive source plays nothing (logged). With
// playOnAwake the source plays each time it becomes active and enabled (background music).
//
// Headless there is no device, but voices advance with the virtual audio clock exactly as with one
// (audio_mixer.h), so IsPlaying turns false when a non-looping clip ends or the scheduled end is reached, at
// the same clock time.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio_clip.h"
#include "audio_mixer.h"
#include "component.h"

namespace platform {

class AudioSource : public Component {
public:
    enum class PlayKind { Play, OneShot, Delayed };

    // One play of the source, as it was started.
    struct PlayRecord {
        std::string clip;  // the clip's name
        PlayKind kind = PlayKind::Play;
        double from = 0;   // seconds into the clip
        float volume = 0;  // the source's volume at the start (× the scale for a one-shot)
        double start = 0;  // audio clock time at which it begins (after the delay for PlayDelayed)
        std::optional<double> scheduledEnd{};  // audio clock time set by SetScheduledEndTime for this play
    };
    // Plays kept in the log; older ones are dropped first.
    static constexpr std::size_t kMaxPlayLog = 256;

    // What Play and PlayDelayed play (read when they are called).
    std::shared_ptr<const AudioClip> clip;
    // Play when the source becomes active and enabled.
    bool playOnAwake = false;

    // 0..1; values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Starts over at the clip's beginning when it ends; applies at once to the main voice.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    // Starts `clip` on the main voice from the play position, replacing the main voice.
    void Play();
    // Play, after `seconds` of the audio clock (it runs on while the time scale is 0).
    void PlayDelayed(float seconds);
    // Plays `oneShot` once at volume × volumeScale over whatever plays; the main voice is left alone.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // Ends the main voice (one-shots play on); the play position goes back to 0.
    void Stop();
    // Holds the main voice where it is (IsPlaying is false meanwhile); UnPause goes on from there.
    void Pause();
    void UnPause();

    // The main voice is playing or waiting for its delayed start (not paused, not ended).
    bool IsPlaying() const;
    // Seconds into the clip: where the main voice is, or where the next Play starts.
    double Time() const;
    // Clamped to 0..clip length.
    void SetTime(double seconds);
    void SetScheduledEndTime(double audioClockTime);

    // Every play, oldest first (at most kMaxPlayLog).
    const std::vector<PlayRecord>& PlayLog() const { return log_; }

    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId id = 0;
        float scale = 1;
    };

    AudioMixer& Mixer() const;
    // False, with a log line, if the source cannot play now.
    bool CanPlay(const AudioClip* what, std::string_view call) const;
    void StartMain(PlayKind kind, double delay);
    void StopAll();
    void Record(PlayRecord record);

    float volume_ = 1;
    bool loop_ = false;
    double startPosition_ = 0;
    VoiceId main_ = 0;
    std::optional<std::size_t> mainRecord_;  // index in log_ of the main voice's play
    std::vector<OneShot> oneShots_;
    std::vector<PlayRecord> log_;
};

// "play", "one-shot" or "delayed".
std::string_view ToString(AudioSource::PlayKind kind);
// One line for dumps: kind "clip" from F s, volume V, at T[, until E].
std::string Describe(const AudioSource::PlayRecord& record);

}  // namespace platform

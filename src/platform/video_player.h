// VideoPlayer: plays an authored "video" (the start-up logo): a length of time, a picture that content draws
// through onFrame, and direct audio tracks that can be muted. There is no video decoding.
//
// Frame contract (effects step):
//   - Play() marks the video playing at time 0; its audio tracks start in the effects step of that frame, so
//     a mute set anywhere in the same frame (the logo manager's start handling) applies from the first
//     sample.
//   - Each later effects step adds the frame's game time (scaled delta, as a game-time video) and calls
//     onFrame(time). Tracks play on the audio clock, which ignores the time scale.
//   - When the time reaches the length, a looping video goes on from the start (tracks restart with it);
//     otherwise onFrame sees the length once, the tracks stop, IsPlaying turns false and Time goes back to 0.
// A muted track keeps playing silently (its voice runs at volume 0), so unmuting resumes it in step.
// Deactivating, disabling or destroying the player stops it; with playOnAwake it plays on each activation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "audio_clip.h"
#include "audio_mixer.h"
#include "component.h"
#include "frame_hooks.h"

namespace platform {

class VideoPlayer : public Component, public FrameAdvancing {
public:
    // Seconds; 0 or less means the length of the longest audio track.
    double length = 0;
    bool playOnAwake = true;
    bool isLooping = false;
    // Shows the picture at `time` seconds into the video; set by content (for example, to pose an animation).
    std::function<void(float time)> onFrame;

    // Adds a direct audio track (unmuted); returns its index.
    int AddAudioTrack(std::shared_ptr<const AudioClip> clip);
    int AudioTrackCount() const { return static_cast<int>(tracks_.size()); }
    // Out-of-range tracks are ignored with a log line (and read as muted).
    void SetDirectAudioMute(int track, bool mute);
    bool IsAudioTrackMuted(int track) const;

    // Starts from time 0; ignored while playing.
    void Play();
    // Stops the video and its tracks; Time goes back to 0.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the video.
    double Time() const { return time_; }
    // The length actually played (see `length`).
    double Length() const;

    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceFrame() override;

private:
    struct Track {
        std::shared_ptr<const AudioClip> clip;
        bool muted = false;
        VoiceId voice = 0;
    };

    void StartTracks(double from);
    void StopTracks();
    void Show(double time);

    std::vector<Track> tracks_;
    bool playing_ = false;
    bool tracksPending_ = false;  // Play was called; the tracks start in the next effects step
    double time_ = 0;
};

}  // namespace platform

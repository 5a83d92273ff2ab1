/*
 * Runs a clock over a set length and reports it to a callback, with mixer voices playing
 * alongside. Play only raises flags; AdvanceFrame starts the voices on its next call, then moves
 * the time on until it loops or ends. Each track keeps its mute flag apart from its voice, so
 * muting works before, during and between plays.
 */
#include "video_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "component_fields.h"
#include "engine.h"
#include "scene_object.h"

namespace platform {

// Tracks are only ever appended, so a returned index stays valid. One added during playback is
// silent until StartTracks next runs, at a loop or a new Play.
int VideoPlayer::AddAudioTrack(std::shared_ptr<const AudioClip> clip) {
    tracks_.push_back({std::move(clip)});
    return AudioTrackCount() - 1;
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track < 0 || track >= AudioTrackCount()) {
        GetEngine().GetLog().Warning("VideoPlayer on \"" + Object().Name() + "\": no audio track " +
                                     std::to_string(track) + " to mute (it has " +
                                     std::to_string(AudioTrackCount()) + ")");
        return;
    }
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // The flag is stored as well as sent to the voice, because StartTracks reads it to choose the
    // starting volume of voices that do not exist yet.
    t.muted = mute;
    GetEngine().Audio().SetVoiceVolume(t.voice, mute ? 0.0f : 1.0f);
}

bool VideoPlayer::IsAudioTrackMuted(int track) const {
    if (track < 0 || track >= AudioTrackCount()) return true;
    return tracks_[static_cast<std::size_t>(track)].muted;
}

double VideoPlayer::Length() const {
    if (length > 0) return length;
    double longest = 0;
    for (const Track& t : tracks_) {
        if (t.clip) longest = std::max(longest, t.clip->Length());
    }
    return longest;
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!IsActiveAndEnabled()) {
        GetEngine().GetLog().Warning("VideoPlayer on \"" + Object().Name() +
                                     "\": Play ignored, it is inactive");
        return;
    }
    playing_ = true;
    tracksPending_ = true;
    time_ = 0;
}

void VideoPlayer::Stop() {
    StopTracks();
    playing_ = false;
    tracksPending_ = false;
    time_ = 0;
}

void VideoPlayer::AdvanceFrame() {
    if (!playing_) return;
    // The first step shows time 0 and adds no delta, so the picture's opening frame is not
    // skipped.
    if (tracksPending_) {
        tracksPending_ = false;
        StartTracks(0);
        Show(0);
        return;
    }
    time_ += GetEngine().Time().DeltaTime();
    const double end = Length();
    if (time_ < end) {
        Show(time_);
    } else if (isLooping && end > 0) {
        // Keeps the overshoot: with length 2, a time of 2.1 goes on at 0.1, and the tracks start
        // there too. The end > 0 test in the branch condition keeps fmod from dividing by zero.
        time_ = std::fmod(time_, end);
        StartTracks(time_);
        Show(time_);
    } else {
        // Shown before Stop resets the time. The player still counts as playing during this
        // callback, so a Play called from it is ignored.
        Show(end);
        Stop();
    }
}

void VideoPlayer::StartTracks(double from) {
    // Ends the old voices first, so a loop does not layer a second copy of each track over the
    // first.
    StopTracks();
    AudioMixer& mixer = GetEngine().Audio();
    for (Track& t : tracks_) {
        t.voice = mixer.StartVoice({.clip = t.clip, .from = from, .volume = t.muted ? 0.0f : 1.0f});
    }
}

void VideoPlayer::StopTracks() {
    // Exchanging the handle for 0 forgets the voice, so later mute or stop calls do not address
    // one that has ended.
    for (Track& t : tracks_) GetEngine().Audio().StopVoice(std::exchange(t.voice, 0));
}

void VideoPlayer::Show(double time) {
    if (onFrame) onFrame(static_cast<float>(time));
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("playing", playing_);
    inspector.Field("time", time_);
    inspector.Field("length", Length());
    inspector.Field("isLooping", isLooping);
    inspector.Field("playOnAwake", playOnAwake);
    std::vector<bool> muted;
    for (const Track& t : tracks_) muted.push_back(t.muted);
    inspector.Field("audioTrackMuted", muted);
}

}  // namespace platform

// AudioMixer: mixes every voice into 48 kHz stereo float, and keeps the audio clock; the audio device pulls
// from it.
//
// A voice is one clip playing once (or looping) from a position, at a volume, optionally starting later and
// ending at a set time. Sources (audio_source.h) and the video player start and steer voices by id.
//
// The audio clock counts sample frames delivered: by Mix when a device drives it, otherwise (headless, or no
// sound hardware) by AdvanceFrame with the frame's real time. Every start and end is a frame on that clock: a
// voice started now begins at the clock's current frame, which is exactly the next frame Mix delivers; a
// start or end at clock time t falls on frame round(t × 48000). A voice therefore plays exactly the same
// frames with a device and without one, and IsPlaying-style answers change at the same clock times.
//
// A streamed clip (music, AudioClip::OpenStreamed) is decoded a block at a time a little ahead of where its
// voice plays (audio_stream.h), by FillStreams on the device's streaming thread, and only when a device
// drives the clock: on the frame clock (headless, no sound hardware) nothing is heard, so nothing is decoded.
//
// Threads: the main thread starts, stops and changes voices, the device's thread calls Mix and its streaming
// thread FillStreams; all touch the voice table only under the mixer's mutex. The main side and FillStreams
// hold it for a few assignments; Mix holds it for one block. Neither Mix nor any call under the mutex
// allocates or frees memory: the table's capacity is reserved up front (kMaxVoices), and finished voices are
// removed, and their clips released, by AdvanceFrame on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "audio_clip.h"
#include "audio_library.h"
#include "audio_stream.h"
#include "log.h"

namespace platform {

// A voice's handle; 0 is no voice. Ids are never reused.
using VoiceId = std::uint32_t;

// What a voice plays; filled in by the caller, then passed to StartVoice.
struct VoiceDef {
    std::shared_ptr<const AudioClip> clip;
    double from = 0;    // seconds into the clip (clamped to the clip)
    double delay = 0;   // seconds on the audio clock before it begins (0: at once)
    float volume = 1;   // 0..1 (clamped); the listener volume scales it again
    bool loop = false;  // start over at the clip's beginning when it ends
};

// A live voice as the mixer sees it (tests, dumps).
struct VoiceInfo {
    enum class State { Waiting, Playing, Paused };
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    State state = State::Playing;
    double position = 0;  // seconds into the clip
    float volume = 0;     // the voice's own volume, before the listener volume
    bool loop = false;
    double startTime = 0;             // audio clock time at which it began or begins
    std::optional<double> endTime{};  // audio clock time at which it will stop, if set
};

class AudioMixer {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    static constexpr int kChannels = 2;
    // Voices that can sound at once; StartVoice refuses more.
    static constexpr std::size_t kMaxVoices = 128;
    // A change of a voice's gain (its volume or the listener volume) is spread over this many frames (5.3 ms)
    // so per-frame fades do not click; a voice begins at its full gain.
    static constexpr int kGainRampFrames = 256;

    // `log` (optional) hears of streamed clips that fail as they play; it is written on the main thread.
    explicit AudioMixer(Log* log = nullptr);

    // ---- device side
    // Writes `frames` stereo frames (2 × frames floats, each in [-1, 1]) and moves the clock by `frames`.
    // Called on the device's thread; also callable directly (tests).
    void Mix(float* out, int frames);
    // Tells whether a device's Mix calls drive the clock (SdlAudioDevice sets this); by default none does.
    void SetDeviceDrivesClock(bool drives);
    bool DeviceDrivesClock() const;
    // Decodes ahead for every voice of a streamed clip. Called by one thread at a time: the device's
    // streaming thread, every few milliseconds (or a test, in its place).
    void FillStreams();

    // ---- main thread
    // The engine's effects step, every frame: when headless or no device drives the clock, the clock and
    // every voice advance by `realSeconds`; then finished voices are removed, and a streamed clip that failed
    // as it played is logged.
    void AdvanceFrame(double realSeconds, bool headless);
    // Seconds of sample frames delivered (see the top of this file).
    double AudioClock() const;
    // Sample frames delivered.
    std::int64_t AudioClockFrames() const;

    // The global volume (0..1, clamped) that scales everything; 0 silences the output while voices go on.
    float ListenerVolume() const;
    void SetListenerVolume(float volume);

    // Starts a voice; 0 (nothing plays) if `def` has no clip or kMaxVoices voices are live.
    VoiceId StartVoice(const VoiceDef& def);
    // Ends the voice now. Unknown or finished ids are ignored by this and every other voice call.
    void StopVoice(VoiceId id);
    void SetVoiceVolume(VoiceId id, float volume);
    void SetVoiceLoop(VoiceId id, bool loop);
    // Moves the voice to `seconds` into its clip (clamped to the clip).
    void SetVoicePosition(VoiceId id, double seconds);
    // The voice stops when the clock reaches `clockTime` (at once if that time has passed).
    void SetVoiceEndTime(VoiceId id, double clockTime);
    // A paused voice keeps its position; its scheduled end still applies.
    void SetVoicePaused(VoiceId id, bool paused);
    // The voice while it is live: waiting for its start, playing or paused. Nullopt once it has ended.
    std::optional<VoiceInfo> FindVoice(VoiceId id) const;
    // Every live voice, oldest first.
    std::vector<VoiceInfo> Voices() const;

    // Clips by name (audio_library.h; LoadClip(engine, name) is the short way).
    AudioLibrary& Clips() { return clips_; }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<ClipStream> stream;  // a streamed clip's decoded blocks (null: none, silent)
        std::int64_t position = 0;           // next clip frame
        std::int64_t startFrame = 0;         // clock frame at which it begins
        std::int64_t endFrame = 0;           // clock frame at which it stops (kNever: not set)
        float volume = 1;
        float gain = 0;  // volume × listener as last applied
        bool loop = false;
        bool paused = false;
        bool finished = false;
    };
    static constexpr std::int64_t kNever = INT64_MAX;

    // Advances every voice over the next `frames` clock frames and, if `out` is not null, adds them into it.
    // Caller holds mutex_.
    void RenderLocked(float* out, std::int64_t frames);
    // The voice's samples from clip frame `position`, at most `frames` of them (lowered to what is there);
    // null for silence (a streamed block not decoded yet).
    static const float* SamplesLocked(const Voice& voice, std::int64_t position, std::int64_t& frames);
    // The opened and primed stream of a streamed clip when a device plays it; else null (logged if it fails).
    std::shared_ptr<ClipStream> OpenStream(const AudioClip& clip, std::int64_t position, bool loop);
    // Moves finished voices to released_. Caller holds mutex_.
    void RemoveFinishedLocked();
    Voice* FindLocked(VoiceId id);
    const Voice* FindLocked(VoiceId id) const;
    VoiceInfo InfoLocked(const Voice& voice) const;

    mutable std::mutex mutex_;
    // ---- guarded by mutex_
    std::vector<Voice> voices_;  // start order; capacity kMaxVoices, never reallocated
    std::int64_t clock_ = 0;
    float listener_ = 1;
    bool deviceDrivesClock_ = false;

    // ---- main thread only
    Log* log_;
    VoiceId nextId_ = 1;
    double carry_ = 0;  // frames of real time not yet advanced (headless)
    // Removed voices, their clips and streams released outside the lock.
    std::vector<Voice> released_;
    std::vector<std::string> failures_;  // of streams, logged outside the lock
    AudioLibrary clips_;

    // ---- the streaming thread only
    std::vector<std::shared_ptr<ClipStream>> filling_;
};

}  // namespace platform

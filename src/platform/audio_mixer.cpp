/*
 * Keeps a table of voices and advances them block by block along the audio clock. RenderLocked
 * does this for both clock drivers: Mix passes it a buffer to add samples to, AdvanceFrame passes
 * null and only time moves. The setters change fields that the next render acts on. A voice that
 * ends is first marked finished, later moved to released_ under the mutex, and destroyed after
 * unlocking. Streams are likewise planned and committed under the mutex but decoded outside it.
 */
#include "audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "math.h"

namespace platform {
namespace {

// Seconds as a count of frames at the mixer's rate; NaN counts as 0, and very large values saturate.
std::int64_t ToFrames(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double frames = std::round(seconds * AudioMixer::kSampleRate);
    // Both limits lie inside the int64 range (about ±9.22e18), because casting a double beyond it
    // is undefined. Positive infinity becomes INT64_MAX, the same value as kNever.
    if (frames >= 9.0e18) return INT64_MAX;
    if (frames <= -9.0e18) return INT64_MIN;
    return static_cast<std::int64_t>(frames);
}

double ToSeconds(std::int64_t frames) {
    return static_cast<double>(frames) / AudioMixer::kSampleRate;
}

// `gain` one frame's step closer to `target`.
float Approach(float gain, float target) {
    constexpr float kStep = 1.0f / AudioMixer::kGainRampFrames;
    // Within one step the gain lands exactly on the target instead of swinging around it. A change
    // of 0.5 takes 128 steps of 1/256.
    if (std::abs(target - gain) <= kStep) return target;
    return gain < target ? gain + kStep : gain - kStep;
}

}  // namespace

// Each list gains at most one entry per voice before it is cleared, so with this capacity no
// push_back under the mutex allocates.
AudioMixer::AudioMixer(Log* log) : log_(log) {
    voices_.reserve(kMaxVoices);
    released_.reserve(kMaxVoices);
    failures_.reserve(kMaxVoices);
    filling_.reserve(kMaxVoices);
}

// ---- device side

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    const std::size_t count = static_cast<std::size_t>(frames) * kChannels;
    // RenderLocked adds to the buffer, so it must start as silence.
    std::memset(out, 0, count * sizeof(float));
    {
        std::lock_guard lock(mutex_);
        RenderLocked(out, frames);
    }
    // Clamped after the sum: two voices at 0.8 add up to 1.6 and come out as 1. Only the caller's
    // buffer is touched, so the lock is already released.
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::SetDeviceDrivesClock(bool drives) {
    std::lock_guard lock(mutex_);
    deviceDrivesClock_ = drives;
}

bool AudioMixer::DeviceDrivesClock() const {
    std::lock_guard lock(mutex_);
    return deviceDrivesClock_;
}

void AudioMixer::FillStreams() {
    {
        std::lock_guard lock(mutex_);
        for (Voice& voice : voices_) {
            if (!voice.finished && voice.stream && voice.stream->Plan(voice.position, voice.loop)) {
                // The shared pointer keeps the stream alive through Decode even if the main thread
                // removes its voice meanwhile.
                filling_.push_back(voice.stream);
            }
        }
    }
    // Runs without the mutex, so that Mix need not wait for the decoding.
    for (const auto& stream : filling_) stream->Decode();
    {
        std::lock_guard lock(mutex_);
        for (const auto& stream : filling_) stream->Commit();
    }
    filling_.clear();  // the last holder of a removed voice's stream frees it here, outside the lock
}

// `frames` is lowered only for a stream, to what its block still holds. For a clip in memory the
// caller has already limited the run to the clip's end; without a stream the whole run is silent.
const float* AudioMixer::SamplesLocked(const Voice& voice, std::int64_t position, std::int64_t& frames) {
    if (!voice.clip->IsStreamed()) return voice.clip->Samples().data() + position * voice.clip->Channels();
    if (!voice.stream) return nullptr;
    std::int64_t inBlock = 0;
    const float* samples = voice.stream->At(position, inBlock);
    frames = std::min(frames, inBlock);
    return samples;
}

// Each voice covers the part of the block between its start and its end, wrapping at the clip's end while
// it loops; a voice that reaches its end (scheduled, or the clip's without looping) is marked finished and
// left in the table for AdvanceFrame to remove.
void AudioMixer::RenderLocked(float* out, std::int64_t frames) {
    const std::int64_t blockStart = clock_;
    const std::int64_t blockEnd = clock_ + frames;
    for (Voice& voice : voices_) {
        if (voice.finished) continue;
        const float target = voice.volume * listener_;
        // For a block from 1000 to 1512 and a voice starting at 1200, `begin` is 1200 and the
        // first sample goes 200 frames into `out`.
        const std::int64_t begin = std::max(blockStart, voice.startFrame);
        if (voice.endFrame <= begin) {
            voice.finished = true;
            continue;
        }
        if (voice.paused || begin >= blockEnd) {
            if (voice.endFrame <= blockEnd) voice.finished = true;
            // No ramp is left pending, so the voice starts or resumes at its full current gain.
            voice.gain = target;
            continue;
        }
        const std::int64_t stop = std::min(blockEnd, voice.endFrame);
        const std::int64_t clipFrames = voice.clip->Frames();
        const int channels = voice.clip->Channels();
        float gain = voice.gain;
        for (std::int64_t t = begin; t < stop;) {
            // The wrap waits until more frames are needed. At position 47800 of a 48000-frame
            // clip, a block of 512 takes 200 frames, wraps, then takes 312. An empty clip ends
            // even when looping: `n` would stay 0 and this loop would not finish.
            if (voice.position >= clipFrames) {
                if (!voice.loop || clipFrames == 0) {
                    voice.finished = true;
                    break;
                }
                voice.position = 0;
            }
            const std::int64_t n = std::min(stop - t, clipFrames - voice.position);
            // One stretch may span several stream blocks, so it is read in runs; each must be at
            // least one frame long for the loop to advance. Without `out` the samples are skipped
            // altogether.
            for (std::int64_t done = 0; out && done < n;) {
                std::int64_t run = n - done;
                const float* in = SamplesLocked(voice, voice.position + done, run);
                float* o = out + (t + done - blockStart) * kChannels;
                for (std::int64_t i = 0; i < run; ++i) {
                    // Comes before the silence check, so the ramp keeps moving while a block is
                    // missing.
                    gain = Approach(gain, target);
                    if (!in) continue;
                    const float left = in[i * channels] * gain;
                    const float right = channels == 2 ? in[i * channels + 1] * gain : left;
                    o[i * kChannels] += left;
                    o[i * kChannels + 1] += right;
                }
                done += run;
            }
            voice.position += n;
            t += n;
        }
        voice.gain = out ? gain : target;
        // Marks the end in the block that reaches it, so FindVoice reports it as soon as the clock
        // has passed it.
        if (!voice.finished && (stop == voice.endFrame || (!voice.loop && voice.position >= clipFrames))) {
            voice.finished = true;
        }
    }
    clock_ = blockEnd;
}

// ---- main thread

void AudioMixer::AdvanceFrame(double realSeconds, bool headless) {
    std::unique_lock lock(mutex_);
    if (realSeconds > 0 && (headless || !deviceDrivesClock_)) {
        carry_ += realSeconds * kSampleRate;
        // Rounding leaves a remainder, possibly negative, that the next frame makes up. Steps of
        // 0.0167 s are 801.6 frames each: the first advances 802 and carries -0.4, the second
        // advances 801 and carries 0.2.
        const auto frames = static_cast<std::int64_t>(std::llround(carry_));
        carry_ -= static_cast<double>(frames);
        if (frames > 0) RenderLocked(nullptr, frames);
    }
    RemoveFinishedLocked();
    for (Voice& voice : voices_) {
        if (!voice.stream) continue;
        if (std::string failure = voice.stream->TakeFailure(); !failure.empty()) {
            failures_.push_back(std::move(failure));
        }
    }
    lock.unlock();
    // Must come before ReleaseUnused, which keeps any clip that a removed voice still holds.
    released_.clear();
    for (const std::string& failure : failures_) {
        if (log_) log_->Error(failure);
    }
    failures_.clear();
    clips_.ReleaseUnused();
}

void AudioMixer::RemoveFinishedLocked() {
    for (Voice& voice : voices_) {
        // Moving a voice empties its pointers but leaves the `finished` flag set, and the erase
        // below relies on that.
        if (voice.finished) released_.push_back(std::move(voice));
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

std::shared_ptr<ClipStream> AudioMixer::OpenStream(const AudioClip& clip, std::int64_t position, bool loop) {
    // DeviceDrivesClock locks the mutex, which is not recursive, so StartVoice must call this
    // before it takes the lock.
    if (!clip.IsStreamed() || !DeviceDrivesClock()) return nullptr;
    std::string error;
    std::shared_ptr<ClipStream> stream = ClipStream::Open(clip, error);
    if (!stream) {
        if (log_) log_->Error(error + "; it plays silent");
        return nullptr;
    }
    // The first blocks now, so the voice is heard from its first frame; the streaming thread does the rest.
    stream->Plan(position, loop, 2);
    // Needs no lock: no other thread can reach the stream until StartVoice puts its voice in the
    // table.
    stream->Decode();
    stream->Commit();
    if (std::string failure = stream->TakeFailure(); !failure.empty() && log_) log_->Error(failure);
    return stream;
}

double AudioMixer::AudioClock() const {
    return ToSeconds(AudioClockFrames());
}

std::int64_t AudioMixer::AudioClockFrames() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

float AudioMixer::ListenerVolume() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

void AudioMixer::SetListenerVolume(float volume) {
    std::lock_guard lock(mutex_);
    listener_ = Clamp01(volume);
}

VoiceId AudioMixer::StartVoice(const VoiceDef& def) {
    if (!def.clip) return 0;
    Voice voice;
    voice.id = nextId_;
    voice.clip = def.clip;
    voice.position = std::clamp<std::int64_t>(ToFrames(def.from), 0, def.clip->Frames());
    voice.endFrame = kNever;
    voice.volume = Clamp01(def.volume);
    voice.loop = def.loop;
    voice.stream = OpenStream(*def.clip, voice.position, voice.loop);
    const std::int64_t delay = std::max<std::int64_t>(0, ToFrames(def.delay));

    std::unique_lock lock(mutex_);
    // Finished voices stay in the table until AdvanceFrame; clearing them here means a start is
    // refused only when all 128 are live.
    if (voices_.size() >= kMaxVoices) RemoveFinishedLocked();
    const bool room = voices_.size() < kMaxVoices;
    if (room) {
        // Compared by subtraction, as the sum could overflow; a delay that large means the voice
        // never starts.
        voice.startFrame = delay > kNever - clock_ ? kNever : clock_ + delay;
        voice.gain = voice.volume * listener_;
        voices_.push_back(std::move(voice));
    }
    lock.unlock();
    released_.clear();
    // The id is used up only if the voice was added.
    return room ? nextId_++ : 0;
}

void AudioMixer::StopVoice(VoiceId id) {
    std::lock_guard lock(mutex_);
    // Only marks the voice; its clip and stream are released later, outside the lock.
    if (Voice* voice = FindLocked(id)) voice->finished = true;
}

void AudioMixer::SetVoiceVolume(VoiceId id, float volume) {
    const float clamped = Clamp01(volume);
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindLocked(id)) voice->volume = clamped;
}

void AudioMixer::SetVoiceLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindLocked(id)) voice->loop = loop;
}

void AudioMixer::SetVoicePosition(VoiceId id, double seconds) {
    const std::int64_t frames = ToFrames(seconds);
    std::lock_guard lock(mutex_);
    // A streamed voice is silent at its new place until FillStreams has decoded there.
    if (Voice* voice = FindLocked(id))
        voice->position = std::clamp<std::int64_t>(frames, 0, voice->clip->Frames());
}

void AudioMixer::SetVoiceEndTime(VoiceId id, double clockTime) {
    // ToFrames would turn NaN into 0, a time already passed, and so stop the voice.
    if (std::isnan(clockTime)) return;
    const std::int64_t frame = ToFrames(clockTime);
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindLocked(id)) voice->endFrame = frame;
}

void AudioMixer::SetVoicePaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindLocked(id)) voice->paused = paused;
}

std::optional<VoiceInfo> AudioMixer::FindVoice(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = FindLocked(id);
    if (!voice) return std::nullopt;
    return InfoLocked(*voice);
}

std::vector<VoiceInfo> AudioMixer::Voices() const {
    std::vector<VoiceInfo> infos;
    // Reserved before locking, so nothing is allocated under the mutex.
    infos.reserve(kMaxVoices);
    std::lock_guard lock(mutex_);
    for (const Voice& voice : voices_) {
        if (!voice.finished) infos.push_back(InfoLocked(voice));
    }
    return infos;
}

AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).FindLocked(id));
}

const AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) const {
    if (id == 0) return nullptr;
    for (const Voice& voice : voices_) {
        // A finished voice counts as gone although it is still in the table, so no setter can
        // change it.
        if (voice.id == id) return voice.finished ? nullptr : &voice;
    }
    return nullptr;
}

VoiceInfo AudioMixer::InfoLocked(const Voice& voice) const {
    VoiceInfo info;
    info.id = voice.id;
    info.clip = voice.clip;
    // Paused is tested first, so a paused voice that has not begun yet reports Paused, not
    // Waiting.
    info.state = voice.paused                ? VoiceInfo::State::Paused
                 : voice.startFrame > clock_ ? VoiceInfo::State::Waiting
                                             : VoiceInfo::State::Playing;
    // A looping voice that just reached its clip's end is at its beginning.
    const bool wrapped = voice.loop && voice.position >= voice.clip->Frames();
    info.position = wrapped ? 0 : ToSeconds(voice.position);
    info.volume = voice.volume;
    info.loop = voice.loop;
    info.startTime = ToSeconds(voice.startFrame);
    if (voice.endFrame != kNever) info.endTime = ToSeconds(voice.endFrame);
    return info;
}

}  // namespace platform

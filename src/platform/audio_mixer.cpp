#include "audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {
namespace {

float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// Seconds as a count of frames at the mixer's rate; NaN counts as 0, and very large values saturate.
std::int64_t ToFrames(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double frames = std::round(seconds * AudioMixer::kSampleRate);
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
    if (std::abs(target - gain) <= kStep) return target;
    return gain < target ? gain + kStep : gain - kStep;
}

}  // namespace

AudioMixer::AudioMixer() {
    voices_.reserve(kMaxVoices);
    released_.reserve(kMaxVoices);
}

// ---- device side

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    const std::size_t count = static_cast<std::size_t>(frames) * kChannels;
    std::memset(out, 0, count * sizeof(float));
    {
        std::lock_guard lock(mutex_);
        RenderLocked(out, frames);
    }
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

// Each voice covers the part of the block between its start and its end, wrapping at the clip's end while
// it loops; a voice that reaches its end (scheduled, or the clip's without looping) is marked finished and
// left in the table for AdvanceFrame to remove.
void AudioMixer::RenderLocked(float* out, std::int64_t frames) {
    const std::int64_t blockStart = clock_;
    const std::int64_t blockEnd = clock_ + frames;
    for (Voice& voice : voices_) {
        if (voice.finished) continue;
        const float target = voice.volume * listener_;
        const std::int64_t begin = std::max(blockStart, voice.startFrame);
        if (voice.endFrame <= begin) {
            voice.finished = true;
            continue;
        }
        if (voice.paused || begin >= blockEnd) {
            if (voice.endFrame <= blockEnd) voice.finished = true;
            voice.gain = target;
            continue;
        }
        const std::int64_t stop = std::min(blockEnd, voice.endFrame);
        const std::int64_t clipFrames = voice.clip->Frames();
        const int channels = voice.clip->Channels();
        const float* samples = voice.clip->Samples().data();
        float gain = voice.gain;
        for (std::int64_t t = begin; t < stop;) {
            if (voice.position >= clipFrames) {
                if (!voice.loop || clipFrames == 0) {
                    voice.finished = true;
                    break;
                }
                voice.position = 0;
            }
            const std::int64_t n = std::min(stop - t, clipFrames - voice.position);
            if (out) {
                float* o = out + (t - blockStart) * kChannels;
                const float* in = samples + voice.position * channels;
                for (std::int64_t i = 0; i < n; ++i) {
                    gain = Approach(gain, target);
                    const float left = in[i * channels] * gain;
                    const float right = channels == 2 ? in[i * channels + 1] * gain : left;
                    o[i * kChannels] += left;
                    o[i * kChannels + 1] += right;
                }
            }
            voice.position += n;
            t += n;
        }
        voice.gain = out ? gain : target;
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
        const auto frames = static_cast<std::int64_t>(std::llround(carry_));
        carry_ -= static_cast<double>(frames);
        if (frames > 0) RenderLocked(nullptr, frames);
    }
    for (Voice& voice : voices_) {
        if (voice.finished) released_.push_back(std::move(voice.clip));
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
    lock.unlock();
    released_.clear();
    clips_.ReleaseUnused();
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
    const std::int64_t delay = std::max<std::int64_t>(0, ToFrames(def.delay));

    std::unique_lock lock(mutex_);
    if (voices_.size() >= kMaxVoices) {
        for (Voice& v : voices_) {
            if (v.finished) released_.push_back(std::move(v.clip));
        }
        std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    }
    const bool room = voices_.size() < kMaxVoices;
    if (room) {
        voice.startFrame = delay > kNever - clock_ ? kNever : clock_ + delay;
        voice.gain = voice.volume * listener_;
        voices_.push_back(std::move(voice));
    }
    lock.unlock();
    released_.clear();
    return room ? nextId_++ : 0;
}

void AudioMixer::StopVoice(VoiceId id) {
    std::lock_guard lock(mutex_);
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
    if (Voice* voice = FindLocked(id))
        voice->position = std::clamp<std::int64_t>(frames, 0, voice->clip->Frames());
}

void AudioMixer::SetVoiceEndTime(VoiceId id, double clockTime) {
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
        if (voice.id == id) return voice.finished ? nullptr : &voice;
    }
    return nullptr;
}

VoiceInfo AudioMixer::InfoLocked(const Voice& voice) const {
    VoiceInfo info;
    info.id = voice.id;
    info.clip = voice.clip;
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

/*
 * Samples a clip's tracks into per-channel values and writes them on top of the object's rest
 * pose. Play binds tracks to channels; Advance moves time, samples them, eases released channels
 * back to neutral and writes the result. FollowGameChanges has to run before each Write, since it
 * finds the game's own changes by comparing the object with the pose last written.
 */
#include "clip_player.h"

#include <cmath>
#include <utility>

#include "platform/scene_object.h"

namespace platform::detail {

namespace {

// Frame deltas summed in float miss a clip's end by a few millionths of a second; this much counts as there.
constexpr float kEndSlack = 1e-4f;

}  // namespace

ClipPlayer::ChannelSpan ClipPlayer::ChannelsOf(Property property) {
    switch (property) {
        case Property::OffsetX:
            return {kOffsetX, 1};
        case Property::OffsetY:
            return {kOffsetY, 1};
        case Property::Scale:
            // Scale drives two adjacent channels, so kScaleY must come directly after kScaleX.
            return {kScaleX, 2};
        case Property::ScaleX:
            return {kScaleX, 1};
        case Property::ScaleY:
            return {kScaleY, 1};
        case Property::Rotation:
            return {kRotation, 1};
        case Property::Alpha:
            return {kAlpha, 1};
    }
    return {};
}

// The value a channel has when nothing animates it. Alpha uses the rest alpha because Write sets
// alpha outright, while offsets and rotation are added and scales multiplied.
float ClipPlayer::Neutral(int channel) const {
    switch (channel) {
        case kScaleX:
        case kScaleY:
            return 1;
        case kAlpha:
            return rest_.alpha;
        default:
            return 0;
    }
}

float ClipPlayer::SampleTrack(const ChannelState& state) const {
    const Track& track = clip_->tracks[static_cast<std::size_t>(state.track)];
    return state.from ? track.SampleFrom(*state.from, time_) : track.Sample(time_);
}

bool ClipPlayer::Active() const {
    for (const ChannelState& state : channels_) {
        if (state.animated) return true;
    }
    return false;
}

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip) {
    // A property still moving (under a clip that had not ended, or on its way back to rest) is taken over
    // from where it is; one held by an ended clip jumps to the new clip's start (slide out left, in from
    // the right).
    std::array<bool, kChannelCount> wasAnimated{}, wasMoving{};
    for (int c = 0; c < kChannelCount; ++c) {
        ChannelState& state = channels_[c];
        wasAnimated[c] = state.animated;
        // Read before the track is cleared below. A channel held by an ended clip has track -1 and
        // no return, so it counts as animated but not moving.
        wasMoving[c] = (playing_ && state.track >= 0) || state.returnFrom.has_value();
        state.track = -1;
        state.from.reset();
    }
    clip_ = std::move(clip);
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    for (std::size_t i = 0; i < clip_->tracks.size(); ++i) {
        const Track& track = clip_->tracks[i];
        if (track.keys.empty()) continue;
        const ChannelSpan span = ChannelsOf(track.property);
        for (int c = span.first; c < span.first + span.count; ++c) {
            ChannelState& state = channels_[c];
            // When two tracks drive the same channel, the later one in the list wins: ScaleX after
            // Scale takes over x and leaves y.
            state.track = static_cast<int>(i);
            // A single key sets its value at once.
            if (wasMoving[c] && track.keys.size() >= 2) state.from = state.value;
            state.returnFrom.reset();
        }
    }
    for (int c = 0; c < kChannelCount; ++c) {
        ChannelState& state = channels_[c];
        if (state.track >= 0) {
            state.value = SampleTrack(state);
            state.animated = true;
        } else if (wasAnimated[c] && !state.returnFrom) {
            // A channel the new clip does not drive starts back to neutral from its present value.
            // One already returning keeps its progress.
            state.returnFrom = state.value;
            state.returnElapsed = 0;
        }
    }
}

void ClipPlayer::Advance(SceneObject& object, float delta) {
    // A held channel keeps this running after the clip has ended, so game changes to the object
    // are still followed.
    if (!playing_ && !Active()) return;
    // The first call after Play spends no time, so time 0 gets shown; returning channels wait for
    // that frame too.
    if (std::exchange(fresh_, false)) delta = 0;
    FollowGameChanges(object);

    if (playing_) {
        time_ += delta;
        const float length = clip_->Length();
        bool ended = false;
        if (clip_->loop && length > 0) {
            if (time_ >= length) {
                // Carries the overshoot into the next round: with length 2, time 2.3 becomes 0.3.
                time_ = std::fmod(time_, length);
                // Only the first round takes over from the replaced clip; later rounds play the keys.
                for (ChannelState& state : channels_) state.from.reset();
            }
        } else if (time_ >= length - kEndSlack) {
            // Clamping makes the last sample the exact end pose. A clip of length 0 also ends
            // here, even if it is set to loop.
            time_ = length;
            ended = true;
        }
        for (ChannelState& state : channels_) {
            if (state.track >= 0) state.value = SampleTrack(state);
        }
        if (ended) {
            playing_ = false;
            for (ChannelState& state : channels_) {
                if (state.track < 0) continue;
                const Track& track = clip_->tracks[static_cast<std::size_t>(state.track)];
                // Rest drops the channel to neutral in this frame's Write, without easing. Other
                // channels stay animated and hold their last value.
                if (track.atEnd == AtEnd::Rest) state.animated = false;
                state.track = -1;
                state.from.reset();
            }
        }
    }
    for (int c = 0; c < kChannelCount; ++c) {
        ChannelState& state = channels_[c];
        if (!state.returnFrom) continue;
        state.returnElapsed += delta;
        const float t = state.returnElapsed / kReturnSeconds;
        // Blends from the captured value to neutral: an offset of 50 stands at 25 when the eased
        // fraction is 0.5. Once t reaches 1 the channel is released and Write uses neutral itself.
        state.value = *state.returnFrom + (Neutral(c) - *state.returnFrom) * Eased(Ease::Out, t);
        if (t >= 1) {
            state.animated = false;
            state.returnFrom.reset();
        }
    }
    Write(object);
}

// Puts the object in the clip's end pose without playing it. Channels the clip does not hold at
// its end fall to neutral at once.
void ClipPlayer::TakePose(SceneObject& object, const AnimationClip& clip) {
    FollowGameChanges(object);
    playing_ = false;
    fresh_ = false;
    channels_ = {};
    const float end = clip.Length();
    for (const Track& track : clip.tracks) {
        if (track.keys.empty() || track.atEnd == AtEnd::Rest) continue;
        const ChannelSpan span = ChannelsOf(track.property);
        for (int c = span.first; c < span.first + span.count; ++c) {
            channels_[c].animated = true;
            channels_[c].value = track.Sample(end);
        }
    }
    Write(object);
}

void ClipPlayer::StopAtRest(SceneObject& object) {
    playing_ = false;
    fresh_ = false;
    // With the channels cleared, Write puts out neutral values, which is the rest pose including
    // whatever the game changed.
    channels_ = {};
    if (!hasWritten_) return;  // never touched the object: nothing to undo
    FollowGameChanges(object);
    Write(object);
}

void ClipPlayer::FollowGameChanges(const SceneObject& object) {
    const Pose now{object.LocalPosition(), object.LocalScale(), object.LocalRotation(), object.Alpha()};
    if (!hasWritten_) {
        // Before the first write, the object's present pose is itself the rest pose.
        rest_ = now;
        return;
    }
    // With rest x 10 and offset 5, 15 was written; if the game then sets 18, rest moves to 13 and
    // the same offset gives 18 again.
    if (now.position != written_.position)
        rest_.position = rest_.position + (now.position - written_.position);
    auto followScale = [](float seen, float wrote, float factor, float& rest) {
        // Divides the animation's factor out: a scale of 3 seen under factor 2 makes the rest
        // scale 1.5. A factor of 0 cannot be divided out, so the seen value is taken as it is.
        if (seen != wrote) rest = factor != 0 ? seen / factor : seen;
    };
    followScale(now.scale.x, written_.scale.x, applied_[kScaleX], rest_.scale.x);
    followScale(now.scale.y, written_.scale.y, applied_[kScaleY], rest_.scale.y);
    if (now.scale.z != written_.scale.z) rest_.scale.z = now.scale.z;
    if (now.rotation != written_.rotation) rest_.rotation += now.rotation - written_.rotation;
    // A new alpha replaces the rest alpha, but shows only while no track or held value covers that
    // channel.
    if (now.alpha != written_.alpha) rest_.alpha = now.alpha;
}

void ClipPlayer::Write(SceneObject& object) {
    for (int c = 0; c < kChannelCount; ++c)
        applied_[c] = channels_[c].animated ? channels_[c].value : Neutral(c);
    // Remembered as the baseline for the next FollowGameChanges, which takes a difference from it
    // as the game's doing.
    written_.position = rest_.position + Vec3{applied_[kOffsetX], applied_[kOffsetY], 0};
    written_.scale = {rest_.scale.x * applied_[kScaleX], rest_.scale.y * applied_[kScaleY], rest_.scale.z};
    written_.rotation = rest_.rotation + applied_[kRotation];
    written_.alpha = applied_[kAlpha];
    hasWritten_ = true;
    object.SetLocalPosition(written_.position);
    object.SetLocalScale(written_.scale);
    object.SetLocalRotation(written_.rotation);
    object.SetAlpha(written_.alpha);
}

}  // namespace platform::detail

// ClipPlayer: plays clips on one object for Animator and ClipAnimation (not for game code).
//
// The object's pose is its rest pose with the animated values on top (animation_clip.h). The rest pose is
// the object's local position, scale, rotation and alpha when the player first writes them. Game code may
// go on moving an object while it animates: a change the player finds in the object since its last write
// moves the rest by the same step — position and rotation by the difference, scale by the ratio (a scale
// written while the animated factor is 0 becomes the rest itself), alpha to the written value — so the
// game's motion and the animation add up.
//
// Frame contract:
//   Play       takes effect at the next Advance, which shows the clip's time 0; each later Advance moves
//              it on by its delta. A property still in motion (the replaced clip had not ended, or the
//              property was on its way back to rest) starts from the value it had, when the new track has
//              two keys or more; a property held by an ended clip starts at the new clip's first key. A
//              property the new clip does not animate goes back to rest over kReturnSeconds.
//   Advance    writes the pose to the object; a player with nothing to animate leaves the object alone.
//   TakePose   puts the object in a clip's end pose at once.
//   StopAtRest puts everything back to rest at once.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/animation_clip.h"
#include "platform/math.h"

namespace platform {

class SceneObject;

namespace detail {

class ClipPlayer {
public:
    // How long a property left behind by a replaced clip takes to get back to rest.
    static constexpr float kReturnSeconds = 0.15f;

    // Starts `clip` from its beginning (looping if it loops), replacing the one playing.
    void Play(std::shared_ptr<const AnimationClip> clip);
    // Moves on by `delta` seconds and writes the pose to `object`.
    void Advance(SceneObject& object, float delta);
    // Stops playing and puts `object` in the end pose of `clip` at once.
    void TakePose(SceneObject& object, const AnimationClip& clip);
    // Stops playing and puts `object` back to rest at once.
    void StopAtRest(SceneObject& object);

    // A clip is playing (a clip that does not loop stops at its end).
    bool IsPlaying() const { return playing_; }
    // The clip playing, or null.
    const AnimationClip* Clip() const { return playing_ ? clip_.get() : nullptr; }
    // Seconds into the clip playing.
    float Time() const { return time_; }

private:
    enum Channel { kOffsetX, kOffsetY, kScaleX, kScaleY, kRotation, kAlpha, kChannelCount };
    struct ChannelState {
        bool animated = false;            // the player writes this property
        float value = 0;                  // offset, factor, degrees or alpha
        int track = -1;                   // the clip's track driving it, or -1
        std::optional<float> from;        // the value the track takes over from
        std::optional<float> returnFrom;  // returning to rest, from this value
        float returnElapsed = 0;
    };
    struct Pose {
        Vec3 position{};
        Vec3 scale{1, 1, 1};
        float rotation = 0;
        float alpha = 1;
    };

    // The channels a property drives: `count` of them from `first` (Scale drives both scale axes).
    struct ChannelSpan {
        int first = 0, count = 0;
    };
    static ChannelSpan ChannelsOf(Property property);

    float Neutral(int channel) const;
    float SampleTrack(const ChannelState& state) const;
    void FollowGameChanges(const SceneObject& object);
    void Write(SceneObject& object);
    bool Active() const;

    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;  // started since the last Advance: that one shows time 0
    std::array<ChannelState, kChannelCount> channels_{};
    Pose rest_;
    Pose written_;                                // what the last write put on the object
    std::array<float, kChannelCount> applied_{};  // the channel values of the last write
    bool hasWritten_ = false;
};

}  // namespace detail
}  // namespace platform

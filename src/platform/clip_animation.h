// ClipAnimation: plays one clip, over and over if the clip loops (the guide's demonstrating hand), or
// once if not (a star popping in when it is switched on).
//
// Frame contract (the clip moves in the frame's effects step, engine.h step 9):
//   - Play starts `clip` from its beginning; the first effects step after it shows time 0. The clip is
//     read at that step, so content may fill `clip` after Play.
//   - A clip that does not loop ends at its length and holds its end pose; IsPlaying turns false then.
//   - Stop ends it and puts the object back to its rest pose at once.
//   - With playAutomatically the clip plays each time the component becomes active and enabled.
//   - Inactive or disabled, it stands still and leaves the object as it is.
//   - The object's pose follows the rules of animator.h: values on top of a rest pose that moves with
//     whatever game code does to the object.
#pragma once

#include <utility>

#include "animation_clip.h"
#include "component.h"
#include "detail/clip_player.h"
#include "frame_hooks.h"

namespace platform {

class ClipAnimation : public Component, public FrameAdvancing {
public:
    // The clip played.
    AnimationClip clip;
    // Play each time the component becomes active and enabled.
    bool playAutomatically = false;
    // The clock the clip plays on; unscaled, like panels, so a hint goes on while the game is paused.
    UpdateMode updateMode = UpdateMode::UnscaledTime;

    ClipAnimation() = default;
    explicit ClipAnimation(AnimationClip played, bool playOnEnable = false)
        : clip(std::move(played)), playAutomatically(playOnEnable) {}

    // Starts the clip from its beginning.
    void Play();
    // Ends the clip; the object is back at rest.
    void Stop();
    // Between Play and Stop, or the end of a clip that does not loop.
    bool IsPlaying() const { return restart_ || player_.IsPlaying(); }

    void AdvanceFrame() override;
    // clip (its name), playing, time, playAutomatically.
    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override;

private:
    detail::ClipPlayer player_;
    bool restart_ = false;  // Play was called: the next effects step starts the clip over
};

}  // namespace platform

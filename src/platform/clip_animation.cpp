/*
 * Turns Play and Stop into calls on a clip player. Play only raises a flag, which AdvanceFrame
 * consumes before it moves the player on by the chosen clock.
 */
#include "clip_animation.h"

#include <memory>
#include <utility>

#include "component_fields.h"
#include "engine.h"
#include "scene_object.h"

namespace platform {

void ClipAnimation::Play() {
    restart_ = true;
}

void ClipAnimation::Stop() {
    // Drops a Play still waiting, which would otherwise start the clip at the next AdvanceFrame.
    restart_ = false;
    player_.StopAtRest(Object());
}

void ClipAnimation::OnEnable() {
    if (playAutomatically) Play();
}

void ClipAnimation::AdvanceFrame() {
    // The player gets a copy, so later edits to `clip` show only after another Play.
    if (std::exchange(restart_, false)) player_.Play(std::make_shared<const AnimationClip>(clip));
    const Clock& clock = GetEngine().Time();
    player_.Advance(Object(),
                    updateMode == UpdateMode::GameTime ? clock.DeltaTime() : clock.UnscaledDeltaTime());
}

void ClipAnimation::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("clip", clip.name);
    inspector.Field("playing", IsPlaying());
    inspector.Field("time", player_.Time());
    inspector.Field("playAutomatically", playAutomatically);
}

}  // namespace platform

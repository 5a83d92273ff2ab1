// Animator: plays the clip registered for a trigger when game code sets that trigger, and logs every
// trigger set (tests and dumps read the log). A trigger with no clip only logs.
//
//   auto& animator = panel.AddComponent<Animator>();
//   animator.AddClip("show", clips::PopIn());
//   animator.AddClip("hide", clips::PopOut());
//   animator.defaultState = "hide";  // the panel starts hidden
//   …
//   animator.SetTrigger("show");
//
// Frame contract (the clips move in the frame's effects step, engine.h step 9):
//   - The animator begins at its start (or at its first trigger, if that comes earlier): the object takes
//     the end pose of `defaultState` at once, then `entryState` plays. Neither is logged.
//   - SetTrigger logs the name and, if a clip is registered for it, starts that clip from its beginning in
//     place of the one playing. The first effects step after it shows the clip's time 0. A property the
//     replaced clip was still moving eases over from the value it had, so "hide" during "show" does not
//     jump; a clip that had ended gives way to the new clip's first keys, so "enter" after "exit" comes
//     in from where "enter" begins. A property the new clip does not animate goes back to rest within
//     0.15 s.
//   - Clips animate the object's local position, scale, rotation and alpha relative to its rest pose (the
//     pose when the animator first writes it). Game code that moves, scales or turns the object meanwhile
//     moves the rest with it: a position offset is added to wherever the game puts the object.
//   - An inactive or disabled animator stands still and leaves the object as it is.
//   - updateMode: unscaled time by default, because panels must animate while the game is paused (the
//     pause panel shows at time scale 0); game objects that must freeze with the game set GameTime.
//   - Parts (AddPart): animators of the object's pieces get every trigger this one gets, right after it,
//     and answer it with their own clip, if any: one "reveal" opens a box's lid while its caption comes
//     up. A part whose object is gone is skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation_clip.h"
#include "component.h"
#include "detail/clip_player.h"
#include "frame_hooks.h"
#include "ref.h"
#include "routine.h"

namespace platform {

class Animator : public Component, public FrameAdvancing {
public:
    // Triggers kept in the log; older ones are dropped first.
    static constexpr std::size_t kMaxTriggerLog = 1024;

    // The clock clips play on.
    UpdateMode updateMode = UpdateMode::UnscaledTime;
    // A registered trigger whose clip's end pose the object takes when the animator begins ("" for none).
    std::string defaultState;
    // A registered trigger whose clip plays when the animator begins ("" for none).
    std::string entryState;

    // Registers `clip` for `trigger`, replacing an earlier one (a clip playing plays on unchanged).
    void AddClip(std::string trigger, AnimationClip clip);
    // True if a clip is registered for `trigger`.
    bool HasClip(std::string_view trigger) const;
    // Logs `trigger` and plays its clip, if any; then passes it to every part.
    void SetTrigger(std::string_view trigger);
    // `part` (usually on a child object) gets every later trigger of this animator.
    void AddPart(Animator& part);

    // Every trigger set, oldest first (at most kMaxTriggerLog).
    const std::vector<std::string>& TriggerLog() const { return log_; }
    // A clip is playing (a clip that does not loop stops at its end and holds its pose).
    bool IsPlaying() const { return player_.IsPlaying(); }
    // The clip playing, or null.
    const AnimationClip* CurrentClip() const { return player_.Clip(); }
    // The trigger (or default or entry state) whose clip started last, "" before any.
    const std::string& State() const { return state_; }

    void AdvanceFrame() override;
    // triggerLog, state, playing (the clip's name, "" when none), time, updateMode.
    void Inspect(Inspector& inspector) const override;

protected:
    void Start() override;

private:
    void Begin();
    std::shared_ptr<const AnimationClip> Find(std::string_view trigger) const;

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    detail::ClipPlayer player_;
    std::vector<std::string> log_;
    std::vector<Ref<Animator>> parts_;
    std::string state_;
    bool begun_ = false;
};

// Waits until `animator` plays no clip: the one playing has ended (one started meanwhile is waited for
// too; a looping clip never ends) or the animator is destroyed. An inactive animator's clip stands still,
// and so does the wait. Checked each frame like WaitUntil, so it goes on while the time scale is 0.
//   animator.SetTrigger("exit");
//   co_await WaitForClip{animator};
struct WaitForClip : WaitUntil {
    explicit WaitForClip(const Animator& animator);
};

}  // namespace platform

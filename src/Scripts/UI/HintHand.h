// HintHand: the guide's hand, shown over a level when the child seems stuck. After 8 s of play with no
// touch and no progress it shows the right next move — a drag from the piece along the way to its place
// (the piece stays where it is), or taps on the right thing — and it does so again every 8 s until
// something happens. It only draws: it takes no press, changes nothing and counts as no move.
//
// The idle clock (game time) starts again whenever
//   - the pointer goes down anywhere (a showing hint also stops that very frame),
//   - the level is not in play (Level_UI_Controller::InPlay: guide, pause, a panel, praise, complete),
//   - the level's progress changes, or
//   - the move source has no move (a round being dealt, pieces still arriving);
// so the first hint of a round comes at the earliest 8 s after its pieces are ready, and 8 s after the
// guide was closed. A hint ends after its gestures, or at once when any of the above happens.
#pragma once

#include <functional>
#include <optional>

#include "UI/HintMove.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
class Trail;
}  // namespace platform

class Level_UI_Controller;

class HintHand : public platform::Component {
public:
    // The right move now, read without changing anything, or none while nothing is ready. Set by whoever
    // builds the game (the robot's solver for the scene); without it no hint shows.
    using MoveSource = std::function<std::optional<HintMove>()>;

    Level_UI_Controller* _controller = nullptr;  // the level's manager, set by the scene
    platform::SceneObject* _hand = nullptr;      // the hand picture (its pivot the fingertip); hidden
    platform::Trail* _path = nullptr;            // left behind the fingertip while it shows a drag
    MoveSource moves;

    static constexpr float kIdleSeconds = 8;
    static constexpr float kLookEvery = 0.25f;  // game seconds between two questions to the move source
    static constexpr int kGestures = 2;         // drags or double taps per hint

    bool Showing() const { return shown_.has_value(); }
    // The move the hand shows now, if any.
    const std::optional<HintMove>& Shown() const { return shown_; }

    // showing, kind, target, from, to, idle.
    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine Show(HintMove move);
    // Moves the fingertip to `at` (world units) and presses it down (`pressed`) or lifts it.
    void Place(platform::Vec2 at, bool pressed);
    // Follows the shown target if it moved (a rising balloon); false once the source offers another.
    bool FollowTarget();
    // Ends the hint now (its routine too) and starts the idle clock again.
    void Stop();
    // Puts the hand away and starts the idle clock again; the routine's own end.
    void Hide();

    std::optional<HintMove> shown_;
    platform::RoutineId showing_{};
    float idle_ = 0;
    float sinceLook_ = 0;
    float progressSeen_ = 0;
};

// Player: what a solver works with — the running game, a finger, a dice for the occasional wrong move,
// and patient waiting — so every solver plays at a child's pace through the real input path.
#pragma once

#include <functional>
#include <string_view>

#include "UI/HintMove.h"
#include "platform/math.h"
#include "platform/random.h"
#include "robot/pointer.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace robot {

class Player {
public:
    // `wrongMoveChance` is the chance (0..1) that WantsWrongMove says yes.
    Player(platform::Engine& engine, std::uint64_t seed, double wrongMoveChance, std::function<void()> step);

    platform::Engine& GetEngine() { return engine_; }
    Pointer& Finger() { return finger_; }
    platform::Random& Dice() { return dice_; }

    // True now and then: the solver should make a mistake (and count it with NoteWrongMove).
    bool WantsWrongMove();
    void NoteWrongMove() { ++wrongMoves_; }
    int WrongMoves() const { return wrongMoves_; }
    void ResetWrongMoves() { wrongMoves_ = 0; }

    // Drags from `from` to `to` along a slightly curved path over a time a child would take.
    void DragLikeAChild(platform::Vec2 from, platform::Vec2 to);
    // Taps after a short thinking pause.
    void TapLikeAChild(platform::Vec2 at);
    // Makes `move` like a child: a tap or a drag, as above.
    void MakeLikeAChild(const HintMove& move);
    // Runs frames until `done()` holds or `timeoutSeconds` of real time pass; false on time-out.
    bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds);
    // The level-complete panel is up and its Next control takes taps.
    bool LevelCompleteShown();
    // The button at `address` if a child could press it now (on screen and interactable), else null.
    platform::SceneObject* PressableControl(std::string_view address);
    // Waits up to `timeoutSeconds` for the control, looks at it a moment (a panel may still be moving
    // in), then taps where it is; false if it never became pressable.
    bool TapControlWhenReady(std::string_view address, double timeoutSeconds = 12);
    // Presses the guide's start control if the guide comes up within `timeoutSeconds`.
    void StartGuideIfShown(double timeoutSeconds = 1.5);
    // A live object at `address` (name, path or Type#k), or null.
    platform::SceneObject* Find(std::string_view address);

private:
    platform::Engine& engine_;
    platform::Random dice_;
    double wrongMoveChance_;
    Pointer finger_;
    int wrongMoves_ = 0;
};

}  // namespace robot

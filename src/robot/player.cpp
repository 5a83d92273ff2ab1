/*
 * Gives solvers gestures and waits at a human pace on top of Pointer. Both run frames through
 * `finger_`, so the game moves on during a call and an object found before it may be gone
 * afterwards. WaitUntil polls a condition between frames, and the control and guide methods build
 * on it. Pauses, bends and mistakes draw from the one `dice_`, so an added draw shifts the later
 * ones.
 */
#include "robot/player.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/object_address.h"
#include "robot/scene_reading.h"

namespace robot {

using platform::Vec2;

Player::Player(platform::Engine& engine, std::uint64_t seed, double wrongMoveChance,
               std::function<void()> step)
    : engine_(engine), dice_(seed), wrongMoveChance_(wrongMoveChance), finger_(engine, std::move(step)) {}

bool Player::WantsWrongMove() {
    return dice_.Range(0.0f, 1.0f) < wrongMoveChance_;
}

void Player::DragLikeAChild(Vec2 from, Vec2 to) {
    finger_.Wait(dice_.Range(8, 25));  // a moment to look
    const float distance = (to - from).Length();
    // Six frames per unit, kept within 12 to 60: a distance of 1 takes 12 frames, 5 takes 30 and
    // 12 takes 60.
    const int frames = std::clamp(static_cast<int>(distance * 6), 12, 60);
    // A gentle bow to one side, as a hand does not move in a ruler-straight line.
    const Vec2 along = to - from;
    const Vec2 side{-along.y, along.x};
    // `side` is as long as the path, so the bow is a share of the distance: at most 0.6 over a
    // distance of 5. The sine brings it back to 0 at the end.
    const float bow = dice_.Range(-0.12f, 0.12f);
    finger_.Press(from);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const float eased = t * t * (3 - 2 * t);
        finger_.MoveTo(from + along * eased + side * (bow * std::sin(t * 3.14159265f)));
    }
    finger_.Release(to);
}

void Player::TapLikeAChild(Vec2 at) {
    finger_.Wait(dice_.Range(10, 30));
    finger_.Tap(at);
}

void Player::MakeLikeAChild(const HintMove& move) {
    if (move.kind == HintMove::Kind::Drag) {
        DragLikeAChild(move.from, move.to);
    } else {
        TapLikeAChild(move.from);
    }
}

// `done` is asked before the clock, so a condition that already holds costs no frame and one met
// on the last frame still counts. A quit request also gives false.
bool Player::WaitUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const double end = engine_.Time().RealTime() + timeoutSeconds;
    while (!done()) {
        if (engine_.Time().RealTime() >= end || engine_.QuitRequested()) return false;
        finger_.Wait(1);
    }
    return true;
}

bool Player::LevelCompleteShown() {
    return PressableControl("Level Complete Panel/Next") != nullptr;
}

platform::SceneObject* Player::Find(std::string_view address) {
    return platform::FindByAddress(engine_, address);
}

platform::SceneObject* Player::PressableControl(std::string_view address) {
    platform::SceneObject* object = Find(address);
    if (!object || !IsShown(*object)) return nullptr;
    auto* button = object->GetComponent<platform::Button>();
    return button && button->interactable ? object : nullptr;
}

bool Player::TapControlWhenReady(std::string_view address, double timeoutSeconds) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!WaitUntil([&] { return PressableControl(address) != nullptr; }, timeoutSeconds)) return false;
        finger_.Wait(dice_.Range(10, 30));
        // Looked up again because the pause ran frames: the control may have moved or gone. If
        // gone, the next attempt waits with the full timeout.
        if (platform::SceneObject* control = PressableControl(address)) {
            finger_.Tap(CentreOf(*control));
            return true;
        }
    }
    return false;
}

void Player::StartGuideIfShown(double timeoutSeconds) {
    if (WaitUntil([&] { return PressableControl("Guide Panel/Start") != nullptr; }, timeoutSeconds)) {
        TapControlWhenReady("Guide Panel/Start");
    }
}

}  // namespace robot

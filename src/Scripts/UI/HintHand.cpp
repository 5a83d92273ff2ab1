/*
 * Draws the next right move with a hand once the level has been idle long enough. Update keeps the
 * idle clock, asks the move source now and then, and starts Show as a routine; a touch, a progress
 * change or a level out of play makes it call Stop instead. Show plays the gestures from shown_,
 * which also marks that a hint is showing. FollowTarget refreshes shown_ along the way, and every
 * end passes through Hide, which empties it and restarts the clock.
 */
#include "UI/HintHand.h"

#include <algorithm>

#include "UI/Level_UI_Controller.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/trail.h"

namespace {

using platform::Vec2;

constexpr float kAppear = 0.3f;          // game seconds the hand takes to fade in
constexpr float kPressed = 0.82f;        // the hand's scale while its fingertip presses
constexpr float kPress = 0.25f;          // a press (or a tap's lift) lasts this long
constexpr float kUnitsPerSecond = 4.5f;  // the speed of a shown drag, a child's slow drag
constexpr float kDragAtLeast = 0.8f;     // seconds, however short the way
constexpr float kBetweenGestures = 0.6f;

// Starts and stops gently, as the slope is 0 at both ends: 0.25 gives 0.156, 0.5 gives 0.5 and
// 0.75 gives 0.844.
float Eased(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void HintHand::Start() {
    _hand->SetActive(false);
    if (_path) _path->emitting = false;
}

void HintHand::Update() {
    if (!moves || !_controller) return;
    const float progress = _controller->_progressValue;
    const bool touched = GetEngine().GetInput().PointerWentDown();
    if (touched || !_controller->InPlay() || progress != progressSeen_) {
        progressSeen_ = progress;
        Stop();
        return;
    }
    if (Showing()) return;
    idle_ += GetEngine().Time().DeltaTime();
    sinceLook_ += GetEngine().Time().DeltaTime();
    // Asking before the 8 s are up lets a missing move put the clock back to 0, so the count runs
    // from when a move is ready.
    if (sinceLook_ < kLookEvery && idle_ < kIdleSeconds) return;
    sinceLook_ = 0;
    std::optional<HintMove> move = moves();
    if (!move) {
        idle_ = 0;
    } else if (idle_ >= kIdleSeconds) {
        showing_ = StartRoutine(Show(std::move(*move)));
    }
}

// The routine is stopped first, so it cannot go on and read shown_ after Hide has emptied it.
void HintHand::Stop() {
    StopRoutine(showing_);
    Hide();
}

void HintHand::Hide() {
    shown_.reset();
    _hand->SetActive(false);
    if (_path) {
        _path->emitting = false;
        _path->Clear();
    }
    idle_ = 0;
    sinceLook_ = 0;
}

void HintHand::Place(Vec2 at, bool pressed) {
    const platform::Vec3 now = _hand->Position();
    _hand->SetPosition({at.x, at.y, now.z});
    const float scale = pressed ? kPressed : 1;
    _hand->SetLocalScale({scale, scale, 1});
}

// Needs a shown move. A change of target or kind ends the hint, while new from and to positions
// are simply taken over.
bool HintHand::FollowTarget() {
    std::optional<HintMove> now = moves();
    if (!now || now->target != shown_->target || now->kind != shown_->kind) return false;
    shown_ = std::move(now);
    return true;
}

platform::Routine HintHand::Show(HintMove move) {
    shown_ = std::move(move);
    const auto clock = [this] { return GetEngine().Time().DeltaTime(); };
    for (int gesture = 0; gesture < kGestures; ++gesture) {
        Place(shown_->from, false);
        _hand->SetAlpha(0);
        _hand->SetActive(true);
        for (float t = 0; t < kAppear; t += clock()) {
            if (!FollowTarget()) co_return Hide();
            Place(shown_->from, false);
            _hand->SetAlpha(t / kAppear);
            co_await platform::NextFrame{};
        }
        _hand->SetAlpha(1);
        if (shown_->kind == HintMove::Kind::Drag) {
            Place(shown_->from, true);
            co_await platform::WaitScaled{kPress};
            if (_path) {
                _path->Clear();
                _path->emitting = true;
            }
            const float way = (shown_->to - shown_->from).Length();
            // A way of 9 units takes 2 s; 2 units would take 0.44 s and are stretched to 0.8 s.
            const float duration = std::max(kDragAtLeast, way / kUnitsPerSecond);
            for (float t = 0; t < duration; t += clock()) {
                if (!FollowTarget()) co_return Hide();
                // Reads both ends afresh, as FollowTarget may just have moved them; the duration
                // stays as first worked out.
                Place(shown_->from + (shown_->to - shown_->from) * Eased(t / duration), true);
                co_await platform::NextFrame{};
            }
            // The loop ends without drawing t = duration, so the fingertip is put on the exact end
            // here.
            Place(shown_->to, true);
            co_await platform::WaitScaled{kPress};
            Place(shown_->to, false);
            if (_path) _path->emitting = false;
        } else {
            for (int tap = 0; tap < 2; ++tap) {
                for (const bool pressed : {true, false}) {
                    for (float t = 0; t < kPress; t += clock()) {
                        if (!FollowTarget()) co_return Hide();
                        Place(shown_->from, pressed);
                        co_await platform::NextFrame{};
                    }
                }
            }
        }
        co_await platform::WaitScaled{kBetweenGestures};
        if (_path) _path->Clear();
        // The source was not asked during the wait, so the move is checked before it is repeated.
        if (!FollowTarget()) co_return Hide();
    }
    Hide();
}

void HintHand::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_controller", _controller);
    inspector.Field("_hand", _hand);
    inspector.Field("showing", Showing());
    inspector.Field("idle", idle_);
    if (shown_) {
        inspector.Field("kind", shown_->kind == HintMove::Kind::Drag ? "drag" : "tap");
        inspector.Field("target", shown_->target);
        inspector.Field("from", shown_->from);
        inspector.Field("to", shown_->to);
    }
}

#include "robot/balloon_solver.h"

#include <cmath>
#include <optional>
#include <vector>

#include "Balloons/Balloon.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/hint_moves.h"
#include "robot/move_loop.h"
#include "robot/player.h"
#include "robot/scene_reading.h"

namespace robot {

namespace {

constexpr double kPopTimeout = 3;  // real seconds for a tap to be answered
// A finger reaches a balloon whose middle is this far inside the screen's sides and bottom, and below
// the HUD's strip along the top (pause control, progress bar, target tile).
constexpr float kEdgeMargin = 0.6f;
constexpr float kBelowHud = 3.0f;

bool WithinReach(platform::Engine& engine, const Balloon& balloon) {
    const platform::Vec3 at = balloon.Object().Position();
    const float halfWidth = engine.MainCamera().HalfWidth();
    return std::abs(at.x) < halfWidth - kEdgeMargin && at.y < kBelowHud &&
           at.y > kEdgeMargin - platform::Camera::kHalfHeight;
}

// A balloon a child would tap now: taps are on, it is not popped, it shows within reach, and it is done
// appearing (or answering an earlier tap).
bool Tappable(platform::Engine& engine, const Balloon& balloon) {
    return !Balloon::disabled && !balloon.matched && IsShown(balloon.Object()) &&
           WithinReach(engine, balloon) && balloon._anim && !balloon._anim->IsPlaying();
}

// The tappable balloons that would be right (or wrong) to tap, in creation order.
std::vector<platform::Ref<Balloon>> TappableBalloons(platform::Engine& engine, bool right) {
    std::vector<platform::Ref<Balloon>> found;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* balloon = object->GetComponent<Balloon>();
        if (balloon && Tappable(engine, *balloon) && balloon->IsRight() == right) found.emplace_back(balloon);
    }
    return found;
}

class BalloonSolver : public Solver {
public:
    explicit BalloonSolver(double rightTimeout) : rightTimeout_(rightTimeout) {}

    // The first right balloon out within reach, in creation order.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        const auto right = TappableBalloons(engine, true);
        if (right.empty()) return std::nullopt;
        return TapOn(*right.front());
    }

    void Play(Player& player) override {
        PlayMoves<Balloon>(
            player, *this,
            {.moveTimeout = rightTimeout_,
             .answerTimeout = kPopTimeout,
             .wrongMove =
                 [&](const HintMove&) { TapOneOf(player, TappableBalloons(player.GetEngine(), false)); },
             .answered = [](const Balloon& balloon) { return balloon.matched; }});
    }

private:
    double rightTimeout_;
};

}  // namespace

std::unique_ptr<Solver> MakeBalloonSolver(double rightTimeout) {
    return std::make_unique<BalloonSolver>(rightTimeout);
}

}  // namespace robot

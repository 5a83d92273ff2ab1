// The robot's "Balloon Pop": it waits for the balloon of the asked colour to be out and settled, now and
// then taps a balloon of another colour first, then pops the right one, round after round.
#include <vector>

#include "Balloons/Balloon.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

constexpr double kRoundTimeout = 20;  // real seconds for a round's balloon to come up
constexpr double kPopTimeout = 3;     // real seconds for a tap to be answered

// A balloon a child would tap now: on screen, not popped, done appearing (or answering) and taking taps.
bool Settled(const Balloon& balloon) {
    return !Balloon::disabled && !balloon.matched && IsShown(balloon.Object()) && balloon._anim &&
           !balloon._anim->IsPlaying();
}

bool IsAskedFor(const Balloon& balloon) {
    return balloon._colorIndex == balloon._selectedColor;
}

// The settled balloons that are (or are not) the asked colour.
std::vector<platform::Ref<Balloon>> SettledBalloons(platform::Engine& engine, bool askedFor) {
    std::vector<platform::Ref<Balloon>> found;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* balloon = object->GetComponent<Balloon>();
        if (balloon && balloon->isColorBallloon && Settled(*balloon) && IsAskedFor(*balloon) == askedFor) {
            found.emplace_back(balloon);
        }
    }
    return found;
}

class BalloonPopSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        while (!player.LevelCompleteShown()) {
            std::vector<platform::Ref<Balloon>> right;
            const bool ready = player.WaitUntil(
                [&] {
                    right = SettledBalloons(engine, true);
                    return !right.empty() || player.LevelCompleteShown();
                },
                kRoundTimeout);
            if (!ready || right.empty()) return;
            if (player.WantsWrongMove()) TapWrong(player);
            Pop(player, right.front());
        }
    }

private:
    static void TapWrong(Player& player) {
        const auto wrong = SettledBalloons(player.GetEngine(), false);
        if (wrong.empty()) return;
        const auto& pick =
            wrong[static_cast<std::size_t>(player.Dice().Range(0, static_cast<int>(wrong.size())))];
        player.TapLikeAChild(pick->Object().Position().XY());
        player.NoteWrongMove();
    }

    static void Pop(Player& player, const platform::Ref<Balloon>& balloon) {
        if (!balloon) return;  // gone while the child was busy with a wrong one
        player.TapLikeAChild(balloon->Object().Position().XY());
        player.WaitUntil([&] { return !balloon || balloon->matched; }, kPopTimeout);
    }
};

}  // namespace

std::unique_ptr<Solver> MakeBalloonPopSolver() {
    return std::make_unique<BalloonPopSolver>();
}

}  // namespace robot

// The robot's "Learn Counting" and "Learn Colors": it waits for the boxes of a round to be out and
// tappable, opens them one by one from the left and, now and then, taps a box it already opened
// (nothing happens: there is no wrong box, but a child does it).
#include <optional>
#include <vector>

#include "Number_2/NumberPanel.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/hint_moves.h"
#include "robot/move_loop.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

constexpr double kRoundTimeout = 20;  // real seconds for a round's boxes to come and open
constexpr double kRevealTimeout = 3;  // real seconds for a tap to be answered

// A box a child could open now: on screen, closed, taking taps and done popping in.
bool Closed(const NumberPanel& panel) {
    return !panel.matched && panel.touchEnabled && IsShown(panel.Object()) && panel.anim &&
           !panel.anim->IsPlaying();
}

// Open boxes still standing, done with their opening.
bool Opened(const NumberPanel& panel) {
    return panel.matched && IsShown(panel.Object()) && panel.anim && !panel.anim->IsPlaying();
}

std::vector<platform::Ref<NumberPanel>> Panels(platform::Engine& engine, bool (*which)(const NumberPanel&)) {
    std::vector<platform::Ref<NumberPanel>> found;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* panel = object->GetComponent<NumberPanel>();
        if (panel && which(*panel)) found.emplace_back(panel);
    }
    return found;
}

class CountingPanelsSolver : public Solver {
public:
    // Every closed box is right; the first one out.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        const auto closed = Panels(engine, Closed);
        if (closed.empty()) return std::nullopt;
        return TapOn(*closed.front());
    }

    void Play(Player& player) override {
        PlayMoves<NumberPanel>(
            player, *this,
            {.moveTimeout = kRoundTimeout,
             .answerTimeout = kRevealTimeout,
             .wrongMove = [&](const HintMove&) { TapOneOf(player, Panels(player.GetEngine(), Opened)); },
             .answered = [](const NumberPanel& panel) { return panel.matched; }});
    }
};

}  // namespace

std::unique_ptr<Solver> MakeCountingPanelsSolver() {
    return std::make_unique<CountingPanelsSolver>();
}

}  // namespace robot

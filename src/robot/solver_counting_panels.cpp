// The robot's "Learn Counting" and "Learn Colors": it waits for the boxes of a round to be out and
// tappable, opens them one by one in the order it fancies and, now and then, taps a box it already
// opened (nothing happens: there is no wrong box, but a child does it).
#include <vector>

#include "Number_2/NumberPanel.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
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

const platform::Ref<NumberPanel>& AnyOf(Player& player,
                                        const std::vector<platform::Ref<NumberPanel>>& panels) {
    return panels[static_cast<std::size_t>(player.Dice().Range(0, static_cast<int>(panels.size())))];
}

class CountingPanelsSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        while (!player.LevelCompleteShown()) {
            std::vector<platform::Ref<NumberPanel>> closed;
            const bool ready = player.WaitUntil(
                [&] {
                    closed = Panels(engine, Closed);
                    return !closed.empty() || player.LevelCompleteShown();
                },
                kRoundTimeout);
            if (!ready || closed.empty()) return;
            if (player.WantsWrongMove()) TapAnOpenedOne(player);
            Open(player, AnyOf(player, closed));
        }
    }

private:
    static void TapAnOpenedOne(Player& player) {
        const auto opened = Panels(player.GetEngine(), Opened);
        if (opened.empty()) return;
        player.TapLikeAChild(AnyOf(player, opened)->Object().Position().XY());
        player.NoteWrongMove();
    }

    static void Open(Player& player, const platform::Ref<NumberPanel>& panel) {
        if (!panel) return;
        player.TapLikeAChild(panel->Object().Position().XY());
        player.WaitUntil([&] { return !panel || panel->matched; }, kRevealTimeout);
    }
};

}  // namespace

std::unique_ptr<Solver> MakeCountingPanelsSolver() {
    return std::make_unique<CountingPanelsSolver>();
}

}  // namespace robot

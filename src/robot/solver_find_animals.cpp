// The robot's "find the animals": once the cells take taps it looks for the pictures of the asked kind,
// now and then taps another animal first, and taps the asked ones one by one until the last is found.
#include <optional>
#include <vector>

#include "Find_Animals_1/AnimalObj.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/hint_moves.h"
#include "robot/move_loop.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

constexpr double kOpenTimeout = 10;  // real seconds for the cells to take taps after the guide
constexpr double kTapTimeout = 2;    // real seconds for a right tap to be answered

bool Tappable(const AnimalObj& cell) {
    return cell.touchEnabled && !cell.matched && IsShown(cell.Object());
}

// The cells a child could tap now that show (or do not show) the asked kind.
std::vector<platform::Ref<AnimalObj>> Cells(platform::Engine& engine, bool asked) {
    std::vector<platform::Ref<AnimalObj>> found;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* cell = object->GetComponent<AnimalObj>();
        if (cell && Tappable(*cell) && (cell->myAnimal == cell->selectedAnimal) == asked)
            found.emplace_back(cell);
    }
    return found;
}

class FindAnimalsSolver : public Solver {
public:
    // The first cell of the asked kind still to be found.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        const auto right = Cells(engine, true);
        if (right.empty()) return std::nullopt;
        return TapOn(*right.front());
    }

    void Play(Player& player) override {
        PlayMoves<AnimalObj>(
            player, *this,
            {.moveTimeout = kOpenTimeout,
             .answerTimeout = kTapTimeout,
             .wrongMove = [&](const HintMove&) { TapOneOf(player, Cells(player.GetEngine(), false)); },
             .answered = [](const AnimalObj& cell) { return cell.matched; }});
    }
};

}  // namespace

std::unique_ptr<Solver> MakeFindAnimalsSolver() {
    return std::make_unique<FindAnimalsSolver>();
}

}  // namespace robot

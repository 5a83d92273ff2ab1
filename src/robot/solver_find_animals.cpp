// The robot's "find the animals": once the cells take taps it looks for the pictures of the asked kind,
// now and then taps another animal first, and taps the asked ones one by one until the last is found.
#include <vector>

#include "Find_Animals_1/AnimalObj.h"
#include "platform/engine.h"
#include "platform/ref.h"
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
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        while (!player.LevelCompleteShown()) {
            std::vector<platform::Ref<AnimalObj>> right;
            const bool open = player.WaitUntil(
                [&] {
                    right = Cells(engine, true);
                    return !right.empty() || player.LevelCompleteShown();
                },
                kOpenTimeout);
            if (!open || right.empty()) return;
            if (player.WantsWrongMove()) TapWrong(player);
            const platform::Ref<AnimalObj>& pick =
                right[static_cast<std::size_t>(player.Dice().Range(0, static_cast<int>(right.size())))];
            if (!pick) return;
            player.TapLikeAChild(pick->Object().Position().XY());
            player.WaitUntil([&] { return !pick || pick->matched; }, kTapTimeout);
        }
    }

private:
    static void TapWrong(Player& player) {
        const auto wrong = Cells(player.GetEngine(), false);
        if (wrong.empty()) return;
        const auto& pick =
            wrong[static_cast<std::size_t>(player.Dice().Range(0, static_cast<int>(wrong.size())))];
        player.TapLikeAChild(pick->Object().Position().XY());
        player.NoteWrongMove();
    }
};

}  // namespace

std::unique_ptr<Solver> MakeFindAnimalsSolver() {
    return std::make_unique<FindAnimalsSolver>();
}

}  // namespace robot

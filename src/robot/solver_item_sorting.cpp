// The robot's "Item Sorting": it takes the objects as they lie on the floor, now and then puts one into
// the bin of the other colour first and waits for it to glide back, then carries it into its own bin.
#include <vector>

#include "Color_3/ColorObj.h"
#include "Color_3/ColorSlot.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

constexpr double kObjectTimeout = 20;  // real seconds for an object to be on the floor
constexpr double kDropTimeout = 3;     // real seconds for a drop to be answered (a glide back included)

// An object a child would pick up now: on screen, not sorted, resting (not gliding, done popping in).
bool Ready(const ColorObj& object) {
    return IsShown(object.Object()) && !object._matched && !object._moveBack() && object.anim &&
           !object.anim->IsPlaying();
}

template <class T>
std::vector<platform::Ref<T>> All(platform::Engine& engine) {
    std::vector<platform::Ref<T>> found;
    for (platform::SceneObject* object : engine.Objects()) {
        if (auto* component = object->GetComponent<T>()) found.emplace_back(component);
    }
    return found;
}

class ItemSortingSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        const std::vector<platform::Ref<ColorSlot>> slots = All<ColorSlot>(engine);
        if (slots.size() != 2) return;
        while (!player.LevelCompleteShown()) {
            platform::Ref<ColorObj> next;
            const bool ready = player.WaitUntil(
                [&] {
                    for (const auto& object : All<ColorObj>(engine)) {
                        if (Ready(*object)) {
                            next = object;
                            return true;
                        }
                    }
                    return player.LevelCompleteShown();
                },
                kObjectTimeout);
            if (!ready || !next) return;
            const platform::Ref<ColorSlot>& own = slots[0]->myColor == next->myColor ? slots[0] : slots[1];
            const platform::Ref<ColorSlot>& other = &own == &slots[0] ? slots[1] : slots[0];
            if (!own || !other) return;
            if (player.WantsWrongMove()) {
                Carry(player, next, *other);
                player.NoteWrongMove();
                player.WaitUntil([&] { return !next || !next->_moveBack(); }, kDropTimeout);
            }
            Carry(player, next, *own);
            player.WaitUntil([&] { return !next || next->_matched; }, kDropTimeout);
        }
    }

private:
    static void Carry(Player& player, const platform::Ref<ColorObj>& object, const ColorSlot& slot) {
        if (!object) return;
        player.DragLikeAChild(object->Object().Position().XY(), slot.Object().Position().XY());
    }
};

}  // namespace

std::unique_ptr<Solver> MakeItemSortingSolver() {
    return std::make_unique<ItemSortingSolver>();
}

}  // namespace robot

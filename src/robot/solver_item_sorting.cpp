// The robot's "Item Sorting": it takes the objects as they lie on the floor, now and then puts one into
// the bin of the other colour first and waits for it to glide back, then carries it into its own bin.
#include <optional>
#include <vector>

#include "Color_3/ColorObj.h"
#include "Color_3/ColorSlot.h"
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

// The bin of `object`'s colour (own) or of the other colour, or null if the two bins are not there.
const ColorSlot* BinFor(platform::Engine& engine, const ColorObj& object, bool own) {
    const auto slots = All<ColorSlot>(engine);
    if (slots.size() != 2) return nullptr;
    for (const auto& slot : slots) {
        if ((slot->myColor == object.myColor) == own) return slot.Get();
    }
    return nullptr;
}

class ItemSortingSolver : public Solver {
public:
    // The first object resting on the floor, carried into the bin of its colour.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        for (const auto& object : All<ColorObj>(engine)) {
            if (!Ready(*object)) continue;
            const ColorSlot* own = BinFor(engine, *object, true);
            if (!own) return std::nullopt;
            return DragOf(*object, object->Object().Position().XY(), own->Object().Position().XY());
        }
        return std::nullopt;
    }

    void Play(Player& player) override {
        PlayMoves<ColorObj>(player, *this,
                            {.moveTimeout = kObjectTimeout,
                             .answerTimeout = kDropTimeout,
                             .wrongMove = [&](const HintMove& right) { CarryToTheOtherBin(player, right); },
                             .answered = [](const ColorObj& object) { return object._matched; }});
    }

private:
    // The move's object into the bin of the other colour; it glides back.
    static void CarryToTheOtherBin(Player& player, const HintMove& move) {
        platform::Engine& engine = player.GetEngine();
        const platform::Ref<ColorObj> object(MovedPiece<ColorObj>(engine, move));
        const ColorSlot* other = object ? BinFor(engine, *object, false) : nullptr;
        if (!other) return;
        player.DragLikeAChild(move.from, other->Object().Position().XY());
        player.NoteWrongMove();
        player.WaitUntil([&] { return !object || !object->_moveBack(); }, kDropTimeout);
    }
};

}  // namespace

std::unique_ptr<Solver> MakeItemSortingSolver() {
    return std::make_unique<ItemSortingSolver>();
}

}  // namespace robot

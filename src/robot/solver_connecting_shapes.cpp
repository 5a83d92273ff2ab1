// The robot's "Connecting Shapes": once both shapes of a pair are out it draws a line from the left one
// to its twin, now and then letting a line go in the empty middle first (it springs back), round after
// round.
#include <optional>
#include <utility>
#include <vector>

#include "Shapes_3/MatchObject.h"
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

constexpr double kRoundTimeout = 20;  // real seconds for the next pair to be out (praise included)
constexpr double kLineTimeout = 3;    // real seconds for a line to be answered

// Between the two columns, below the rows: no shape is ever there.
constexpr platform::Vec2 kNowhere{0, -3};

using Shape = platform::Ref<MatchObject>;

// A shape a child would start a line from, or end one on: out, done popping in, not connected.
bool Free(const MatchObject& shape) {
    return IsShown(shape.Object()) && !shape.matched && shape.anim && !shape.anim->IsPlaying();
}

// The first two free shapes of one kind (the left one first): the line to draw first.
std::optional<std::pair<Shape, Shape>> FreePair(platform::Engine& engine) {
    std::vector<Shape> free;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* shape = object->GetComponent<MatchObject>();
        if (shape && Free(*shape)) free.emplace_back(shape);
    }
    for (std::size_t a = 0; a < free.size(); ++a) {
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            if (free[a]->shape == free[b]->shape) return std::pair{free[a], free[b]};
        }
    }
    return std::nullopt;
}

platform::Vec2 TipOf(const MatchObject& shape) {
    return shape.myTouchDraw->Position().XY();
}

class ConnectingShapesSolver : public Solver {
public:
    // A line from the first free shape that has a free twin, its handle drawn onto the twin.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        const auto pair = FreePair(engine);
        if (!pair) return std::nullopt;
        const auto& [from, to] = *pair;
        return DragOf(*from, TipOf(*from), to->Object().Position().XY());
    }

    void Play(Player& player) override {
        PlayMoves<MatchObject>(player, *this,
                               {.moveTimeout = kRoundTimeout,
                                .answerTimeout = kLineTimeout,
                                .wrongMove = [&](const HintMove& right) { LetGoInTheMiddle(player, right); },
                                .answered = [](const MatchObject& shape) { return shape.matched; }});
    }

private:
    // The move's line, let go where no shape is; it springs back.
    static void LetGoInTheMiddle(Player& player, const HintMove& move) {
        const Shape from(MovedPiece<MatchObject>(player.GetEngine(), move));
        player.DragLikeAChild(move.from, kNowhere);
        player.NoteWrongMove();
        player.WaitUntil([&] { return !from || Free(*from); }, kLineTimeout);
    }
};

}  // namespace

std::unique_ptr<Solver> MakeConnectingShapesSolver() {
    return std::make_unique<ConnectingShapesSolver>();
}

}  // namespace robot

// The robot's jigsaw: it waits for a loose piece to have arrived, now and then drops one somewhere short
// of its spot first, then carries it onto its spot, piece after piece and puzzle after puzzle. It plays
// from whatever puzzle is on screen, so a resumed level goes on at the stored puzzle.
#include <optional>
#include <string>

#include "Puzzle_1/PuzzlePiece.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/object_address.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "robot/hint_moves.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

using platform::Vec2;

constexpr double kPieceTimeout = 20;  // real seconds for the next loose piece (the next puzzle included)
constexpr double kSnapTimeout = 1;    // real seconds for a carried piece to be answered

// A loose piece that has arrived and can be picked up.
bool Loose(const PuzzlePiece& piece) {
    return !piece.matched && piece.touchEnabled && IsShown(piece.Object()) && piece.animator &&
           !piece.animator->IsPlaying();
}

// The piece's spot on the play field.
Vec2 SpotOf(const PuzzlePiece& piece) {
    const platform::SceneObject& board = *piece.Object().Parent();
    return board.TransformPoint({piece.destinationPint[0], piece.destinationPint[1], 0}).XY();
}

// A place short of the spot: a child's near miss, one to two units away, still on the field.
std::optional<Vec2> NearMiss(platform::Random& dice, Vec2 spot) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Vec2 miss = spot + Vec2{dice.Range(-2.0f, 2.0f), dice.Range(-2.0f, 2.0f)};
        const bool clear = std::abs(miss.x - spot.x) > 1.0f || std::abs(miss.y - spot.y) > 1.0f;
        if (clear && std::abs(miss.x) < 6.0f && miss.y > -3.2f && miss.y < 3.5f) return miss;
    }
    return std::nullopt;
}

class JigsawSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        const int scene = engine.Scenes().ActiveIndex();
        while (!player.LevelCompleteShown()) {
            std::optional<HintMove> move;
            const bool arrived = player.WaitUntil(
                [&] {
                    move = NextMove(engine);
                    return move.has_value() || player.LevelCompleteShown() ||
                           engine.Scenes().ActiveIndex() != scene;
                },
                kPieceTimeout);
            if (!arrived || !move) return;
            const platform::Ref<PuzzlePiece> piece = MovedPiece<PuzzlePiece>(engine, *move);
            if (player.WantsWrongMove()) DropShort(player, *move);
            move = NextMove(engine);
            if (!piece || !move || MovedPiece<PuzzlePiece>(engine, *move) != piece.Get()) continue;
            player.MakeLikeAChild(*move);
            player.WaitUntil([&] { return !piece || piece->matched; }, kSnapTimeout);
        }
    }

    // The first loose piece that has arrived, carried onto its spot: its origin is its spot in the
    // picture, so pressing where it is and letting go on the spot carries it home.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        for (platform::SceneObject* object : engine.Objects()) {
            auto* piece = object->GetComponent<PuzzlePiece>();
            if (!piece || !Loose(*piece)) continue;
            return HintMove{HintMove::Kind::Drag, object->Position().XY(), SpotOf(*piece),
                            platform::AddressOf(engine, *piece)};
        }
        return std::nullopt;
    }

private:
    static void DropShort(Player& player, const HintMove& right) {
        const auto miss = NearMiss(player.Dice(), right.to);
        if (!miss) return;
        player.DragLikeAChild(right.from, *miss);
        player.NoteWrongMove();
    }
};

}  // namespace

std::unique_ptr<Solver> MakeJigsawSolver() {
    return std::make_unique<JigsawSolver>();
}

}  // namespace robot

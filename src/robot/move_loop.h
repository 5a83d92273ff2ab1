// How most solvers play a level: wait for the next right move, now and then make a wrong one first, make
// the right one and wait for the piece it moved to answer, until the level-complete panel shows.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "UI/HintMove.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/hint_moves.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace robot {

template <class Piece>
struct MoveLoop {
    double moveTimeout = 20;   // real seconds for the next right move to come (a round dealt, the praise)
    double answerTimeout = 3;  // real seconds for the moved piece to answer
    // Makes a wrong move before `right` when the dice say so; then the right move is asked for again.
    std::function<void(const HintMove& right)> wrongMove;
    // Whether a wrong move may come now at all (asked before the dice).
    std::function<bool()> mayGoWrong = [] { return true; };
    // The piece has answered the right move (matched, chosen, popped).
    std::function<bool(const Piece&)> answered;
};

// Returns when the level-complete panel shows, or when no move comes in time (the caller reports it).
template <class Piece>
void PlayMoves(Player& player, Solver& solver, const MoveLoop<Piece>& loop) {
    platform::Engine& engine = player.GetEngine();
    while (!player.LevelCompleteShown()) {
        std::optional<HintMove> move;
        const bool ready = player.WaitUntil(
            [&] {
                move = solver.NextMove(engine);
                return move || player.LevelCompleteShown();
            },
            loop.moveTimeout);
        if (!ready || !move) return;
        if (loop.mayGoWrong() && player.WantsWrongMove()) {
            loop.wrongMove(*move);
            move = solver.NextMove(engine);  // the wrong move took a while
            if (!move) continue;
        }
        const platform::Ref<Piece> piece(MovedPiece<Piece>(engine, *move));
        player.MakeLikeAChild(*move);
        player.WaitUntil([&] { return !piece || loop.answered(*piece); }, loop.answerTimeout);
    }
}

// A wrong tap: one of `pieces`, picked by the dice, counted as a wrong move; nothing if there is none.
template <class Piece>
void TapOneOf(Player& player, const std::vector<platform::Ref<Piece>>& pieces) {
    if (pieces.empty()) return;
    const auto& pick =
        pieces[static_cast<std::size_t>(player.Dice().Range(0, static_cast<int>(pieces.size())))];
    player.TapLikeAChild(pick->Object().Position().XY());
    player.NoteWrongMove();
}

}  // namespace robot

// Scene 10 headless with the stored progress a test needs, and pieces carried through the real pointer
// path.
#pragma once

#include <string>

#include "GameManager.h"
#include "Puzzle_1/PuzzleObject.h"
#include "Puzzle_1/PuzzlePiece.h"
#include "Puzzle_1/Puzzle_1_UIManager.h"
#include "game_fixture.h"
#include "platform/scene_object.h"

namespace jigsaw {

class Jigsaw : public game_testing::GameTest {
protected:
    static constexpr int kScene = static_cast<int>(GameManager::Scenes::PUZZLE);
    static constexpr const char* kProgressKey = "puzzle.1.progress";
    static constexpr const char* kGuideKey = "puzzle.1.guide.shown";

    Jigsaw() { GameManager::_level = GameManager::Level::PUZZLE; }

    // Opens scene 10 with `stored` as the next puzzle; with `guideSeen` play begins at once (the board is
    // there on return).
    void OpenJigsaw(int stored = 0, bool guideSeen = true) {
        engine().Store().SetInt(kProgressKey, stored);
        engine().Store().SetInt(kGuideKey, guideSeen ? 1 : 0);
        Open(kScene);
        if (guideSeen) Step();  // the board comes after the zero wait of the spawning routine
    }
    Puzzle_1_UIManager& manager() { return Get<Puzzle_1_UIManager>("Puzzle Manager"); }
    PuzzleObject& board() {
        if (!manager().puzzle) throw std::runtime_error("no board");
        return *manager().puzzle;
    }
    PuzzlePiece* Piece(int i) {
        const auto& piece = board().pieces[static_cast<std::size_t>(i)];
        return piece ? piece->GetComponent<PuzzlePiece>() : nullptr;
    }
    int ClonedPieces() {
        int cloned = 0;
        for (const auto& piece : board().pieces) cloned += piece ? 1 : 0;
        return cloned;
    }
    // Until every piece of the board is out and done popping in.
    void AwaitPieces() {
        const int loose = board().puzzleInfo->piecesCount - board().fixedCount;
        StepSeconds(PuzzleObject::kFirstPieceDelay + PuzzleObject::kPieceInterval * loose + 0.45);
    }
    platform::Vec2 SpotOf(int i) {
        const PuzzlePiece& piece = *Piece(i);
        return board().Object().TransformPoint({piece.destinationPint[0], piece.destinationPint[1], 0}).XY();
    }
    platform::Vec2 PositionOf(int i) { return Piece(i)->Object().Position().XY(); }

    void Send(platform::InputEvent::Kind kind, platform::Vec2 world) {
        engine().QueueInput({kind, engine().MainCamera().WorldToScreen({world.x, world.y, 0})});
        Step();
    }
    // Presses at the piece's origin and carries it to `to` in `frames` steps; releases unless `hold`.
    void Carry(int i, platform::Vec2 to, int frames = 12, bool hold = false) {
        const platform::Vec2 from = PositionOf(i);
        Send(platform::InputEvent::Kind::PointerDown, from);
        for (int f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            Send(platform::InputEvent::Kind::PointerMove, from + (to - from) * t);
        }
        if (!hold) Send(platform::InputEvent::Kind::PointerUp, to);
    }
    // Carries the piece toward its spot and lets go in the frame after it snaps: the frame the snap
    // happened in is the one before the return.
    void CarryUntilSnapped(int i) {
        const platform::Vec2 from = PositionOf(i), to = SpotOf(i);
        Send(platform::InputEvent::Kind::PointerDown, from);
        for (int f = 1; f <= 12 && !Piece(i)->matched; ++f) {
            Send(platform::InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(f) / 12));
        }
        Send(platform::InputEvent::Kind::PointerUp, to);
    }
    // Every loose piece of the board onto its spot; returns about a frame after the last one snapped.
    void SolveBoard() {
        AwaitPieces();
        for (int i = 0; i < board().puzzleInfo->piecesCount; ++i) {
            if (!Piece(i)->matched) CarryUntilSnapped(i);
        }
    }
};

}  // namespace jigsaw

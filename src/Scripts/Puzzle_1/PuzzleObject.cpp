/*
 * Carries one puzzle from set-up to its own removal. SetPuzzle must come first: it stores the
 * puzzle, the number of fixed pieces and the callback, then starts the routine that clones the
 * pieces. Each loose piece reports its snap through OnPieceMatched, and matchedPices decides when
 * the puzzle is done. The list of pieces is indexed by piece and its refs may be empty, so the
 * methods that walk it test each one.
 */
#include "Puzzle_1/PuzzleObject.h"

#include <algorithm>
#include <string>

#include "Puzzle_1/PuzzleCallback.h"
#include "Puzzle_1/PuzzlePiece.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "vocabulary/puzzles.h"

void PuzzleObject::SetPuzzle(const PuzzleInfo& info, int fixed, PuzzleCallback& puzzleCallback) {
    // Only the address is kept, so the info must outlive the board; a row of the static
    // PuzzleInfos table does.
    puzzleInfo = &info;
    fixedCount = fixed;
    callback = &puzzleCallback;
    const Sprites sprites =
        GetEngine().GetResources().LoadAll(std::string(vocabulary::kPuzzlesPath) + info.spritePath);
    anim = Object().GetComponent<platform::Animator>();
    Object().GetComponent<platform::SpriteRenderer>()->sprite = getSingle(sprites, "base");
    pieces.assign(static_cast<std::size_t>(info.piecesCount), {});
    StartRoutine(StartPieceSpwaning(sprites));
}

const platform::Sprite* PuzzleObject::getSingle(const Sprites& all, std::string_view filter) {
    const auto found =
        std::ranges::find_if(all, [filter](const platform::Sprite* s) { return s->name == filter; });
    return found == all.end() ? nullptr : *found;
}

// The sprite list is taken by value because the routine outlives SetPuzzle, whose local list is
// gone after the first wait.
platform::Routine PuzzleObject::StartPieceSpwaning(Sprites allImages) {
    co_await platform::WaitScaled{kFirstPieceDelay};
    std::vector<int> drawn;
    platform::Random& random = GetEngine().Rand();
    if (fixedCount > 0) {
        drawn.push_back(random.Range(0, puzzleInfo->piecesCount));
        // Repeated draws are thrown away, so the fixed pieces are all different; this ends only if
        // fixedCount is not above piecesCount. With five pieces and two fixed, draws of 3, 3, 1
        // give pieces 3 and 1, and 0, 2 and 4 come in loose at 0.75, 1.25 and 1.75 s.
        while (static_cast<int>(drawn.size()) < fixedCount) {
            int index = random.Range(0, puzzleInfo->piecesCount);
            while (std::ranges::find(drawn, index) != drawn.end())
                index = random.Range(0, puzzleInfo->piecesCount);
            drawn.push_back(index);
        }
    }
    for (int index : drawn) InstantiatePiece(index, true, allImages);
    for (int i = 0; i < puzzleInfo->piecesCount; ++i) {
        if (std::ranges::find(drawn, i) != drawn.end()) continue;
        co_await platform::WaitScaled{kPieceInterval};
        InstantiatePiece(i, false, allImages);
    }
}

void PuzzleObject::InstantiatePiece(int i, bool isFixed, const Sprites& allImages) {
    platform::SceneObject& piece = GetEngine().Instantiate(puzzlePiecePrefab, kPieceClonedAt);
    piece.SetParent(&Object(), true);
    const auto k = static_cast<std::size_t>(i);
    // Sprites are named from 1 while pieces count from 0: piece 0 shows the sprite "1". If it is
    // absent, the piece is still created, without a picture.
    const platform::Sprite* sprite = getSingle(allImages, std::to_string(i + 1));
    if (!sprite) {
        GetEngine().GetLog().Warning("PuzzleObject: " + puzzleInfo->spritePath + " has no piece " +
                                     std::to_string(i + 1));
    }
    piece.GetComponent<PuzzlePiece>()->Init(*this, sprite, puzzleInfo->initialPos[k], puzzleInfo->finalPos[k],
                                            isFixed);
    // Fixed pieces never call OnPieceMatched, so they are counted here; otherwise the total could
    // not reach piecesCount.
    if (isFixed) ++matchedPices;
    pieces[k] = &piece;
}

void PuzzleObject::OnPieceMatched() {
    ++matchedPices;
    // With five pieces and three fixed, the count stands at 3, and the two snaps take it to 4 and
    // then to 5, which completes the puzzle.
    if (matchedPices != puzzleInfo->piecesCount) {
        GetEngine().GetLog().Debug("PIECE COMPLETE");
        return;
    }
    GetEngine().GetLog().Debug("PUZZLE COMPLETE");
    StartRoutine(OnFinish());
    callback->OnMatched();
}

platform::Routine PuzzleObject::OnFinish() {
    co_await platform::WaitScaled{kFinishDelay};
    anim->SetTrigger("finished");
    co_await platform::WaitScaled{kFinishShown};
    anim->SetTrigger("reset");
    co_await platform::WaitScaled{kResetShown};
    // This is 4.5 s of scaled time after the last snap: 0.5 + 3 + 1.
    DistroyAll();
    GetEngine().Destroy(&Object());
}

void PuzzleObject::DisableAll() {
    for (const auto& piece : pieces) {
        if (piece) piece->GetComponent<PuzzlePiece>()->SetTouchEnabled(false);
    }
}

void PuzzleObject::EnableAll() {
    for (const auto& piece : pieces) {
        if (piece) piece->GetComponent<PuzzlePiece>()->SetTouchEnabled(true);
    }
}

void PuzzleObject::DistroyAll() {
    for (const auto& piece : pieces) {
        if (piece) GetEngine().Destroy(piece.Get());
    }
}

void PuzzleObject::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("puzzle", puzzleInfo ? puzzleInfo->title : std::string());
    inspector.Field("matchedPices", matchedPices);
    inspector.Field("fixedCount", fixedCount);
    int cloned = 0;
    for (const auto& piece : pieces) cloned += piece ? 1 : 0;
    inspector.Field("pieces", cloned);
}

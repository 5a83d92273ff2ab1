// PuzzleObject: a jigsaw board. It shows the puzzle's faint picture, puts the fixed pieces in place at
// once and brings the loose ones in one by one; when the last piece is in, it plays its finish, tells the
// manager, and later takes itself and its pieces away.
#pragma once

#include <string_view>
#include <vector>

#include "Puzzle_1/PuzzleInfos.h"
#include "Puzzle_1/PuzzlePiece.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/sprite_renderer.h"
#include "platform/template.h"

namespace platform {
class Animator;
class SceneObject;
struct Sprite;
}  // namespace platform

class PuzzleCallback;

class PuzzleObject : public platform::Component {
public:
    using Sprites = std::vector<const platform::Sprite*>;

    platform::Template puzzlePiecePrefab;  // one piece
    const PuzzleInfo* puzzleInfo = nullptr;
    std::vector<platform::Ref<platform::SceneObject>> pieces;  // by piece index; empty until cloned
    int matchedPices = 0;                                      // pieces in place, fixed ones included
    int fixedCount = 0;
    platform::Animator* anim = nullptr;  // triggers "finished" and "reset"
    PuzzleCallback* callback = nullptr;
    // Where loose pieces are laid down whole (world units); the scene keeps it clear of the HUD. By
    // default the box a dragged piece stays in.
    platform::WorldRect looseArea{{-PuzzlePiece::kBoundX, PuzzlePiece::kBoundBottom},
                                  {PuzzlePiece::kBoundX, PuzzlePiece::kBoundTop}};

    static constexpr float kFirstPieceDelay = 0.25f;
    static constexpr float kPieceInterval = 0.5f;
    static constexpr float kFinishDelay = 0.5f;
    static constexpr float kFinishShown = 3.0f;  // the manager's TITLE_DURATION
    static constexpr float kResetShown = 1.0f;
    static constexpr platform::Vec3 kPieceClonedAt{0, 0, -1};

    void SetPuzzle(const PuzzleInfo& info, int fixed, PuzzleCallback& puzzleCallback);
    // The first sprite named exactly `filter`, or null.
    static const platform::Sprite* getSingle(const Sprites& all, std::string_view filter);
    void InstantiatePiece(int i, bool isFixed, const Sprites& allImages);
    // A piece snapped in.
    void OnPieceMatched();
    void DisableAll();
    void EnableAll();
    void DistroyAll();

    void Inspect(platform::Inspector& inspector) const override;

private:
    platform::Routine StartPieceSpwaning(Sprites allImages);
    platform::Routine OnFinish();
};

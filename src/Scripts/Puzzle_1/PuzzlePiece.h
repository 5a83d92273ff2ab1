// PuzzlePiece: one piece of a jigsaw board. A loose piece follows the finger inside the play box and
// snaps onto its spot the moment it comes strictly within 0.4 board units of it on both axes, during the
// drag; a piece in place (snapped, or fixed from the start) takes no more presses.
#pragma once

#include <array>
#include <memory>

#include "platform/component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleEffect;
struct Sprite;
}  // namespace platform

class Draggable;
class DropTarget;
class PuzzleObject;

class PuzzlePiece : public platform::Component {
public:
    std::array<float, 2> destinationPint{};        // the piece's spot, local to the board
    bool matched = false;                          // in place: presses and drags are ignored
    bool touchEnabled = true;                      // false while the level is paused
    static constexpr float MATCH_DISTANCE = 0.4f;  // board units, per axis, strict
    PuzzleObject* puzzle = nullptr;                // the board
    platform::Animator* animator = nullptr;        // triggers "enter", "dead", "matched"
    platform::ParticleEffect* particle = nullptr;  // plays when the piece snaps in
    platform::AudioSource* audioSource = nullptr;
    std::shared_ptr<const platform::AudioClip> entryAudio;    // a loose piece arrives
    std::shared_ptr<const platform::AudioClip> matchedAudio;  // the piece snaps in

    // The play box a dragged piece stays strictly inside (world units).
    static constexpr float kBoundX = 7.8f;
    static constexpr float kBoundBottom = -3.5f;
    static constexpr float kBoundTop = 4.8f;
    // Drawing order: pieces in place under loose ones, the piece in the hand over all.
    static constexpr int kPlacedOrder = 2;
    static constexpr int kLooseOrder = 3;
    static constexpr int kHeldOrder = 4;

    // Shows `sprite`, sets the spot and puts the piece in place (`startMatched`) or, loose, at `initialPos`
    // with its entry sound. The board is the piece's parent; positions are local to it. A loose piece lies
    // with its picture's middle at `initialPos` (the picture hangs from its spot, not from its middle),
    // moved the least that keeps the whole picture inside the board's loose area.
    void Init(PuzzleObject& puzzleObj, const platform::Sprite* sprite, std::array<float, 2> initialPos,
              std::array<float, 2> finalPos, bool startMatched);
    void SetTouchEnabled(bool enabled);

    void Inspect(platform::Inspector& inspector) const override;

private:
    void PutDown(std::array<float, 2> place, float z);
    // The drag of a loose piece, each frame: snaps it in once it is near enough.
    void TestSnap();
    void SnapIn();
    Draggable& Drag() const;
};

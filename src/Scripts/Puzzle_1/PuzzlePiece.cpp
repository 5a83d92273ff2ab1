/*
 * Sets a piece up and takes it from loose to placed. Init configures the Draggable and DropTarget
 * on the same object and then either fixes the piece or lays it down loose. While it is dragged,
 * onMove runs TestSnap, which asks the DropTarget whether the spot is near and, if so, calls
 * SnapIn; that locks the piece and reports to the board. Both matched and the drag's placed flag
 * mark a piece in place, and they are set together.
 */
#include "Puzzle_1/PuzzlePiece.h"

#include <algorithm>

#include "Puzzle_1/PuzzleObject.h"
#include "Util/Draggable.h"
#include "Util/DropTarget.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

namespace {

// The picture's middle seen from its pivot (the spot), in the piece's own units.
platform::Vec2 PictureMiddle(const platform::Sprite& sprite) {
    // A picture 2 by 2 units with its pivot at (0.25, 0.5) has its middle at (0.5, 0) from the
    // pivot.
    const platform::Vec2 size = sprite.SizeInUnits();
    return {(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
}

// The press area covers the picture, wherever its pivot lies in it.
platform::AreaShape PictureBox(const platform::Sprite& sprite) {
    return platform::AreaShape::Box(sprite.SizeInUnits(), PictureMiddle(sprite));
}

// How far a span must move to lie inside the area's span: not at all if it does, else the least.
float IntoRange(float min, float max, float areaMin, float areaMax) {
    // For an area from -7.8 to 7.8, a span from 7 to 9 gives 0 - 1.2 = -1.2, a move to the left. A
    // span that sticks out at both ends gets the difference of the two overhangs.
    return std::max(0.0f, areaMin - min) - std::max(0.0f, max - areaMax);
}

}  // namespace

Draggable& PuzzlePiece::Drag() const {
    return *Object().GetComponent<Draggable>();
}

void PuzzlePiece::Init(PuzzleObject& puzzleObj, const platform::Sprite* sprite,
                       std::array<float, 2> initialPos, std::array<float, 2> finalPos, bool startMatched) {
    platform::SceneObject& piece = Object();
    animator = piece.GetComponent<platform::Animator>();
    audioSource = piece.GetComponent<platform::AudioSource>();
    particle = piece.GetComponentInChildren<platform::ParticleEffect>();
    puzzle = &puzzleObj;
    auto* renderer = piece.GetComponent<platform::SpriteRenderer>();
    renderer->sprite = sprite;
    auto* pressArea = piece.GetComponent<platform::PressArea>();
    if (sprite) pressArea->SetShape(PictureBox(*sprite));
    destinationPint = finalPos;

    auto& target = *piece.GetComponent<DropTarget>();
    target.distance = MATCH_DISTANCE;
    target.measure = DropTarget::Measure::PerAxis;
    // The spot is given in the board's units, so nearness is measured in the parent's space and
    // does not depend on where the board stands.
    target.space = DropTarget::Space::Parent;
    target.spot = platform::Vec2{finalPos[0], finalPos[1]};
    Draggable& drag = Drag();
    drag.bounds = {{-kBoundX, kBoundBottom}, {kBoundX, kBoundTop}};
    drag.onGrab = [this] { Object().GetComponent<platform::SpriteRenderer>()->sortingOrder = kHeldOrder; };
    drag.onMove = [this] { TestSnap(); };
    drag.onRelease = [this] {
        // The snap happens during the drag, so the release can follow it; without this test a
        // placed piece would be lifted back to the loose order.
        if (!matched) Object().GetComponent<platform::SpriteRenderer>()->sortingOrder = kLooseOrder;
    };
    SetTouchEnabled(true);

    const float z = piece.Position().z;
    // The scale is set before the piece is placed because PutDown measures the picture's world
    // bounds.
    piece.SetLocalScale({1, 1, 1});
    if (startMatched) {
        piece.SetLocalPosition({finalPos[0], finalPos[1], z});
        matched = true;
        drag.placed = true;
        renderer->sortingOrder = kPlacedOrder;
        animator->SetTrigger("dead");
        pressArea->SetEnabled(false);
    } else {
        PutDown(initialPos, z);
        renderer->sortingOrder = kLooseOrder;
        audioSource->PlayOneShot(entryAudio);
        animator->SetTrigger("enter");
    }
}

void PuzzlePiece::PutDown(std::array<float, 2> place, float z) {
    platform::SceneObject& piece = Object();
    const auto* renderer = piece.GetComponent<platform::SpriteRenderer>();
    const platform::Vec2 middle = renderer->sprite ? PictureMiddle(*renderer->sprite) : platform::Vec2{};
    // The position belongs to the pivot, so the middle's offset is taken off: for a place of (2,
    // 1) and a middle of (0.5, 0) the pivot goes to (1.5, 1).
    piece.SetLocalPosition({place[0] - middle.x, place[1] - middle.y, z});
    // The bounds are read only after the move above, as the shift corrects that position; it is in
    // world units and therefore added to the world position.
    const platform::WorldRect bounds = renderer->WorldBounds();
    const platform::WorldRect& area = puzzle->looseArea;
    const platform::Vec3 shift{IntoRange(bounds.min.x, bounds.max.x, area.min.x, area.max.x),
                               IntoRange(bounds.min.y, bounds.max.y, area.min.y, area.max.y), 0};
    piece.SetPosition(piece.Position() + shift);
}

// Pauses the drag only. The press area of a piece in place stays disabled, so enabling touch again
// after a pause does not wake it.
void PuzzlePiece::SetTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    Drag().paused = !enabled;
}

void PuzzlePiece::TestSnap() {
    // The matched test keeps one piece from being counted twice by the board when more moves
    // follow the snap.
    if (matched || !touchEnabled) return;
    if (Object().GetComponent<DropTarget>()->IsNear(Object().Position())) SnapIn();
}

void PuzzlePiece::SnapIn() {
    audioSource->PlayOneShot(matchedAudio);
    // The picture's pivot is its spot, so putting the pivot on the destination lines the picture
    // up exactly, whatever distance was left within the tolerance.
    Object().SetLocalPosition({destinationPint[0], destinationPint[1], 0});
    GetEngine().GetLog().Debug(Object().Name() + " >>> MATCHED <<");
    matched = true;
    Drag().placed = true;
    Object().GetComponent<platform::SpriteRenderer>()->sortingOrder = kPlacedOrder;
    animator->SetTrigger("matched");
    // Called once the piece is marked as placed, because the last piece makes the board start its
    // finish and call the manager at once.
    puzzle->OnPieceMatched();
    if (particle) particle->Play();
    Object().GetComponent<platform::PressArea>()->SetEnabled(false);
}

void PuzzlePiece::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("destinationPint", platform::Vec2{destinationPint[0], destinationPint[1]});
    inspector.Field("offset", Drag().Offset());
    inspector.Field("matched", matched);
    inspector.Field("touchEnabled", touchEnabled);
}

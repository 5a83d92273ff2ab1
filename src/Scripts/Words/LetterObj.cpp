/*
 * Sets up one letter in its slot and watches its drag until it snaps home. Init wires the
 * Draggable's callbacks: each move runs TestSnap, which asks NearestFreeTwin for a slot, trades
 * slots if that one belongs to another letter, then calls SnapIn. The matched flag ends this path,
 * so a letter reports to its PuzzleCallback at most once for each Init. Init must run first,
 * because it fetches the components the other methods use.
 */
#include "Words/LetterObj.h"

#include <utility>

#include "Puzzle_1/PuzzleCallback.h"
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

const platform::Sprite* LetterSprite(const std::array<const platform::Sprite*, 26>& sprites,
                                     const std::string& letter) {
    // Anything but a single capital yields null, which keeps the array index within 0 to 25; "C"
    // picks sprite 2.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return nullptr;
    return sprites[static_cast<std::size_t>(letter[0] - 'A')];
}

}  // namespace

Draggable& LetterObj::Drag() const {
    return *Object().GetComponent<Draggable>();
}

platform::SceneObject& LetterObj::Slot() const {
    return *Object().Parent();
}

void LetterObj::Init(const std::string& letter, platform::Vec2 initalPos, bool alreadyMatched,
                     PuzzleCallback* manager) {
    callback = manager;
    animator = Object().GetComponent<platform::Animator>();
    audioSource = Object().GetComponent<platform::AudioSource>();
    particle = Object().GetComponentInChildren<platform::ParticleEffect>();
    text = letter;
    picture->sprite = LetterSprite(letterSprites, letter);
    if (!picture->sprite) GetEngine().GetLog().Warning("LetterObj: no letter piece for \"" + letter + "\"");
    outline->sprite = alreadyMatched ? nullptr : LetterSprite(outlineSprites, letter);

    Draggable& drag = Drag();
    drag.bounds = {{-kBoundX, kBoundBottom}, {kBoundX, kBoundTop}};
    drag.onGrab = [this] { picture->sortingOrder = kHeldOrder; };
    drag.onMove = [this] { TestSnap(); };
    drag.onRelease = [this] {
        // The snap happens during the drag, so the finger lifts after matched is set. Without this
        // test the release would raise a placed letter from order 3 back to 4.
        if (!matched) picture->sortingOrder = kLooseOrder;
    };
    // Passes the current flag on to the Draggable, so that its paused state agrees with
    // touchEnabled from the start.
    SetTouchEnabled(touchEnabled);
    if (!alreadyMatched) {
        animator->SetTrigger("enter");
        // A missing letter is put at a world point although it is a child of its slot; a placed
        // one below uses the slot's local origin.
        Object().SetPosition({initalPos.x, initalPos.y, 0});
        picture->sortingOrder = kLooseOrder;
    } else {
        animator->SetTrigger("dead");
        Object().SetLocalPosition({0, 0, 0});
        matched = true;
        drag.placed = true;
        picture->sortingOrder = kPlacedOrder;
    }
}

void LetterObj::SetTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    Drag().paused = !enabled;
}

void LetterObj::TestSnap() {
    if (matched || !touchEnabled) return;
    LetterObj* home = NearestFreeTwin();
    if (!home) return;
    if (home != this) TradeSlots(*home);
    SnapIn();
}

// Its own slot is tried first, so no trade happens when none is needed. Among the others the first
// match in child order wins; distances are not compared. A slot without a DropTarget never counts
// as near.
LetterObj* LetterObj::NearestFreeTwin() {
    const platform::Vec3 at = Object().Position();
    const auto near = [&at](const platform::SceneObject& slot) {
        const auto* target = slot.GetComponent<DropTarget>();
        return target && target->IsNear(at);
    };
    if (near(Slot())) return this;
    platform::SceneObject* word = Slot().Parent();
    if (!word) return nullptr;
    for (platform::SceneObject* slot : word->Children()) {
        auto* other = slot->GetComponentInChildren<LetterObj>();
        // Only a slot whose letter is still loose and shows the same text is free. In MOON, the
        // first O may take the second O's gap until that O is placed.
        if (slot == &Slot() || !other || other->matched || other->text != text || slot->IsDestroyed())
            continue;
        if (near(*slot)) return other;
    }
    return nullptr;
}

// Both slots are read before any reparenting, since Slot() follows the parent and would give a
// different answer after the first SetParent.
void LetterObj::TradeSlots(LetterObj& other) {
    platform::SceneObject& mine = Slot();
    platform::SceneObject& theirs = other.Slot();
    other.Object().SetParent(&mine, true);
    Object().SetParent(&theirs, true);
    // The outline belongs to the slot, not to the letter. Swapping the pointers lets SnapIn clear
    // the outline of the gap just filled and leaves the other gap's outline showing.
    std::swap(outline, other.outline);
}

void LetterObj::SnapIn() {
    audioSource->Play();
    Object().SetLocalPosition({destinationPint.x, destinationPint.y, 0});
    GetEngine().GetLog().Debug(text + " >>> MATCHED <<");
    // Set before the callback and before the drag ends, so further moves return early in TestSnap
    // and the release handler leaves the sorting order alone.
    matched = true;
    Drag().placed = true;
    picture->sortingOrder = kPlacedOrder;
    outline->sprite = nullptr;
    animator->SetTrigger("matched");
    callback->OnMatched();
    if (particle) particle->Play();
    Object().GetComponent<platform::PressArea>()->SetEnabled(false);
}

void LetterObj::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("text", text);
    inspector.Field("matched", matched);
    inspector.Field("touchEnabled", touchEnabled);
    inspector.Field("destinationPint", destinationPint);
}

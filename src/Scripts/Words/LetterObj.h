// LetterObj: one letter of the spelled word, inside its slot. A letter that starts in place stays there;
// a missing one lies scattered, follows the finger inside the play box and snaps in, during the drag, as
// soon as it is strictly within 0.4 of a slot's home on both axes in that slot's own units: its own slot,
// or any other empty slot of the same letter (the two O of MOON look alike, so either O fits either gap).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class Animator;
class AudioSource;
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class Draggable;
class PuzzleCallback;

class LetterObj : public platform::Component {
public:
    static constexpr float MATCH_DISTANCE = 0.4f;  // slot units, per axis, strict
    bool matched = false;                          // in its slot (also a letter that starts there)
    bool touchEnabled = true;                      // false while the level is paused
    platform::Animator* animator = nullptr;        // triggers "enter", "dead" and "matched"
    platform::ParticleEffect* particle = nullptr;
    platform::AudioSource* audioSource = nullptr;  // its clip is the snap sound
    platform::Vec2 destinationPint{};              // home in the slot's local units
    std::string text;                              // the letter shown
    PuzzleCallback* callback = nullptr;            // the manager

    // Set by the slot template: the letter pieces A … Z, the picture that shows this letter, and the
    // slot's outline of a missing letter.
    std::array<const platform::Sprite*, 26> letterSprites{};
    std::array<const platform::Sprite*, 26> outlineSprites{};
    platform::SpriteRenderer* picture = nullptr;
    platform::SpriteRenderer* outline = nullptr;

    // The play box a dragged letter stays strictly inside (world units).
    static constexpr float kBoundX = 8.3f;
    static constexpr float kBoundBottom = -3.5f;
    static constexpr float kBoundTop = 4.8f;
    static constexpr int kPlacedOrder = 3;
    static constexpr int kLooseOrder = 4;
    static constexpr int kHeldOrder = 5;

    // A letter in place (`alreadyMatched`) or, missing, at the world point `initalPos` with its outline
    // left in the slot.
    void Init(const std::string& letter, platform::Vec2 initalPos, bool alreadyMatched,
              PuzzleCallback* callback);
    void SetTouchEnabled(bool enabled);
    // The slot this letter belongs to now (its parent).
    platform::SceneObject& Slot() const;

    void Inspect(platform::Inspector& inspector) const override;

private:
    void TestSnap();
    // The empty slot this letter is near enough to snap into: its own first, then any other of the same
    // letter; null if none.
    LetterObj* NearestFreeTwin();
    // `other`'s slot becomes this letter's, and this letter's slot `other`'s, each keeping its place.
    void TradeSlots(LetterObj& other);
    void SnapIn();
    Draggable& Drag() const;
};

// Letter: the solid piece of the matching game — a letter, number or shape the child drags onto its
// outline. It follows the finger inside the play box (its Draggable), snaps onto the outline when
// matched, and bursts into particles a moment later.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class Draggable;

class Letter : public platform::Component {
public:
    bool _matched = false;  // snapped onto the outline: presses and drags are ignored (the drag's lock)
    bool _paused = false;   // the level is paused: presses and drags are ignored (the drag's pause)
    int _speed = 0;         // not read by the game
    platform::Animator* _anim = nullptr;  // found at start; triggers "matched" and "reset"
    std::array<const platform::Sprite*, 26> _letterSprites{};  // A … Z
    int _currentIndex = 0;
    std::array<const platform::Sprite*, 10> _numbersSprites{};  // one … ten
    std::array<const platform::Sprite*, 8> _shapesSprites{};    // in GameShape order
    platform::SpriteRenderer* _spriteRenderer = nullptr;        // found at start
    Draggable* _drag = nullptr;  // found at start; keeps the grab offset and the bounds below

    // The piece moves only to points strictly inside ±kBoundX, ±kBoundY (narrower on a narrow screen).
    static constexpr float kBoundX = 7.8f;
    static constexpr float kBoundY = 3.2f;
    // Letters snap this far right of and below the outline's centre; numbers and shapes onto it.
    static constexpr float kLetterSnapOffset = 0.15f;
    static constexpr float kParticleDelay = 0.2f;

    // Shows entry _currentIndex of the variant's sprite set.
    void UpdateSprite();
    // A fresh, unmatched piece showing item `index`.
    void Reset(int index);
    // Snaps onto the outline at `slot`, plays "matched" and starts the particle burst routine.
    void OnMatched(platform::Vec3 slot);
    // 0.2 s of game time, then the piece's particle burst.
    platform::Routine StartMoving();
    void Pause();
    void Resume();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
};

// LetterSlot: the outline the piece goes into. On every continuing contact with the piece it tests the
// match (within 1.0 on both axes) and tints itself while the piece is near (within 2.0).
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class AudioSource;
class SceneObject;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class Letter_1_UIManager;

class LetterSlot : public platform::Component {
public:
    platform::Color _color{};                       // the tint as read at start
    platform::SpriteRenderer* _renderer = nullptr;  // found at start
    bool _matched = false;
    platform::Color _overlapColor{};                      // the tint while the piece is near
    static constexpr float MATCH_DISTANCE = 1.0f;         // world units, on each axis, inclusive
    static constexpr float COLOR_CHANGE_DISTANCE = 2.0f;  // world units, on each axis, inclusive
    platform::SceneObject* _levelManagerObj = nullptr;
    std::array<const platform::Sprite*, 26> _letterSprites{};
    std::array<const platform::Sprite*, 10> _numbersSprites{};
    std::array<const platform::Sprite*, 8> _shapesSprites{};
    platform::AudioSource* _audio = nullptr;  // found at start; its clip is the match sound
    int _currentIndex = 0;
    Letter_1_UIManager* _uiManager = nullptr;  // taken from _levelManagerObj at start

    // Shows entry _currentIndex of the variant's outline set.
    void UpdateSprite();
    // An unmatched outline with its own tint, showing item `index`.
    void Reset(int index);

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
    void OnTriggerStay(platform::TriggerArea& other) override;
};

// Basket: a basket under the tree showing a numeral. Tapping the one whose numeral is the number of
// fruits answers with a cheer and a burst and reports it; any other answers with a wrong-tap sound and a
// shake and stays tappable.
#pragma once

#include <memory>

#include "Number_3/BasketCallback.h"
#include "platform/component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class Basket : public platform::Component {
public:
    int index = 0;                       // number index 0..9: the basket shows the numeral index + 1
    int selectedIndex = 0;               // the round's right number index
    platform::Animator* anim = nullptr;  // triggers "correct", "wrong", "hide", "exit"
    platform::AudioSource* audioSrc = nullptr;
    platform::ParticleEffect* particale = nullptr;  // played on the right tap
    std::shared_ptr<const platform::AudioClip> wrongClip;
    std::shared_ptr<const platform::AudioClip> correctClip;
    platform::SceneObject* numberImageObj = nullptr;
    platform::SpriteRenderer* numberImage = nullptr;
    bool touchEnabled = true;
    bool matched = false;
    BasketCallback* callback = nullptr;

    // Shows `numberSprite` (the numeral of number index `basketIndex`) in a round whose right number
    // index is `rightIndex`.
    void Init(int basketIndex, int rightIndex, const platform::Sprite* numberSprite,
              BasketCallback* basketCallback);
    void Exit();
    void Hide();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void OnPointerDown(const platform::PointerEvent& pointer) override;
};

// SameObj: one picture card of the similar-objects game. Dealt with a picture of the round, it asks its
// manager to be selected when tapped; the manager then marks it selected, matched or unmatched.
#pragma once

#include <memory>

#include "platform/component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleEffect;
struct Sprite;
}  // namespace platform

class SimillarCallback;

class SameObj : public platform::Component {
public:
    int myIndex = 0;                         // the picture within the round's set, 0 … 4; a pair shares it
    bool matched = false;                    // its pair was found
    bool selected = false;                   // the first card of the pair being tried
    bool touchEnabled = true;                // taps are taken
    platform::Animator* animator = nullptr;  // looked up by Init: "enter", "selected", "unselected",
                                             // "matched", "unmatched", "exit"
    platform::ParticleEffect* particle = nullptr;        // looked up by Init (on the card or a child)
    platform::AudioSource* audioSource = nullptr;        // looked up by Init
    std::shared_ptr<const platform::AudioClip> entry;    // when the card is dealt
    std::shared_ptr<const platform::AudioClip> match;    // when its pair is found
    std::shared_ptr<const platform::AudioClip> unMtach;  // when it is part of a wrong pair
    SimillarCallback* callback = nullptr;

    // Deals the card: picture `sprite` standing for index `index`, free, with its entry sound and "enter".
    // The card's object must be active, or the sound and the animation are lost.
    void Init(int index, const platform::Sprite* sprite, SimillarCallback* receiver);
    void Selected();
    void Matched();
    void UnMatched();
    void UnSelected();
    void Enter();
    void Exit();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void OnPointerDown(const platform::PointerEvent& pointer) override;
};

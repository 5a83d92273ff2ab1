// AnimalObj: one picture cell of "find the animals". A tap on a cell that shows the kind to find marks
// it found and tells the manager; a tap on any other cell only answers with its wrong sound and shake.
#pragma once

#include <memory>

#include "Find_Animals_1/AnimalInfos.h"
#include "platform/component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleEffect;
struct PointerEvent;
struct Sprite;
}  // namespace platform

class PuzzleCallback;

class AnimalObj : public platform::Component {
public:
    platform::Animator* anim = nullptr;  // triggers "matched" and "unmatched"
    platform::AudioSource* audioSrc = nullptr;
    PuzzleCallback* callback = nullptr;
    std::shared_ptr<const platform::AudioClip> matchAudio;    // a right tap
    std::shared_ptr<const platform::AudioClip> unmatchAudio;  // a wrong tap
    bool touchEnabled = false;                                // taps are ignored while false
    bool matched = false;                                     // found: taps are ignored
    AnimalType myAnimal = AnimalType::FILLERS;                // the kind to find
    AnimalType selectedAnimal = AnimalType::FILLERS;          // the kind this cell shows
    platform::ParticleEffect* particle = nullptr;

    void Init(AnimalType myAnimal, AnimalType selectedAnimal, const platform::Sprite* sprite,
              PuzzleCallback* callback);

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void OnPointerDown(const platform::PointerEvent& pointer) override;
};

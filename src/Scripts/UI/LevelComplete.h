// LevelComplete: the level-complete panel: three stars one after another, a praise line and a sound.
#pragma once

#include <array>
#include <string_view>

#include "UI/LetterComplete.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class AudioSource;
class SceneObject;
class Text;
}  // namespace platform

class LevelComplete : public platform::Component {
public:
    platform::SceneObject* _star1 = nullptr;
    platform::SceneObject* _star2 = nullptr;
    platform::SceneObject* _star3 = nullptr;
    platform::Text* _subTxt = nullptr;
    platform::AudioSource* _audio = nullptr;
    platform::Animator* _animator = nullptr;
    platform::Animator* _subTextAnimator = nullptr;
    static constexpr std::array<std::string_view, 10> SUB_TXTS = LetterComplete::SUB_TXTS;

    static constexpr float kSoundDelay = 0.5f;

    // Draws a praise, runs the star sequence and plays the panel's sound half a second later.
    void ShowLevelComplete();
    // Hides the panel and its praise line and puts the stars away; a running star sequence goes on.
    void HideLevelComplete();
    // The star sequence: show, then each star, then the praise line (1.5 s of game time).
    platform::Routine StartLevelCompleteRoutine();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
};

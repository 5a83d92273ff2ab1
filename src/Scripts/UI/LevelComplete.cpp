/*
 * Plays the end-of-level celebration. Start fetches the animators and the audio source, and must
 * run before the panel is shown. ShowLevelComplete draws a praise, then leaves the timed part to a
 * routine and the sound to the audio source's own delay; HideLevelComplete resets the stars for
 * another showing.
 */
#include "UI/LevelComplete.h"

#include <string>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/text.h"

void LevelComplete::Start() {
    _animator = Object().GetComponent<platform::Animator>();
    _subTextAnimator = _subTxt->Object().GetComponent<platform::Animator>();
    _audio = Object().GetComponent<platform::AudioSource>();
}

void LevelComplete::ShowLevelComplete() {
    const int k = GetEngine().Rand().Range(0, static_cast<int>(SUB_TXTS.size()));
    _subTxt->text = std::string(SUB_TXTS[static_cast<std::size_t>(k)]);
    StartRoutine(StartLevelCompleteRoutine());
    // The delay equals the routine's first wait, so at normal speed the sound comes with the first
    // star.
    _audio->PlayDelayed(kSoundDelay);
}

void LevelComplete::HideLevelComplete() {
    _animator->SetTrigger("hide");
    _subTextAnimator->SetTrigger("hide");
    _star1->SetActive(false);
    _star2->SetActive(false);
    _star3->SetActive(false);
}

// The waits add up to stars at 0.5, 0.75 and 1 s and the praise line at 1.5 s; a pause holds them.
platform::Routine LevelComplete::StartLevelCompleteRoutine() {
    _animator->SetTrigger("show");
    co_await platform::WaitScaled{0.5};
    _star1->SetActive(true);
    co_await platform::WaitScaled{0.25};
    _star2->SetActive(true);
    co_await platform::WaitScaled{0.25};
    _star3->SetActive(true);
    co_await platform::WaitScaled{0.5};
    _subTextAnimator->SetTrigger("show");
}

void LevelComplete::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_star1", _star1);
    inspector.Field("_star2", _star2);
    inspector.Field("_star3", _star3);
    inspector.Field("_subTxt", _subTxt);
    inspector.Field("_audio", _audio);
    inspector.Field("_animator", _animator);
    inspector.Field("_subTextAnimator", _subTextAnimator);
    inspector.Field("SUB_TXTS", SUB_TXTS);
}

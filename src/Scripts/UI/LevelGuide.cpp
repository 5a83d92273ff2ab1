/*
 * Shows and hides the guide panel and keeps its animation and spoken line in step with it. Start
 * must have fetched the components before the panel is shown; the speaker alone may be absent, and
 * the guide is then silent. cutByPause_ carries one fact from Pause to Resume: that a line was
 * stopped midway.
 */
#include "UI/LevelGuide.h"

#include "UI/Speaker.h"
#include "platform/animator.h"
#include "platform/clip_animation.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

void LevelGuide::Start() {
    _animator = Object().GetComponent<platform::Animator>();
    _letterGuideAnim = _handGroup->GetComponent<platform::ClipAnimation>();
    _speaker = Object().GetComponent<Speaker>();
}

void LevelGuide::ShowLevelGuide() {
    _animator->SetTrigger("show");
    _letterGuideAnim->Play();
    SayLine();
}

void LevelGuide::HideLevelGuide() {
    // Forgets a cut line, so a later Resume does not speak for a closed guide.
    cutByPause_ = false;
    _animator->SetTrigger("hide");
    _letterGuideAnim->Stop();
    if (_speaker != nullptr) _speaker->Hush();
    StartRoutine(DeactivatePanel());
}

void LevelGuide::SayLine() {
    if (_speaker != nullptr) _speaker->Say(line);
}

void LevelGuide::Pause() {
    if (_speaker == nullptr || !_speaker->IsSpeaking()) return;
    _speaker->Hush();
    cutByPause_ = true;
}

void LevelGuide::Resume() {
    if (!cutByPause_) return;
    cutByPause_ = false;
    StartRoutine(SayAgain());
}

// The one-frame wait gives the caller of Resume time to request a scene load, which then keeps the
// line unsaid.
platform::Routine LevelGuide::SayAgain() {
    co_await platform::NextFrame{};
    if (!GetEngine().Scenes().HasPendingLoad()) SayLine();
}

platform::Routine LevelGuide::DeactivatePanel() {
    co_await platform::WaitScaled{kDeactivateAfter};
    Object().SetActive(false);
}

void LevelGuide::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_handGroup", _handGroup);
    inspector.Field("_animator", _animator);
    inspector.Field("_letterGuideAnim", _letterGuideAnim);
    inspector.Field("line", line.Text());
    inspector.Field("_speaker", _speaker);
    inspector.Field("cutByPause", cutByPause_);
}

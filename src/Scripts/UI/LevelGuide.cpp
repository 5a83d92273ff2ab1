#include "UI/LevelGuide.h"

#include "platform/animator.h"
#include "platform/clip_animation.h"
#include "platform/component_fields.h"
#include "platform/scene_object.h"

void LevelGuide::Start() {
    _animator = Object().GetComponent<platform::Animator>();
    _letterGuideAnim = _handGroup->GetComponent<platform::ClipAnimation>();
}

void LevelGuide::ShowLevelGuide() {
    _animator->SetTrigger("show");
    _letterGuideAnim->Play();
}

void LevelGuide::HideLevelGuide() {
    _animator->SetTrigger("hide");
    _letterGuideAnim->Stop();
    StartRoutine(DeactivatePanel());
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
}

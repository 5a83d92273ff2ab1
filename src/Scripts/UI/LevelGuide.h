// LevelGuide: the guide panel shown when a level opens, with its looping hand demonstration.
#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class ClipAnimation;
class SceneObject;
}  // namespace platform

class LevelGuide : public platform::Component {
public:
    platform::SceneObject* _handGroup = nullptr;
    platform::Animator* _animator = nullptr;
    platform::ClipAnimation* _letterGuideAnim = nullptr;

    static constexpr float kDeactivateAfter = 2.0f;

    void ShowLevelGuide();
    // Hides the panel and deactivates it 2 s of game time later.
    void HideLevelGuide();
    platform::Routine DeactivatePanel();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
};

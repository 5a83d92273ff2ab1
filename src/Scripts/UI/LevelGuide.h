// LevelGuide: the guide panel shown when a level opens, with its looping hand demonstration. Its line is
// spoken when it shows and again when the child taps the demonstration.
#pragma once

#include "platform/component.h"
#include "platform/routine.h"
#include "vocabulary/spoken_lines.h"

namespace platform {
class Animator;
class ClipAnimation;
class SceneObject;
}  // namespace platform

class Speaker;

class LevelGuide : public platform::Component {
public:
    platform::SceneObject* _handGroup = nullptr;
    platform::Animator* _animator = nullptr;
    platform::ClipAnimation* _letterGuideAnim = nullptr;
    // The guide's line as spoken (its text is the panel's line); the speaker is on the panel's object.
    vocabulary::SpokenLine line;
    Speaker* _speaker = nullptr;

    static constexpr float kDeactivateAfter = 2.0f;

    // Shows the panel and says its line.
    void ShowLevelGuide();
    // Hides the panel, ends its line and deactivates it 2 s of game time later.
    void HideLevelGuide();
    // Says the line again (a tap on the demonstration).
    void SayLine();
    platform::Routine DeactivatePanel();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
};

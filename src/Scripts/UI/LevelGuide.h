// LevelGuide: the guide panel shown when a level opens, with its looping hand demonstration. Its line is
// spoken when it shows and again when the child taps the demonstration. Pausing the level stops the line;
// a line the pause cut short is said again from its start when the pause panel closes back onto the guide
// (a child who paused mid-sentence missed the instruction), while one already said stays said.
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
    // The level pauses: the line stops.
    void Pause();
    // The level goes on: a line the pause cut short is said again, a frame later, unless the level is
    // being left by then (Menu and a confirmed restart resume on their way out).
    void Resume();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    platform::Routine SayAgain();

    bool cutByPause_ = false;
};

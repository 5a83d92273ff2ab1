// PausePanel: the pause panel's sound button, whose picture follows the mute flag.
#pragma once

#include "platform/component.h"

namespace platform {
class SceneObject;
struct Sprite;
}  // namespace platform

class PausePanel : public platform::Component {
public:
    platform::SceneObject* soundBtn = nullptr;
    const platform::Sprite* muteImg = nullptr;
    const platform::Sprite* unMutedImg = nullptr;

    // Mutes or unmutes the game and shows the matching picture.
    void ToggleMute();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    void ShowSoundState();
};

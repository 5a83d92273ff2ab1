// LogoManager: the start-up scene; plays the logo without its first sound track and opens the menu
// after 5 s of game time.
#pragma once

#include "platform/component.h"

namespace platform {
class VideoPlayer;
}

class LogoManager : public platform::Component {
public:
    platform::VideoPlayer* videoPlayer = nullptr;

    static constexpr float kShowFor = 5.0f;

    void LoadNextScene();

protected:
    void Start() override;
};

// FadeInOut: fades a text in or out over a time, in game time (a pause holds the fade).
#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Text;
}

class FadeInOut : public platform::Component {
public:
    // Alpha from 0 up to (just past) 1 over `t` seconds.
    platform::Routine FadeTextToFullAlpha(float t, platform::Text& i);
    // Alpha from 1 down to (just under) 0 over `t` seconds.
    platform::Routine FadeTextToZeroAlpha(float t, platform::Text& i);
    // Starts a one-second fade in or out on this component.
    void FadeIn(platform::Text& t);
    void FadeOut(platform::Text& t);
};

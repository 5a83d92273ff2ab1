// ExitGate: the grown-up's way out of a kiosk session. There the menu's exit control quits only after it
// has been held down, with the pointer on it, for kHoldSeconds; while it is held a ring of marks around it
// lights up one by one, and letting go (or sliding off) empties it. Outside kiosk sessions it does
// nothing: a tap on the exit control quits, as always.
#pragma once

#include <vector>

#include "platform/component.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

class ExitGate : public platform::Component {
public:
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr float kUnlitAlpha = 0.3f;

    platform::Button* control = nullptr;  // the exit control
    std::vector<platform::Image*> marks;  // the ring, in lighting order; shown only while held
    float heldSeconds = 0;

    // How full the ring is, 0 … 1.
    float Progress() const;

protected:
    void Update() override;
};

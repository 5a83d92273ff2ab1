/*
 * Counts how long the exit control is held in a kiosk session, shows that on the marks and quits
 * once the hold is complete.
 */
#include "UI/ExitGate.h"

#include <algorithm>
#include <cstddef>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"

float ExitGate::Progress() const {
    return std::clamp(heldSeconds / kHoldSeconds, 0.0f, 1.0f);
}

void ExitGate::Update() {
    platform::Engine& engine = GetEngine();
    if (!engine.Options().kiosk) return;
    const bool holding = control != nullptr && control->IsHeldOver();
    // Real time: the gate's pace must not depend on the game's time scale.
    heldSeconds = holding ? heldSeconds + engine.Time().UnscaledDeltaTime() : 0;
    // Rounds down: with 8 marks, 1.5 s of the 3 light 4, and the last one waits for the full time.
    const auto lit = static_cast<std::size_t>(Progress() * static_cast<float>(marks.size()));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i]->Object().SetActive(holding);
        marks[i]->color.a = i < lit ? 1.0f : kUnlitAlpha;
    }
    // Holding on past the limit would otherwise ask to quit again on each later frame.
    if (heldSeconds >= kHoldSeconds && !engine.QuitRequested()) {
        engine.GetLog().Info("kiosk: the exit control was held; quitting");
        engine.Quit();
    }
}

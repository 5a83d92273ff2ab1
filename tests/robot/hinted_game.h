// A headless game whose levels show hints, as the program builds it: every scene registered with the
// robot's solvers as the hint hands' move sources.
#pragma once

#include "UI/HintHand.h"
#include "UI/Level_UI_Controller.h"
#include "content/scenes.h"
#include "game_fixture.h"
#include "robot/hint_source.h"

namespace game_testing {

class HintedGameTest : public GameTest {
protected:
    HintedGameTest() { content::RegisterScenes(engine(), robot::HintMovesFor); }

    // The level's hint hand and manager (the scene must have them).
    HintHand& hint() { return Get<HintHand>("HintHand#0"); }
    Level_UI_Controller& controller() {
        for (platform::SceneObject* object : engine().Objects()) {
            if (auto* found = object->GetComponent<Level_UI_Controller>()) return *found;
        }
        throw std::runtime_error("no level manager in the scene");
    }
};

}  // namespace game_testing

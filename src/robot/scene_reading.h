// What a player can see of the scene: the buttons on screen and where things are.
#pragma once

#include <vector>

#include "platform/math.h"

namespace platform {
class Button;
class Engine;
class SceneObject;
}  // namespace platform

namespace robot {

// True if the object is active, not faded out and not scaled away: a child could see it.
bool IsShown(const platform::SceneObject& object);
// Every button on screen (shown), interactable or not, in creation order.
std::vector<platform::Button*> ShownButtons(platform::Engine& engine);
// The middle of a UI element or the position of a world object, on the play field.
platform::Vec2 CentreOf(const platform::SceneObject& object);

}  // namespace robot

// What a player can see of the scene: the buttons on screen and where things are.
#pragma once

#include <cstddef>
#include <cstdint>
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
// The buttons on screen, for a player that looks after every frame (the monkey's checks): which object
// holds a button is remembered, and looked for again only on objects created or given a component since
// the last look (under the sanitizers, looking at every component of every object was a fifth of a soak).
class ButtonWatch {
public:
    // Every button on screen (shown), interactable or not, in creation order.
    std::vector<platform::Button*> Shown(platform::Engine& engine);

private:
    struct Holder {
        std::uint64_t creationIndex;
        std::size_t components;
        platform::Button* button;  // null: the object holds none
    };
    std::vector<Holder> holders_;  // the live objects at the last look, in creation order
    std::vector<Holder> next_;     // this look's, kept to save an allocation a frame
};

// The middle of a UI element or the position of a world object, on the play field.
platform::Vec2 CentreOf(const platform::SceneObject& object);

}  // namespace robot

#include "robot/scene_reading.h"

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"

namespace robot {

bool IsShown(const platform::SceneObject& object) {
    const platform::Vec3 scale = object.LossyScale();
    return object.ActiveInHierarchy() && object.WorldAlpha() > 0.01f && scale.x != 0 && scale.y != 0;
}

std::vector<platform::Button*> ButtonWatch::Shown(platform::Engine& engine) {
    std::vector<platform::Button*> shown;
    std::size_t last = 0;
    next_.clear();
    // Objects come in creation order and components are only ever added, so an object of the last look is
    // found by walking both lists together, and holds what it held if its component count is the same.
    for (platform::SceneObject* object : engine.Objects()) {
        while (last < holders_.size() && holders_[last].creationIndex < object->CreationIndex()) ++last;
        const std::size_t components = object->Components().size();
        const bool seen = last < holders_.size() && holders_[last].creationIndex == object->CreationIndex() &&
                          holders_[last].components == components;
        platform::Button* button = seen ? holders_[last].button : object->GetComponent<platform::Button>();
        next_.push_back({object->CreationIndex(), components, button});
        if (button && button->Enabled() && IsShown(*object)) shown.push_back(button);
    }
    holders_.swap(next_);
    return shown;
}

platform::Vec2 CentreOf(const platform::SceneObject& object) {
    if (auto* rect = object.GetComponent<platform::RectTransform>()) {
        const auto corners = rect->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return object.Position().XY();
}

}  // namespace robot

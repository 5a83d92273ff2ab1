#include "robot/scene_reading.h"

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"

namespace robot {

bool IsShown(const platform::SceneObject& object) {
    const platform::Vec3 scale = object.LossyScale();
    return object.ActiveInHierarchy() && object.WorldAlpha() > 0.01f && scale.x != 0 && scale.y != 0;
}

std::vector<platform::Button*> ShownButtons(platform::Engine& engine) {
    std::vector<platform::Button*> shown;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* button = object->GetComponent<platform::Button>();
        if (button && button->Enabled() && IsShown(*object)) shown.push_back(button);
    }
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

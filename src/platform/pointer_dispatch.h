// The frame's pointer step: sends presses, drags and releases to UI elements or pressable objects
// (the rules are in press_area.h).
#pragma once

#include <variant>

#include "math.h"
#include "pointer_event.h"
#include "ref.h"

namespace platform {

class Engine;
class SceneObject;
class UiPressTarget;
class Component;

class PointerDispatch {
public:
    void Step(Engine& engine);
    // Forgets the pressed target (scene end).
    void Reset();
    // The object a press went to and is still held on, or null.
    SceneObject* PressedObject() const { return pressedObject_.Get(); }

private:
    enum class Call { Down, Drag, Up };
    static void Send(Call call, SceneObject& object, const PointerEvent& pointer);
    static UiPressTarget* TopUiTarget(Engine& engine, Vec2 point, Ref<Component>& owner);
    static SceneObject* FrontObject(Engine& engine, Vec2 point);

    Ref<SceneObject> pressedObject_;
    Ref<Component> pressedUiOwner_;  // keeps the UI target's lifetime
    UiPressTarget* pressedUi_ = nullptr;
};

}  // namespace platform

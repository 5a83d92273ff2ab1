// A headless engine with a canvas, for the UI tests: build elements in canvas units, press in world units.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>

#include "headless_fixture.h"
#include "platform/canvas.h"
#include "platform/press_area.h"
#include "platform/rect_transform.h"

namespace platform::testing {

// Counts the presses a world object gets through its press area.
class PressCounter : public Component {
public:
    int presses = 0;

protected:
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

class UiTest : public HeadlessTest {
protected:
    UiTest()
        : canvasObject_(engine().CreateObject("Canvas")), canvas_(canvasObject_.AddComponent<Canvas>()) {}

    SceneObject& canvasObject() { return canvasObject_; }
    Canvas& canvas() { return canvas_; }

    // A UI element laid out by `def`, under `parent` (the canvas if null).
    SceneObject& Element(std::string name, const RectDef& def, SceneObject* parent = nullptr) {
        SceneObject& object = engine().CreateObject(std::move(name), parent ? parent : &canvasObject_);
        object.AddComponent<RectTransform>(def);
        return object;
    }
    // The RectTransform of an element made by Element.
    static RectTransform& Rect(SceneObject& element) {
        auto* rect = element.GetComponent<RectTransform>();
        if (!rect) std::abort();
        return *rect;
    }
    // A pressable world object: a box of `size` world units at `at`.
    PressCounter& WorldTarget(Vec2 at, Vec2 size = {4, 4}) {
        SceneObject& object = engine().CreateObject("world target");
        object.SetPosition({at.x, at.y, 0});
        object.AddComponent<PressArea>(AreaShape::Box(size));
        return object.AddComponent<PressCounter>();
    }
    // Presses at `down` in one frame and releases at `up` in the next (world units).
    void Tap(Vec2 down, Vec2 up) {
        PointerDown(down);
        Step();
        PointerUp(up);
        Step();
    }

    static constexpr float kUnit = Canvas::kWorldUnitsPerCanvasUnit;

private:
    SceneObject& canvasObject_;
    Canvas& canvas_;
};

}  // namespace platform::testing

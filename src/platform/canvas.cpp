/*
 * Sizes a UI root from the camera's aspect and stamps each layout with the canvas size and
 * parent-change count it was made for. Update and EnsureLayout compare those stamps with the
 * current values and run LayOut only on a difference.
 */
#include "canvas.h"

#include "component_fields.h"
#include "engine.h"
#include "rect_transform.h"

namespace platform {

Vec2 Canvas::Size() const {
    return {kReferenceHeight * GetEngine().MainCamera().Aspect(), kReferenceHeight};
}

Vec2 Canvas::CanvasToWorld(Vec2 canvas) const {
    // The unit conversion comes from the scale LayOut sets, so it must have run first. Under no
    // parent transform, canvas x = 108 becomes 108 × 10/1080 = 1 world unit.
    return Object().TransformPoint({canvas.x, canvas.y, 0}).XY();
}

Vec2 Canvas::WorldToCanvas(Vec2 world) const {
    return Object().InverseTransformPoint({world.x, world.y, 0}).XY();
}

void Canvas::LayOut() {
    SceneObject& object = Object();
    object.SetLocalPosition({});
    object.SetLocalRotation(0);
    object.SetLocalScale({kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit, 1});
    laidOutFor_ = Size();
    laidOutAtChange_ = GetEngine().ParentChanges();
    for (SceneObject* child : object.Children()) LayOutTree(*child);
}

void Canvas::EnsureLayout() {
    if (Size() != laidOutFor_) LayOut();
}

void Canvas::Update() {
    if (GetEngine().ParentChanges() != laidOutAtChange_) {
        LayOut();
    } else {
        EnsureLayout();
    }
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

void Canvas::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("size", Size());
}

}  // namespace platform

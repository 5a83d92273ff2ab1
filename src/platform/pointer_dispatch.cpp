/*
 * Turns the frame's pointer state into calls on whichever target took the press. Step chooses that
 * target once, when the pointer goes down, with UI elements asked before world objects, and
 * remembers it until the release. Drags and the release then go to the remembered target without a
 * new search. At most one of pressedUiOwner_ and pressedObject_ is set, and the raw pressedUi_ may
 * be used only while its owner is alive.
 */
#include "pointer_dispatch.h"

#include <vector>

#include "engine.h"
#include "frame_hooks.h"
#include "press_area.h"
#include "sprite_renderer.h"

namespace platform {

namespace {

// The world layer's draw order (renderer.h): sorting order, then z (nearer on top); ties go to the caller.
bool DrawnBelow(const SceneObject& a, const SceneObject& b) {
    const auto* ra = a.GetComponent<SpriteRenderer>();
    const auto* rb = b.GetComponent<SpriteRenderer>();
    const int orderA = ra ? ra->sortingOrder : 0, orderB = rb ? rb->sortingOrder : 0;
    if (orderA != orderB) return orderA < orderB;
    // With equal orders, z 5 is below z 2. Equal z gives false both ways round, which is how the
    // caller sees a tie.
    return a.Position().z > b.Position().z;
}

bool Visible(const SceneObject& object) {
    const Vec3 scale = object.LossyScale();
    return object.WorldAlpha() > 0 && scale.x != 0 && scale.y != 0;
}

// Depth first through the hierarchy; later calls are drawn on top.
void CollectUiTargets(SceneObject& object, std::vector<std::pair<Component*, UiPressTarget*>>& out) {
    // An inactive object ends the walk here, so nothing below it is collected either.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (auto* target = dynamic_cast<UiPressTarget*>(c.get()); target && c->Enabled()) {
            out.emplace_back(c.get(), target);
        }
    }
    for (SceneObject* child : object.Children()) CollectUiTargets(*child, out);
}

}  // namespace

UiPressTarget* PointerDispatch::TopUiTarget(Engine& engine, Vec2 point, Ref<Component>& owner) {
    std::vector<std::pair<Component*, UiPressTarget*>> targets;
    for (SceneObject* root : engine.Roots()) CollectUiTargets(*root, targets);
    // Walking the draw-order list backwards asks the topmost element first. An element that
    // declines the point lets the press through to those beneath it.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (Visible(it->first->Object()) && it->second->TakesPressAt(point)) {
            owner = Ref<Component>(it->first);
            return it->second;
        }
    }
    owner = nullptr;
    return nullptr;
}

SceneObject* PointerDispatch::FrontObject(Engine& engine, Vec2 point) {
    SceneObject* front = nullptr;
    for (SceneObject* object : engine.Objects()) {
        if (!object->ActiveInHierarchy() || !Visible(*object)) continue;
        auto* area = object->GetComponent<PressArea>();
        if (!area || !area->Enabled() || !area->InWorld().Contains(point)) continue;
        // Objects come in creation order, so ties go to the later one.
        if (!front || !DrawnBelow(*object, *front)) front = object;
    }
    return front;
}

void PointerDispatch::Send(Call call, SceneObject& object, const PointerEvent& pointer) {
    // Handlers may add, remove or disable components, so the loop runs over its own list of
    // references and checks each one again just before its call. Components added meanwhile miss
    // this event.
    std::vector<Ref<Component>> targets;
    for (const auto& owned : object.Components()) targets.emplace_back(owned.get());
    for (const Ref<Component>& target : targets) {
        if (!target || !target->Enabled() || !object.ActiveInHierarchy()) continue;
        switch (call) {
            case Call::Down:
                target->OnPointerDown(pointer);
                break;
            case Call::Drag:
                target->OnPointerDrag(pointer);
                break;
            case Call::Up:
                target->OnPointerUp(pointer);
                break;
        }
    }
}

void PointerDispatch::Reset() {
    pressedObject_ = nullptr;
    pressedUiOwner_ = nullptr;
    pressedUi_ = nullptr;
}

void PointerDispatch::Step(Engine& engine) {
    const Input& input = engine.GetInput();
    const Vec2 screen = input.PointerScreenPosition();
    const PointerEvent pointer{engine.MainCamera().ScreenToWorld(screen), screen};
    const Vec2 point = pointer.world.XY();
    const bool held = pressedObject_ || pressedUiOwner_;

    // The frame of the press itself sends no drag, even if an older target is still remembered.
    if (held && input.PointerDown() && !input.PointerWentDown()) {
        if (pressedUiOwner_ && pressedUiOwner_->IsActiveAndEnabled()) pressedUi_->OnUiDrag(pointer);
        if (pressedObject_ && pressedObject_->ActiveInHierarchy()) Send(Call::Drag, *pressedObject_, pointer);
    }
    if (input.PointerWentDown()) {
        Reset();
        // The search writes straight into pressedUiOwner_ and leaves it null when no element takes
        // the press.
        if (UiPressTarget* ui = TopUiTarget(engine, point, pressedUiOwner_)) {
            pressedUi_ = ui;
            ui->OnUiPress(pointer);
        } else if (SceneObject* object = FrontObject(engine, point)) {
            // Recorded before the call, so PressedObject() already names this object inside its
            // OnPointerDown handlers.
            pressedObject_ = object;
            Send(Call::Down, *object, pointer);
        }
    }
    // Handled after the press, so a press and release within one frame both arrive, in that order.
    if (input.PointerWentUp()) {
        if (pressedUiOwner_) {
            Ref<Component> top;
            UiPressTarget* over = TopUiTarget(engine, point, top);
            // The flag is true only if the release is over the element that was pressed. One
            // disabled or deactivated meanwhile is still told, with false, because the search
            // skips it.
            pressedUi_->OnUiRelease(pointer, over == pressedUi_);
        }
        if (pressedObject_ && pressedObject_->ActiveInHierarchy()) Send(Call::Up, *pressedObject_, pointer);
        Reset();
    }
}

}  // namespace platform

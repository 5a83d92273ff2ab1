// The sandbox scene: its own small components (drag, a target that lights) and its layout.
#include "sandbox_scene.h"

#include <string>

#include "platform/engine.h"
#include "platform/inspector.h"
#include "platform/press_area.h"
#include "platform/trigger_area.h"

namespace content {

namespace {

using platform::Vec2;
using platform::Vec3;

// Follows the pointer while pressed, keeping the offset it was grabbed at.
class SandboxDrag : public platform::Component {
protected:
    void OnPointerDown() override { offset_ = Object().Position() - PointerInWorld(); }
    void OnPointerDrag() override { Object().SetPosition(PointerInWorld() + offset_); }

private:
    Vec3 PointerInWorld() const {
        platform::Engine& engine = GetEngine();
        return engine.MainCamera().ScreenToWorld(engine.GetInput().PointerScreenPosition());
    }
    Vec3 offset_{};
};

// Lit while any trigger area touches its own.
class SandboxTarget : public platform::Component {
public:
    bool Lit() const { return touching_ > 0; }
    void Inspect(platform::Inspector& inspector) const override {
        Component::Inspect(inspector);
        inspector.Field("lit", Lit());
        inspector.Field("contacts", contacts_);
    }

protected:
    void OnTriggerEnter(platform::TriggerArea&) override {
        ++touching_;
        ++contacts_;
    }
    void OnTriggerExit(platform::TriggerArea&) override { --touching_; }

private:
    int touching_ = 0;
    int contacts_ = 0;  // contacts begun, ever
};

void BuildDragAndTarget(platform::Engine& engine) {
    platform::SceneObject& target = engine.CreateObject("Target");
    target.SetPosition({5.5f, -1.5f, 0});
    target.AddComponent<platform::TriggerArea>(platform::AreaShape::Box({1.6f, 1.6f}));
    target.AddComponent<SandboxTarget>();

    platform::SceneObject& draggable = engine.CreateObject("Draggable");
    draggable.SetPosition({2.5f, -1.5f, 0});
    draggable.AddComponent<platform::PressArea>(platform::AreaShape::Circle(0.6f));
    draggable.AddComponent<platform::TriggerArea>(platform::AreaShape::Circle(0.6f));
    draggable.AddComponent<SandboxDrag>();
}

void BuildSandbox(platform::Engine& engine) {
    BuildDragAndTarget(engine);
}

}  // namespace

void RegisterSandbox(platform::Engine& engine) {
    engine.Scenes().Register(kSandboxScene, std::string(kSandboxName), BuildSandbox);
}

}  // namespace content

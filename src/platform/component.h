// Component: behaviour attached to a scene object. The engine calls its hooks in the frame order of
// engine.h; a component reaches every platform service through GetEngine().
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pointer_event.h"
#include "routine.h"

namespace platform {

class Drawable;
class Engine;
class Inspector;
class SceneObject;
class TriggerArea;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component is attached to.
    SceneObject& Object() const { return *object_; }
    // The engine that owns the object.
    Engine& GetEngine() const;

    // A disabled component gets no start, frame or contact calls; its routines go on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not destroyed).
    bool IsActiveAndEnabled() const;
    // True once Start has run.
    bool Started() const { return started_; }

    // Starts a timed routine owned by this component; it runs at once up to its first wait.
    // Routines cannot start on an inactive object (logged, nothing runs).
    RoutineId StartRoutine(Routine routine);
    // Ends a routine; it never resumes. Ids of routines that ended already are ignored.
    void StopRoutine(RoutineId id);
    // True while the routine has neither ended nor been stopped.
    bool IsRoutineRunning(RoutineId id) const;
    void StopAllRoutines();
    // Calls `call` after `seconds` of game time unless this component's object is destroyed first.
    void Invoke(std::function<void()> call, float seconds);

    // Writes the fields a dump shows, by their own names.
    virtual void Inspect(Inspector& inspector) const;
    // The class name without namespace ("Letter", "Button"); dumps and scripts address components by it.
    std::string TypeName() const;
    // Creation order across the whole engine.
    std::uint64_t CreationIndex() const { return creationIndex_; }
    // This component as something the renderer draws, or null (worked out once, when it is created).
    const Drawable* AsDrawable() const { return drawable_; }

protected:
    // Start handling: once, before the first frame handling, in the frame's start step.
    virtual void Start() {}
    // Frame handling: every frame while active and enabled.
    virtual void Update() {}
    // The component became active and enabled (also right after its object was built).
    virtual void OnEnable() {}
    // The component stops being active and enabled (deactivation, disabling, destruction).
    virtual void OnDisable() {}
    // The object is being removed at the end of the frame.
    virtual void OnDestroy() {}

    // Trigger contacts of a trigger area on this object with `other` (see trigger_area.h).
    virtual void OnTriggerEnter(TriggerArea& other) { (void)other; }
    virtual void OnTriggerStay(TriggerArea& other) { (void)other; }
    virtual void OnTriggerExit(TriggerArea& other) { (void)other; }

    // Pointer on a press area of this object: the press, every later frame while held, the release;
    // each with the pointer's position in that frame.
    virtual void OnPointerDown(const PointerEvent& pointer) { (void)pointer; }
    virtual void OnPointerDrag(const PointerEvent& pointer) { (void)pointer; }
    virtual void OnPointerUp(const PointerEvent& pointer) { (void)pointer; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class ContactSystem;
    friend class PointerDispatch;

    SceneObject* object_ = nullptr;
    const Drawable* drawable_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awake_ = false;           // its object's build finished
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
};

}  // namespace platform

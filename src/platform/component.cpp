/*
 * Connects a component to its object's state and the engine's services. Routines and delayed calls
 * are registered with this component as their owner, which is what lets them be ended by owner.
 */
#include "component.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "component_fields.h"
#include "engine.h"
#include "scene_object.h"

namespace platform {

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; neither hook runs from here.
    if (!object_->ActiveInHierarchy()) return;
    if (enabled) {
        GetEngine().Awaken(*this);
    } else if (enableNotified_) {
        // OnDisable runs only to match an earlier OnEnable. The mark is cleared first, so code run
        // by the hook already sees the pair as closed.
        enableNotified_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_->ActiveInHierarchy()) {
        GetEngine().GetLog().Warning("routine not started: object \"" + object_->Name() + "\" is inactive");
        return {};
    }
    return GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    GetEngine().Routines().Stop(id);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return GetEngine().Routines().IsRunning(id);
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopOwnedBy(this);
}

void Component::Invoke(std::function<void()> call, float seconds) {
    GetEngine().Delayed().Add(this, seconds, std::move(call));
}

void Component::Inspect(Inspector& inspector) const {
    inspector.Field("enabled", enabled_);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "platform::Canvas" gives "Canvas"; a name without
    // colons stays whole.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace platform

// The JSON dump of an engine's whole state, for scripts, tests and bug reports. Its shape is written
// down in docs/automation.md.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

class Component;
class Engine;
class SceneObject;

// A part of the dump that a higher layer adds under its own key (the game adds its state).
struct DumpSection {
    std::string name;
    std::function<nlohmann::json(Engine&)> make;
};

// Everything: clock, scene, device, store, recent log lines, the object trees, and `sections`.
nlohmann::json DumpEngine(Engine& engine, const std::vector<DumpSection>& sections = {});
// One object: names, flags, transform and components, with its children nested.
nlohmann::json DumpObject(const SceneObject& object);
// One component: {"type": TypeName(), "fields": what Inspect writes}.
nlohmann::json DumpComponent(const Component& component);
// Numbers that came from floats are shown as the float's shortest text (0.3, not 0.30000001192092896).
void TidyNumbers(nlohmann::json& json);

}  // namespace platform

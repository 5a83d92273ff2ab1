/*
 * Turns the live state of an engine into one JSON tree. DumpEngine walks the root objects through
 * DumpObject, which recurses into the children and calls DumpComponent for each component, then
 * adds the clock, the store, the log tail and the caller's sections. TidyNumbers runs over the
 * finished tree, so what DumpObject and DumpComponent return on their own still holds raw widened
 * floats until the caller tidies it.
 */
#include "scene_dump.h"

#include <charconv>
#include <cstddef>

#include "component_fields.h"
#include "engine.h"
#include "object_address.h"

namespace platform {

namespace {

// Enough of the log to see what led up to the dump without burying the rest of it.
constexpr std::size_t kDumpedLogLines = 100;

nlohmann::json Vector(Vec3 v) {
    return {v.x, v.y, v.z};
}

nlohmann::json DumpClock(const Clock& clock) {
    return {{"time", clock.Time()},           {"realTime", clock.RealTime()},
            {"frame", clock.FrameCount()},    {"timeScale", clock.TimeScale()},
            {"deltaTime", clock.DeltaTime()}, {"unscaledDeltaTime", clock.UnscaledDeltaTime()}};
}

nlohmann::json DumpStore(const PersistentStore& store) {
    // Starting from an explicit object makes an empty store appear as {} rather than null.
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : store.Entries()) entries[key] = value;
    return entries;
}

nlohmann::json DumpLog(const Log& log) {
    const auto& lines = log.Lines();
    // Index of the first line kept: 150 for a log of 250 lines, 0 for 100 or fewer. The test also
    // keeps the unsigned subtraction from wrapping.
    const std::size_t first = lines.size() > kDumpedLogLines ? lines.size() - kDumpedLogLines : 0;
    nlohmann::json recent = nlohmann::json::array();
    for (std::size_t i = first; i < lines.size(); ++i) recent.push_back(lines[i]);
    return recent;
}

}  // namespace

nlohmann::json DumpComponent(const Component& component) {
    Inspector inspector;
    component.Inspect(inspector);
    return {{"type", component.TypeName()}, {"fields", inspector.Json()}};
}

nlohmann::json DumpObject(const SceneObject& object) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.Components()) components.push_back(DumpComponent(*c));
    nlohmann::json children = nlohmann::json::array();
    for (const SceneObject* child : object.Children()) {
        // Skipping a destroyed child leaves out its whole subtree as well.
        if (!child->IsDestroyed()) children.push_back(DumpObject(*child));
    }
    return {{"name", object.Name()},
            {"path", PathOf(object)},
            {"tag", object.Tag()},
            {"activeSelf", object.ActiveSelf()},
            {"activeInHierarchy", object.ActiveInHierarchy()},
            {"localPosition", Vector(object.LocalPosition())},
            {"position", Vector(object.Position())},
            {"localScale", Vector(object.LocalScale())},
            {"scale", Vector(object.LossyScale())},
            {"localRotation", object.LocalRotation()},
            {"rotation", object.Rotation()},
            {"alpha", object.Alpha()},
            {"worldAlpha", object.WorldAlpha()},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

nlohmann::json DumpEngine(Engine& engine, const std::vector<DumpSection>& sections) {
    nlohmann::json objects = nlohmann::json::array();
    for (const SceneObject* root : engine.Roots()) objects.push_back(DumpObject(*root));
    const SceneList& scenes = engine.Scenes();
    nlohmann::json dump = {{"clock", DumpClock(engine.Time())},
                           {"scene", {{"index", scenes.ActiveIndex()}, {"name", scenes.ActiveName()}}},
                           {"device", engine.GetDevice().model},
                           {"store", DumpStore(engine.Store())},
                           {"log", DumpLog(engine.GetLog())},
                           {"objectCount", engine.ObjectCount()},
                           {"objects", std::move(objects)}};
    // Sections are written after the built-in keys, so one named "store" would replace the
    // built-in entry.
    for (const DumpSection& section : sections) dump[section.name] = section.make(engine);
    // Comes last so that the numbers inside the added sections are tidied too.
    TidyNumbers(dump);
    return dump;
}

// Works in place and recurses through objects and arrays; integers, texts and booleans stay as
// they are.
void TidyNumbers(nlohmann::json& json) {
    if (json.is_structured()) {
        for (auto& item : json) TidyNumbers(item);
        return;
    }
    if (!json.is_number_float()) return;
    const double value = json.get<double>();
    const auto single = static_cast<float>(value);
    // 0.1 stored as a double changes when narrowed to float and back, so it is left alone; 0.1f
    // widened to 0.10000000149011612 survives the round trip and goes on.
    if (static_cast<double>(single) != value) return;  // a true double: keep every digit
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, single);
    double shortest = value;
    // to_chars writes the fewest digits that read back as the same float, here "0.1", and reading
    // them as a double gives the tidy number. On an error the old value is written back.
    if (error == std::errc()) std::from_chars(text, end, shortest);
    json = shortest;
}

}  // namespace platform

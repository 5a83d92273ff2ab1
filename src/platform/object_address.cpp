/*
 * Turns address text into live objects and components back into addresses. FindByAddress tries the
 * forms in a fixed order: a '/' anywhere means a path, then a valid '#' index means a component,
 * and the rest is looked up as a plain name. AddressOf and FindByComponentIndex must both rank by
 * CreationIndex, or a written address would lead elsewhere.
 */
#include "object_address.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine.h"

namespace platform {

namespace {

// Splits "TypeName#k" into its parts; false if the text is not of that form.
bool SplitComponentIndex(std::string_view address, std::string_view& typeName, std::size_t& index) {
    const std::size_t hash = address.rfind('#');
    // The last '#' splits, so a type name may itself contain one; "#3" and "Text#" are refused and
    // end up looked up as plain names.
    if (hash == std::string_view::npos || hash == 0 || hash + 1 == address.size()) return false;
    const std::string_view digits = address.substr(hash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    typeName = address.substr(0, hash);
    return true;
}

SceneObject* FindByComponentIndex(const Engine& engine, std::string_view typeName, std::size_t index) {
    std::vector<const Component*> matches;
    for (const SceneObject* object : engine.Objects()) {
        for (const auto& c : object->Components()) {
            if (c->TypeName() == typeName) matches.push_back(c.get());
        }
    }
    if (index >= matches.size()) return nullptr;
    // The walk goes object by object, so a component added late to an early object comes too soon:
    // with creation indices 7 then 4, k = 0 must give the 4.
    std::ranges::sort(matches, {}, &Component::CreationIndex);
    return &matches[index]->Object();
}

// True if the object's name and its ancestors' names end with `names` (the last name is the object's).
bool MatchesPath(const SceneObject& object, const std::vector<std::string_view>& names, bool fromRoot) {
    const SceneObject* at = &object;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!at || at->Name() != *name) return false;
        at = at->Parent();
    }
    // Here at is the parent of the first name's object, so null means that object is a root.
    return !fromRoot || at == nullptr;
}

SceneObject* FindByPath(const Engine& engine, std::string_view address) {
    const bool fromRoot = address.starts_with('/');
    if (fromRoot) address.remove_prefix(1);
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t slash = address.find('/', start);
        // On the last name slash is npos, and substr cuts the oversized count at the end of the
        // text. "A//B" yields an empty middle name that must match too.
        names.push_back(address.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    for (SceneObject* object : engine.Objects()) {
        if (MatchesPath(*object, names, fromRoot)) return object;
    }
    return nullptr;
}

}  // namespace

SceneObject* FindByAddress(const Engine& engine, std::string_view address) {
    if (address.find('/') != std::string_view::npos) return FindByPath(engine, address);
    std::string_view typeName;
    std::size_t index = 0;
    if (SplitComponentIndex(address, typeName, index)) return FindByComponentIndex(engine, typeName, index);
    return engine.Find(address);
}

std::string AddressOf(const Engine& engine, const Component& component) {
    const std::string typeName = component.TypeName();
    std::size_t before = 0;
    for (const SceneObject* object : engine.Objects()) {
        for (const auto& c : object->Components()) {
            // With indices 4, 7 and 9 for one type, the component with 7 has one before it and
            // becomes "#1".
            if (c->CreationIndex() < component.CreationIndex() && c->TypeName() == typeName) ++before;
        }
    }
    return typeName + "#" + std::to_string(before);
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

Component* FindComponentByType(const SceneObject& object, std::string_view typeName) {
    for (const auto& c : object.Components()) {
        if (c->TypeName() == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace platform

// Template: a function that builds an object tree; Engine::Instantiate clones it.
//
// A template may also carry its definition: the plain data it is built from, which a game reads without
// building a clone (a balloon's colour and picture, say). The platform keeps it untyped; whoever made the
// template knows its type:
//   Template("Balloon RED", build).WithDefinition(BalloonDef{...});
//   const BalloonDef* def = prefab.GetDefinition<BalloonDef>();  // null without one of that type
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class SceneObject;

class Template {
public:
    using Build = std::function<void(SceneObject& root)>;

    Template() = default;
    // `build` fills the root object (named `name`) with components and children.
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    void BuildInto(SceneObject& root) const { build_(root); }

    // Attaches `definition` (replacing an earlier one).
    template <class Definition>
    Template WithDefinition(Definition definition) && {
        definition_ = std::move(definition);
        return std::move(*this);
    }
    // The definition, if the template carries one of type `Definition`; else null.
    template <class Definition>
    const Definition* GetDefinition() const {
        return std::any_cast<Definition>(&definition_);
    }

private:
    std::string name_;
    Build build_;
    std::any definition_;
};

}  // namespace platform

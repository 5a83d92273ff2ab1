// Template: a function that builds an object tree; Engine::Instantiate clones it.
#pragma once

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

private:
    std::string name_;
    Build build_;
};

}  // namespace platform

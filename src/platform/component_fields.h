// Inspector: collects a component's fields by their own names for the JSON dump and for scripts.
#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "math.h"
#include "ref.h"
#include "scene_object.h"  // the pointer overloads below ask whether a type derives from these

namespace platform {

class Template;
class AudioClip;
struct Sprite;

class Inspector {
public:
    void Field(std::string_view name, bool value) { json_[std::string(name)] = value; }
    void Field(std::string_view name, int value) { json_[std::string(name)] = value; }
    void Field(std::string_view name, float value) { json_[std::string(name)] = value; }
    void Field(std::string_view name, double value) { json_[std::string(name)] = value; }
    void Field(std::string_view name, std::string_view value) {
        json_[std::string(name)] = std::string(value);
    }
    void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
    void Field(std::string_view name, Vec2 value);
    void Field(std::string_view name, Vec3 value);
    void Field(std::string_view name, Color value);
    // An object reference shows as the object's name, or null.
    void Field(std::string_view name, const SceneObject* object);
    void Field(std::string_view name, const Component* component);
    template <class T>
    void Field(std::string_view name, const Ref<T>& ref) {
        Field(name, ref.Get());
    }
    // A sprite shows as its resource path and name, a clip and a template by their names; null when unset.
    void Field(std::string_view name, const Sprite* sprite);
    void Field(std::string_view name, const std::shared_ptr<const AudioClip>& clip);
    void Field(std::string_view name, const Template& source);
    // Any other polymorphic pointer (a game's callback interface) shows as the object of the component
    // behind it, or null; never as a truth value.
    template <class T>
    requires(std::is_polymorphic_v<T> && !std::is_base_of_v<Component, T> &&
             !std::is_base_of_v<SceneObject, T>) void Field(std::string_view name, const T* pointer) {
        Field(name, dynamic_cast<const Component*>(pointer));
    }
    // A list or a fixed array (nested ones too) shows as a JSON list of its items.
    template <std::ranges::input_range R>
    requires(!std::convertible_to<const R&, std::string_view>) void Field(std::string_view name,
                                                                          const R& values) {
        Inspector items;
        nlohmann::json list = nlohmann::json::array();
        for (const auto& v : values) {
            items.json_ = nlohmann::json::object();
            items.Field("v", v);
            list.push_back(items.json_["v"]);
        }
        json_[std::string(name)] = std::move(list);
    }
    // An enumeration shows as its integer value.
    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E value) { Field(name, static_cast<int>(value)); }

    const nlohmann::json& Json() const { return json_; }

private:
    nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace platform

// SceneObject: a named node of the scene with a transform (position, scale, z rotation), an active flag,
// a tag and components. Objects are created and destroyed through the Engine; hold them in a Ref<>
// wherever they may be destroyed before the holder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "component.h"
#include "math.h"
#include "ref.h"

namespace platform {

class Engine;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Own flag; the object runs only if it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activating calls OnEnable, deactivating calls OnDisable and ends the routines, for the whole subtree.
    void SetActive(bool active);
    // True from the moment Engine::Destroy took effect; the object is then inactive to everyone.
    bool IsDestroyed() const { return destroyed_; }

    SceneObject* Parent() const { return parent_; }
    // Re-parents (null: a root). Keeps the world position, scale and rotation if `keepWorld`.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    // Children in sibling order (later siblings draw on top in the UI).
    const std::vector<SceneObject*>& Children() const { return children_; }
    // The first direct child named `name`, or null.
    SceneObject* FindChild(std::string_view name) const;
    // The first descendant (depth first) named `name`, or null.
    SceneObject* FindDescendant(std::string_view name) const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    // Degrees about z, counter-clockwise.
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    // World position, scale (product of the scales) and z rotation (sum of the rotations).
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float Rotation() const;
    // World point of a point given in this object's local space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The object's own up axis in the world (unit length).
    Vec2 Up() const;

    // Opacity multiplier for everything drawn by this object and its descendants (animated fades).
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float WorldAlpha() const;

    // Creates a component on this object; it starts in the start step of the next frame.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // The first component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // The first T on this object or its descendants, depth first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Engine& GetEngine() const { return engine_; }
    // Creation order across the whole engine.
    std::uint64_t CreationIndex() const { return creationIndex_; }

private:
    friend class Engine;
    friend std::shared_ptr<const detail::Lifetime> detail::LifetimeOf(const SceneObject*);

    SceneObject(Engine& engine, std::string name, std::uint64_t creationIndex);
    void Attach(std::unique_ptr<Component> component);
    void NotifyActivity(bool wasActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        for (SceneObject* child : children_) child->CollectInChildren<T>(found, includeInactive);
    }

    Engine& engine_;
    std::string name_;
    std::string tag_;
    std::uint64_t creationIndex_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    float alpha_ = 1;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<detail::Lifetime> lifetime_ = std::make_shared<detail::Lifetime>();
};

}  // namespace platform

// Ref<T>: a handle to a scene object or component that reads as null once its object is destroyed.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace platform {

class SceneObject;
class Component;

namespace detail {
// Shared by an object and every Ref to it; `alive` turns false the moment the object is destroyed.
struct Lifetime {
    bool alive = true;
};
std::shared_ptr<const Lifetime> LifetimeOf(const SceneObject* object);
std::shared_ptr<const Lifetime> LifetimeOf(const Component* component);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Holds `target` (may be null) until its object is destroyed.
    Ref(T* target) : target_(target), life_(target ? detail::LifetimeOf(target) : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or null once its object is destroyed.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const {
        assert(Get() && "Ref used after its object was destroyed");
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const detail::Lifetime> life_;
};

}  // namespace platform

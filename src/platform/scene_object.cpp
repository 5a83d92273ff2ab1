/*
 * Implements the scene node: its parent links, its effective active state and its world transform.
 * World values are not cached; each getter walks up the parents and combines the local values on
 * every call. SetActive and SetParent both take the effective activity before their change and
 * pass it to NotifyActivity, which sends callbacks down the subtree where that state flipped.
 */
#include "scene_object.h"

#include <algorithm>

#include "engine.h"

namespace platform {

std::shared_ptr<const detail::Lifetime> detail::LifetimeOf(const SceneObject* object) {
    return object->lifetime_;
}

std::shared_ptr<const detail::Lifetime> detail::LifetimeOf(const Component* component) {
    // A component has no lifetime block of its own here; it shares the one of its object.
    return detail::LifetimeOf(&component->Object());
}

SceneObject::SceneObject(Engine& engine, std::string name, std::uint64_t creationIndex)
    : engine_(engine), name_(std::move(name)), creationIndex_(creationIndex) {}

SceneObject::~SceneObject() {
    // The block is shared, so holders who got it from LifetimeOf can still read the flag after the
    // object is gone.
    lifetime_->alive = false;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    NotifyActivity(wasActive);
}

// Sends OnEnable / OnDisable through the subtree after this object's effective activity changed.
void SceneObject::NotifyActivity(bool wasActive) {
    // Read afresh at every node, so if a callback higher up has already switched the state back,
    // the walk stops here.
    const bool isActive = ActiveInHierarchy();
    if (isActive == wasActive) return;
    for (const auto& c : components_) {
        if (isActive) {
            engine_.Awaken(*c);
        } else {
            engine_.routines_.StopOwnedBy(c.get());
            if (c->enableNotified_) {
                // Cleared before the call, so OnDisable is not sent twice if the callback leads
                // back here.
                c->enableNotified_ = false;
                c->OnDisable();
            }
        }
    }
    // Walks a copy, because a callback may add or re-parent children and so change children_
    // during the loop.
    for (SceneObject* child : std::vector<SceneObject*>(children_)) {
        // A child whose own flag is off was inactive before and still is, so nothing below it
        // changes.
        if (child->activeSelf_) child->NotifyActivity(wasActive);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (const SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // World values depend on the parent chain, so they must be read before parent_ changes.
    const Vec3 position = Position(), scale = LossyScale();
    const float rotation = Rotation();
    const bool wasActive = ActiveInHierarchy();
    ++engine_.parentChanges_;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        // Needs the new parent_ already in place, since it converts the world point into that
        // parent's space.
        SetPosition(position);
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 4 gives a local 0.5. A parent scale of 0 cannot be
        // divided out, so the world value is kept as the local one.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                       divide(scale.z, parentScale.z)};
        localRotation_ = rotation - (parent_ ? parent_->Rotation() : 0);
    }
    NotifyActivity(wasActive);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (!child->destroyed_ && child->name_ == name) return child;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child;
        // A child's whole subtree is searched before its next sibling.
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    // Scale, then turn, then move: the point (1, 0, 0) with scale 2, rotation 90 and position (5,
    // 0, 0) becomes (5, 2, 0). The parent then does the same with that result.
    const Vec2 turned = RotateZ({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
    const Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                        local.z * localScale_.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in the opposite order, outermost parent first. An axis with scale 0
    // has no inverse and yields 0.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 d = inParent - localPosition_;
    const Vec2 unturned = RotateZ({d.x, d.y}, -localRotation_);
    auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(unturned.x, localScale_.x), divide(unturned.y, localScale_.y), divide(d.z, localScale_.z)};
}

Vec3 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 SceneObject::LossyScale() const {
    return parent_ ? parent_->LossyScale().Scaled(localScale_) : localScale_;
}

float SceneObject::Rotation() const {
    return (parent_ ? parent_->Rotation() : 0) + localRotation_;
}

Vec2 SceneObject::Up() const {
    return RotateZ({0, 1}, Rotation());
}

float SceneObject::WorldAlpha() const {
    return parent_ ? parent_->WorldAlpha() * alpha_ : alpha_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer and the ownership are both settled before Register sees the component. The
    // reference is taken first because the move empties the pointer.
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_.Register(c);
}

}  // namespace platform

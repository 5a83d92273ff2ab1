// Object addresses: how scripts and dumps name an object.
//   "Name"          the first live object of that name (active or not), in creation order
//   "A/B/C"         the first live object named C whose parent is named B, whose parent is named A
//                   (A itself may sit anywhere; a leading '/' pins A to a root)
//   "TypeName#k"    the object of the k-th live component whose TypeName() is TypeName, in creation
//                   order, k from 0
// The form is told by the text alone: a '/' makes a path, a trailing '#' and digits a component index.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Component;
class Engine;
class SceneObject;

// The object at `address`, or null if no live object answers it.
SceneObject* FindByAddress(const Engine& engine, std::string_view address);
// The "TypeName#k" address of `component`'s object: k counts the live components of its type before it,
// as FindByAddress counts them.
std::string AddressOf(const Engine& engine, const Component& component);
// The object's path from its root: the names joined by '/' (an address of the "A/B/C" form).
std::string PathOf(const SceneObject& object);
// The first component on `object` whose TypeName() is `typeName`, or null.
Component* FindComponentByType(const SceneObject& object, std::string_view typeName);

}  // namespace platform

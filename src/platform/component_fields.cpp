/*
 * Stores each field as an entry of one JSON object, so writing a name twice keeps the last value.
 * Vectors and colours become number arrays and references become names. A missing reference is
 * written as null rather than left out, so its key is still there.
 */
#include "component_fields.h"

#include "audio_clip.h"
#include "component.h"
#include "scene_object.h"
#include "sprite.h"
#include "template.h"

namespace platform {

void Inspector::Field(std::string_view name, Vec2 value) {
    json_[std::string(name)] = {value.x, value.y};
}

void Inspector::Field(std::string_view name, Vec3 value) {
    json_[std::string(name)] = {value.x, value.y, value.z};
}

void Inspector::Field(std::string_view name, Color value) {
    json_[std::string(name)] = {value.r, value.g, value.b, value.a};
}

void Inspector::Field(std::string_view name, const SceneObject* object) {
    // A destroyed object that can still be reached shows as null, like an unset reference.
    if (object && !object->IsDestroyed()) {
        json_[std::string(name)] = object->Name();
    } else {
        json_[std::string(name)] = nullptr;
    }
}

void Inspector::Field(std::string_view name, const Component* component) {
    // Going through the object overload gives components the same destroyed check. The pointer
    // itself must still be valid, since Object() is read through it.
    Field(name, component ? &component->Object() : static_cast<const SceneObject*>(nullptr));
}

void Inspector::Field(std::string_view name, const Sprite* sprite) {
    if (sprite) {
        json_[std::string(name)] = sprite->resourcePath + "/" + sprite->name;
    } else {
        json_[std::string(name)] = nullptr;
    }
}

void Inspector::Field(std::string_view name, const std::shared_ptr<const AudioClip>& clip) {
    if (clip) {
        json_[std::string(name)] = clip->Name();
    } else {
        json_[std::string(name)] = nullptr;
    }
}

void Inspector::Field(std::string_view name, const Template& source) {
    if (source) {
        json_[std::string(name)] = source.Name();
    } else {
        json_[std::string(name)] = nullptr;
    }
}

}  // namespace platform

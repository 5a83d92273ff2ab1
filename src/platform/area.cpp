/*
 * Reports an area to an inspector: the base component's fields first, then the shape with only the
 * dimensions its kind uses.
 */
#include "area.h"

#include "component_fields.h"

namespace platform {

void Area::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("shape", shape_.kind == AreaShape::Kind::Box ? "box" : "circle");
    inspector.Field("offset", shape_.offset);
    if (shape_.kind == AreaShape::Kind::Box) {
        inspector.Field("size", shape_.size);
    } else {
        inspector.Field("radius", shape_.radius);
    }
}

}  // namespace platform

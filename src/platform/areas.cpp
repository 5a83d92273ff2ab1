/*
 * Lets press and trigger areas describe themselves to an inspector; both write the base
 * component's fields first and then share one helper, so their shape fields have the same names
 * and order.
 */
#include "inspector.h"
#include "press_area.h"
#include "trigger_area.h"

namespace platform {

namespace {
void InspectShape(Inspector& inspector, const AreaShape& shape) {
    inspector.Field("shape", shape.kind == AreaShape::Kind::Box ? "box" : "circle");
    inspector.Field("offset", shape.offset);
    // Only the dimension this kind uses is written.
    if (shape.kind == AreaShape::Kind::Box) {
        inspector.Field("size", shape.size);
    } else {
        inspector.Field("radius", shape.radius);
    }
}
}  // namespace

void PressArea::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    InspectShape(inspector, shape_);
}

void TriggerArea::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    InspectShape(inspector, shape_);
}

}  // namespace platform

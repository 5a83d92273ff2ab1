// Area: what press areas and trigger areas share — a box or circle on the object, switched off by
// disabling the component.
#pragma once

#include "area_shape.h"
#include "component.h"

namespace platform {

class Area : public Component {
public:
    Area() = default;
    explicit Area(AreaShape shape) : shape_(shape) {}

    const AreaShape& Shape() const { return shape_; }
    void SetShape(const AreaShape& shape) { shape_ = shape; }
    // The area's current world form.
    WorldArea InWorld() const { return WorldArea::Of(shape_, Object()); }

    // enabled, shape, offset, size or radius.
    void Inspect(Inspector& inspector) const override;

private:
    AreaShape shape_;
};

}  // namespace platform

// DropTarget: the spot a piece snaps onto and the test for "close enough". A piece is near when it lies
// strictly below `distance` from the spot, on each axis or in a straight line, measured in world units
// or in the local units of the target's parent or of the target itself (so a scaled board or slot
// scales the tolerance with it).
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/math.h"

class DropTarget : public platform::Component {
public:
    enum class Measure {
        PerAxis,    // |dx| < distance and |dy| < distance
        Euclidean,  // sqrt(dx² + dy²) < distance
    };
    enum class Space {
        World,   // world units
        Parent,  // the local units of the target's parent (world units for a root)
        Own,     // the target's own local units
    };

    float distance = 0;
    Measure measure = Measure::PerAxis;
    Space space = Space::World;
    // The spot, in `space`; without one, the target's own position in that space (its origin in Own).
    std::optional<platform::Vec2> spot;

    // |dx|, |dy| between a world point and the spot, in `space`.
    platform::Vec2 Gap(platform::Vec3 world) const;
    // A piece at the world point is close enough to snap.
    bool IsNear(platform::Vec3 world) const;
    // The spot as a world point (z 0 of the space), where a snapped piece goes.
    platform::Vec3 SpotInWorld() const;

    void Inspect(platform::Inspector& inspector) const override;

private:
    // The point in `space` coordinates, and back.
    platform::Vec3 ToSpace(platform::Vec3 world) const;
    platform::Vec3 FromSpace(platform::Vec3 local) const;
    platform::Vec2 Spot() const;
};

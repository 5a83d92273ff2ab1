// Trail: a line left behind by its moving object (the line a child draws from a shape to its twin).
//
// Frame contract (game time; the trail moves in the frame's effects step, engine.h step 9):
//   - While `emitting`, each step records the object's world position once it lies at least
//     `minVertexDistance` from the newest point; the line runs from the oldest point to the object.
//   - Each step ages the points by the game delta and drops those older than `time`, oldest first, so the
//     tail follows the object and the line shrinks away behind it; with kForever a line stays until
//     Clear. At time scale 0 the line stands still.
//   - Clear removes every point at once; the next step starts a new line where the object is then (move
//     the object first, then clear, and no line joins the two places). Deactivating or disabling clears.
//   - Width and colour run from startWidth and startColor at the head (the object) to endWidth and
//     endColor at the tail, by distance along the line; the object's world alpha multiplies the colours.
//     Give endColor alpha 0 for a tail that fades out.
//   - Drawn as one plain-colour strip with round caps at both ends; a line of one point draws nothing.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "component.h"
#include "drawable.h"
#include "frame_hooks.h"
#include "math.h"

namespace platform {

class Trail : public Component, public FrameAdvancing, public Drawable {
public:
    // A lifetime that never runs out: the line stays until cleared.
    static constexpr float kForever = std::numeric_limits<float>::infinity();
    // Points kept at most; the oldest go first.
    static constexpr std::size_t kMaxPoints = 4096;

    struct Point {
        Vec2 position;  // world units
        float age = 0;  // game seconds since it was recorded
    };

    float time = 1;                   // seconds a point lasts (kForever: until Clear)
    float startWidth = 0.2f;          // world units across at the head …
    float endWidth = 0.2f;            // … and at the tail
    Color startColor = kWhite;        // at the head …
    Color endColor = kWhite;          // … and at the tail
    float minVertexDistance = 0.05f;  // world units the object moves before a new point
    bool emitting = true;             // record new points
    int sortingOrder = 0;             // world layer order (drawable.h)

    // Removes every point.
    void Clear() { points_.clear(); }
    // The recorded points, oldest first.
    const std::vector<Point>& Points() const { return points_; }

    void AdvanceFrame() override;
    Layer DrawLayer() const override { return Layer::World; }
    int SortingOrder() const override { return sortingOrder; }
    void AppendTo(DrawList& list) const override;
    // emitting, time, startWidth, endWidth, startColor, endColor, points (the count).
    void Inspect(Inspector& inspector) const override;

protected:
    void OnDisable() override { Clear(); }

private:
    std::vector<Point> points_;
};

}  // namespace platform

/*
 * Keeps a list of aging world positions behind a moving object and turns it into a ribbon mesh.
 * AdvanceFrame ages the points, drops expired ones and then records the current position; AppendTo
 * only reads that list, so drawing does not change the trail. Points stay in recording order,
 * oldest first, and both the expiry and the tail-to-head shading depend on it.
 */
#include "trail.h"

#include <algorithm>
#include <cmath>

#include "component_fields.h"
#include "draw_list.h"
#include "engine.h"
#include "scene_object.h"

namespace platform {

namespace {

constexpr int kCapSegments = 6;  // triangles per half-disc cap
// Frame deltas summed in float miss a lifetime by a few millionths of a second; this much counts as reached.
constexpr float kAgeSlack = 1e-4f;
constexpr float kPi = 3.14159265358979f;

// Returns the fallback for vectors too short to have a usable direction, which avoids dividing by
// zero.
Vec2 Normalized(Vec2 v, Vec2 fallback) {
    const float length = v.Length();
    return length > 1e-6f ? v * (1 / length) : fallback;
}

// A half disc of `radius` around `center`, bulging toward `outward` (unit length).
void AppendCap(DrawCommand& command, Vec2 center, Vec2 outward, float radius, Color color) {
    const int base = static_cast<int>(command.vertices.size());
    command.vertices.push_back({center, color, {}});
    // The arc starts a quarter turn before `outward` and sweeps half a turn. For outward (1, 0) it
    // runs from -90 to 90 degrees in steps of 30.
    const float start = std::atan2(outward.y, outward.x) - kPi / 2;
    for (int i = 0; i <= kCapSegments; ++i) {
        const float angle = start + kPi * static_cast<float>(i) / kCapSegments;
        command.vertices.push_back({center + Vec2{std::cos(angle), std::sin(angle)} * radius, color, {}});
    }
    // A fan around the centre vertex: six triangles need seven rim vertices, base + 1 to base + 7.
    for (int i = 0; i < kCapSegments; ++i) {
        command.indices.insert(command.indices.end(), {base, base + 1 + i, base + 2 + i});
    }
}

}  // namespace

void Trail::AdvanceFrame() {
    const float delta = GetEngine().Time().DeltaTime();
    for (Point& p : points_) p.age += delta;
    // Ages never increase from front to back, so the expired points form a prefix that one erase
    // removes. With time 1 a point goes at age 0.9999; infinity minus the slack is still infinity,
    // so kForever points stay.
    const auto firstLive = std::find_if(points_.begin(), points_.end(),
                                        [this](const Point& p) { return p.age < time - kAgeSlack; });
    points_.erase(points_.begin(), firstLive);
    // Comes after the aging, so a trail that stopped emitting still shrinks away.
    if (!emitting) return;
    const Vec2 at = Object().Position().XY();
    if (points_.empty() || (at - points_.back().position).Length() >= minVertexDistance) {
        points_.push_back({at, 0});
        if (points_.size() > kMaxPoints) points_.erase(points_.begin());
    }
}

void Trail::AppendTo(DrawList& list) const {
    std::vector<Vec2> line;
    line.reserve(points_.size() + 1);
    for (const Point& p : points_) line.push_back(p.position);
    // The object may have moved less than minVertexDistance since the last point; adding its
    // position keeps the line attached to it. Once emitting is off, the line ends at the newest
    // point.
    if (emitting && !line.empty()) {
        const Vec2 head = Object().Position().XY();
        if (!(head == line.back())) line.push_back(head);
    }
    const float alpha = Object().WorldAlpha();
    if (line.size() < 2 || alpha <= 0) return;

    // Distance from the head along the line, for width and colour.
    const std::size_t n = line.size();
    std::vector<float> fromHead(n, 0);
    // Sums backward from the head at index n - 1. Points at x = 0, 1 and 4 give distances 4, 3 and
    // 0, so t is 1, 0.75 and 0; with startWidth 0.4 and endWidth 0 the middle half width is 0.05.
    for (std::size_t i = n - 1; i-- > 0;) fromHead[i] = fromHead[i + 1] + (line[i + 1] - line[i]).Length();
    const float total = fromHead[0];

    DrawCommand& command = list.NewCommand();
    command.vertices.reserve(n * 2 + 2 * (kCapSegments + 2));
    command.indices.reserve((n - 1) * 6 + 2 * kCapSegments * 3);
    std::vector<Vec2> tangents(n);
    Vec2 tangent{1, 0};
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, and the ends use
        // their single segment. Where the line doubles back and the neighbours coincide, the
        // previous tangent is reused.
        tangent = Normalized(line[std::min(i + 1, n - 1)] - line[i == 0 ? 0 : i - 1], tangent);
        tangents[i] = tangent;
    }
    std::vector<float> halfWidths(n);
    std::vector<Color> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = total > 0 ? fromHead[i] / total : 0;
        halfWidths[i] = (startWidth + (endWidth - startWidth) * t) / 2;
        colors[i] = Lerp(startColor, endColor, t).Faded(alpha);
        const Vec2 side = Vec2{-tangents[i].y, tangents[i].x} * halfWidths[i];
        command.vertices.push_back({line[i] + side, colors[i], {}});
        command.vertices.push_back({line[i] - side, colors[i], {}});
        if (i > 0) {
            // Each point adds a left and a right vertex, so the pair of point i - 1 starts at 2 *
            // (i - 1). The caps are appended after the strip to keep this numbering true.
            const int a = static_cast<int>(2 * (i - 1));
            command.indices.insert(command.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    // The tail's tangent points toward the head, so it is reversed to make the cap bulge away from
    // the line.
    AppendCap(command, line[0], tangents[0] * -1, halfWidths[0], colors[0]);
    AppendCap(command, line[n - 1], tangents[n - 1], halfWidths[n - 1], colors[n - 1]);
}

void Trail::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("emitting", emitting);
    inspector.Field("time", time);
    inspector.Field("startWidth", startWidth);
    inspector.Field("endWidth", endWidth);
    inspector.Field("startColor", startColor);
    inspector.Field("endColor", endColor);
    inspector.Field("points", static_cast<int>(points_.size()));
}

}  // namespace platform

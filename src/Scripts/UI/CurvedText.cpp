/*
 * Lays text around a circle: Update keeps the sizes positive and fits the element's width to the
 * arc, and ModifyMesh bends the flat vertices by the same radius.
 */
#include "UI/CurvedText.h"

#include <cmath>
#include <numbers>

#include "platform/component_fields.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"

float CurvedText::circumference() {
    if (radius != _radius || scaleFactor != _scaleFactor) {
        _radius = radius;
        _scaleFactor = scaleFactor;
        _circumference = radius * 2 * std::numbers::pi_v<float> * scaleFactor;
    }
    return _circumference;
}

void CurvedText::Update() {
    // Both must be above 0: ModifyMesh divides by their product, and the cache's starting −1 must
    // never match them.
    if (radius <= 0) radius = 0.001f;
    if (scaleFactor <= 0) scaleFactor = 0.001f;
    auto* rect = Object().GetComponent<platform::RectTransform>();
    if (!rect) return;
    // With the defaults, 0.5 × 2π × 100 gives about 314 units for 360°; a wrapAngle of 90 would
    // give about 78.5.
    const float width = circumference() * wrapAngle / 360;
    if (rect->Size().x != width) {
        rect->SetSize({width, rect->Size().y});
        SetGeometryDirty();
    }
}

void CurvedText::ModifyMesh(std::vector<platform::TextVertex>& vertices) {
    // Rotating the up vector by −(x ÷ C) × 360° gives (sin(x ÷ R), cos(x ÷ R)), since C = 2πR.
    const float r = radius * scaleFactor;
    for (platform::TextVertex& vertex : vertices) {
        const platform::Vec2 p = vertex.position;
        const platform::Vec2 direction{std::sin(p.x / r), std::cos(p.x / r)};
        // A vertex at x = 0 keeps its place, since (0, r + y) less r is (0, y); one at x = πr ÷ 2
        // lands at (r + y, −r).
        vertex.position = platform::Vec2{direction.x * (r + p.y), direction.y * (r + p.y) - r};
    }
}

void CurvedText::Inspect(platform::Inspector& inspector) const {
    Text::Inspect(inspector);
    inspector.Field("radius", radius);
    inspector.Field("wrapAngle", wrapAngle);
    inspector.Field("scaleFactor", scaleFactor);
    inspector.Field("_circumference", _circumference);
}

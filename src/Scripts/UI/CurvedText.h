// CurvedText: a text whose glyphs run clockwise along a circular arc (the menu's title). The element's
// width is the arc's length for `wrapAngle` degrees of a circle of radius `radius` × `scaleFactor`.
#pragma once

#include <vector>

#include "platform/text.h"
#include "platform/text_mesh_modifier.h"

class CurvedText : public platform::Text, public platform::TextMeshModifier {
public:
    using platform::Text::Text;

    float radius = 0.5f;
    float wrapAngle = 360;
    float scaleFactor = 100;
    float _radius = -1;
    float _scaleFactor = -1;
    float _circumference = -1;

    // radius × 2π × scaleFactor, recomputed only when either changed.
    float circumference();
    // Puts each vertex on the arc: x along it, y away from its centre, which lies R below the origin.
    void ModifyMesh(std::vector<platform::TextVertex>& vertices) override;

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Update() override;
};

// TextMeshModifier: a component on a Text's object (or the Text itself, derived) that changes the
// text's generated quads every time they are rebuilt, e.g. bending them along an arc.
#pragma once

#include <vector>

#include "text_vertex.h"

namespace platform {

class TextMeshModifier {
public:
    virtual ~TextMeshModifier() = default;
    // Moves or recolours the freshly generated vertices in place (4 per glyph: top-left, top-right,
    // bottom-right, bottom-left). Keep their number: they are drawn as quads of four.
    virtual void ModifyMesh(std::vector<TextVertex>& vertices) = 0;
};

}  // namespace platform

// TextVertex: one corner of a glyph quad of a Text (text.h), as a mesh modifier sees and moves it.
#pragma once

#include "math.h"

namespace platform {

struct TextVertex {
    Vec2 position;  // canvas units in the text element's local space, the pivot at the origin, y up
    Color color;    // the text's colour (the object's alpha is applied when drawn)
    Vec2 uv;        // pixels into the font's atlas from its top-left (atlas pictures never move)
    friend bool operator==(const TextVertex&, const TextVertex&) = default;
};

}  // namespace platform

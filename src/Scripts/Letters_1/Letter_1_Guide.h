// Letter_1_Guide: the guide panel's picture and line for the matching game's variant — a solid piece and
// its outline, and what to do with them. The letters variant keeps what the scene set.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform

class LevelGuide;

class Letter_1_Guide : public platform::Component {
public:
    platform::Image* _outlineImg = nullptr;
    platform::Image* _solidImg = nullptr;
    const platform::Sprite* _numberSolid = nullptr;
    const platform::Sprite* _numberOutline = nullptr;
    const platform::Sprite* _shapeSolid = nullptr;
    const platform::Sprite* _shapeOutline = nullptr;
    platform::Text* _subText = nullptr;  // the guide's line
    LevelGuide* _levelGuide = nullptr;   // says the line

    // Layout sizes (width × height) of the two images per variant.
    static constexpr platform::Vec2 kNumberSolidSize{38, 56};
    static constexpr platform::Vec2 kNumberOutlineSize{42, 60};
    static constexpr platform::Vec2 kShapeSolidSize{70, 70};
    static constexpr platform::Vec2 kShapeOutlineSize{80, 80};

protected:
    void Start() override;
};

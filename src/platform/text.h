// Text: a line or block of UTF-8 text drawn in the UI layer from a font's glyph atlas (font_library.h),
// inside its RectTransform's rect (without one: around the object's origin, unwrapped).
//
// Geometry: one quad per visible glyph, in the element's local canvas units with the pivot at the
// origin. It is rebuilt on first use after anything it depends on changed — text, colour, font size,
// font, alignment, wrap, the rect's size or pivot — or after SetGeometryDirty. Every rebuild then runs
// each enabled TextMeshModifier on the object in component order; what they leave is what Vertices()
// returns and what is drawn. Turning a modifier on or off, or changing its settings, needs
// SetGeometryDirty.
//
// Layout: lines break at '\n' and, with `wrap`, between words where a line would pass the rect's width
// (a word is never split; one wider than the rect overflows it). Lines are aligned in the rect; the
// block of lines is aligned top, middle or bottom and may overflow the rect's height. Glyphs are
// rasterised at the canvas resolution (one pixel per canvas unit, a 1080-line screen's).
//
// A text takes no presses: a button under it gets them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "component.h"
#include "drawable.h"
#include "font_library.h"
#include "math.h"
#include "rect_transform.h"
#include "text_vertex.h"

namespace platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Component, public Drawable {
public:
    static constexpr Color kDefaultColor{0.2f, 0.2f, 0.2f, 1};
    // Glyph pixels per canvas unit: a 1080-line screen shows one canvas unit per pixel, so glyphs are crisp
    // there and on anything smaller, and the atlases stay small.
    static constexpr float kOversample = 1;

    std::string text;  // UTF-8
    Color color = kDefaultColor;
    float fontSize = 40;  // canvas units (the em height)
    std::string font{FontLibrary::kGameFamily};
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;

    Text() = default;
    explicit Text(std::string content, float size = 40, Color tint = kDefaultColor)
        : text(std::move(content)), color(tint), fontSize(size) {}

    // The glyph quads after every mesh modifier (4 vertices per visible glyph: top-left, top-right,
    // bottom-right, bottom-left), rebuilt first if needed.
    const std::vector<TextVertex>& Vertices() const;
    // Asks for a rebuild at the next use.
    void SetGeometryDirty() { dirty_ = true; }
    // The font the text is set in now (null if none can be opened, or the font size is not positive).
    Font* GetFont() const;

    Layer DrawLayer() const override { return Layer::Ui; }
    // Lays the glyphs out, adding any new ones to the font's atlas.
    void PrepareDraw() const override { Vertices(); }
    // One command of the quads, textured with the font's atlas; nothing at alpha 0 or scale 0.
    void AppendTo(DrawList& list) const override;

    // text, color, fontSize, font, horizontalAlign, verticalAlign, wrap.
    void Inspect(Inspector& inspector) const override;

private:
    // What the geometry was built from.
    struct Inputs {
        std::string text;
        Color color;
        float fontSize = 0;
        std::string font;
        HorizontalAlign horizontalAlign{};
        VerticalAlign verticalAlign{};
        bool wrap = false;
        CanvasRect rect;
        bool hasRect = false;
    };
    // True if the geometry was built from the fields as they are now, laid out in `rect` (null: none).
    // Compared in place, so a frame at rest copies no string.
    bool BuiltFrom(const CanvasRect* rect) const;
    void Rebuild(const CanvasRect* rect) const;

    // A cache of what the public fields produce; built lazily, so these change in const calls.
    mutable std::vector<TextVertex> vertices_;
    mutable Inputs built_;
    mutable Font* font_ = nullptr;
    mutable bool dirty_ = true;
};

}  // namespace platform

// Text: UTF-8 decoding, line breaking and glyph quads.
#include "text.h"

#include <cmath>
#include <string_view>

#include "canvas.h"
#include "component_fields.h"
#include "draw_list.h"
#include "engine.h"
#include "text_mesh_modifier.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    // UTF-8 spends at least one byte per code point, so the byte count is enough room and the loop
    // never reallocates.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The high bits of the lead byte give the number of continuation bytes; 0 marks a byte
        // that cannot start a multi-byte sequence. For the bytes C3 A9, 0xC3 >> 5 is 6, so extra
        // is 1; the mask 0x3F >> 1 keeps the low five bits, 3, and the next byte adds six more: (3
        // << 6) | 0x29 = 0xE9.
        const std::size_t extra = (lead >> 5) == 0x6    ? 1
                                  : (lead >> 4) == 0xE  ? 2
                                  : (lead >> 3) == 0x1E ? 3
                                                        : 0;
        char32_t code = lead & (0x3F >> extra);
        // The length test comes before the loop reads ahead, so a sequence cut off by the end of
        // the string is malformed rather than read past.
        bool valid = extra > 0 && i + extra < utf8.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid && code <= 0x10FFFF ? code : kReplacement);
        // After a malformed sequence only the lead byte is skipped, so the bytes behind it are
        // decoded afresh: E2 followed by 'A' gives U+FFFD and then 'A'. A well-formed sequence
        // above 0x10FFFF is skipped whole and gives one U+FFFD.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

// Pen advance across `line` in font pixels, kerning included.
int Measure(Font& font, std::u32string_view line) {
    int width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Kerning belongs to a pair, so the first glyph has none. Rebuild moves its pen by the
        // same sums; the two must stay in step, or centred and right-aligned lines shift.
        if (i > 0) width += font.Kerning(line[i - 1], line[i]);
        width += font.GetGlyph(line[i]).advance;
    }
    return width;
}

// Breaks a paragraph between words so no line passes `maxWidth` pixels (< 0: no limit). Spaces inside a
// line are kept; the one a line breaks at is dropped.
void BreakParagraph(Font& font, std::u32string_view paragraph, int maxWidth,
                    std::vector<std::u32string>& lines) {
    if (maxWidth < 0) {
        lines.emplace_back(paragraph);
        return;
    }
    std::u32string line;
    // Tells "no word yet" from "the line is empty so far". A leading space yields an empty first
    // word, and the flag makes the next word join it with a space, so the indent is kept.
    bool started = false;
    std::size_t at = 0;
    for (;;) {
        const std::size_t space = paragraph.find(U' ', at);
        const std::u32string_view word =
            paragraph.substr(at, space == std::u32string_view::npos ? space : space - at);
        std::u32string candidate = started ? line + U' ' + std::u32string(word) : std::u32string(word);
        // A line exactly maxWidth wide still fits. With glyphs and spaces 10 wide, no kerning and
        // a limit of 50, "aaa bbb cc" breaks into "aaa", "bbb" and "cc", since "aaa bbb" measures
        // 70 and "bbb cc" 60. A line's first word is not tested, so an overlong word gets a line
        // to itself.
        if (started && Measure(font, candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::u32string(word);
        } else {
            line = std::move(candidate);
        }
        started = true;
        if (space == std::u32string_view::npos) break;
        // After a trailing space this equals the paragraph's size, where substr still returns an
        // empty view.
        at = space + 1;
    }
    // Runs for an empty paragraph too, so blank lines keep their height and Rebuild has at least
    // one line to count.
    lines.push_back(std::move(line));
}

}  // namespace

Font* Text::GetFont() const {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(fontSize > 0)) return nullptr;
    // Fonts are requested in whole pixels; Rebuild's scale makes up the rounding. A fontSize of
    // 40.4 asks for 40 pixels, and with a PixelSize of 40 the quads are scaled by 1.01.
    return GetEngine().Fonts().Get(font, static_cast<int>(std::lround(fontSize * kOversample)));
}

bool Text::BuiltFrom(const CanvasRect* rect) const {
    const Inputs& b = built_;
    // The object's position is not compared, because vertices are local and AppendTo applies the
    // transform. The presence of a rect is checked before its corners, so a null rect is not
    // dereferenced.
    return b.text == text && b.color == color && b.fontSize == fontSize && b.font == font &&
           b.horizontalAlign == horizontalAlign && b.verticalAlign == verticalAlign && b.wrap == wrap &&
           b.hasRect == (rect != nullptr) && (!rect || (b.rect.min == rect->min && b.rect.max == rect->max));
}

const std::vector<TextVertex>& Text::Vertices() const {
    const auto* transform = Object().GetComponent<RectTransform>();
    // The rect is read anew on each call, which is how a resize or pivot change gets noticed. The
    // pointer refers to this local, so Rebuild copies the rect into built_ instead of keeping the
    // address.
    const CanvasRect rect = transform ? transform->LocalRect() : CanvasRect{};
    const CanvasRect* laidOutIn = transform ? &rect : nullptr;
    if (dirty_ || !BuiltFrom(laidOutIn)) Rebuild(laidOutIn);
    return vertices_;
}

void Text::Rebuild(const CanvasRect* laidOutIn) const {
    // The snapshot is taken even if no font is found, so the lookup is not repeated until an input
    // changes or SetGeometryDirty is called.
    built_ = {text,
              color,
              fontSize,
              font,
              horizontalAlign,
              verticalAlign,
              wrap,
              laidOutIn ? *laidOutIn : CanvasRect{},
              laidOutIn != nullptr};
    const Inputs& inputs = built_;
    // Cleared before the modifiers run, so a SetGeometryDirty made inside ModifyMesh survives and
    // causes another rebuild at the next use.
    dirty_ = false;
    vertices_.clear();
    font_ = GetFont();
    if (font_) {
        Font& f = *font_;
        const float scale = fontSize / static_cast<float>(f.PixelSize());  // canvas units per font pixel
        const CanvasRect& rect = inputs.rect;
        const float rectWidth = rect.Size().x;
        // The limit is converted to font pixels, the unit Measure works in, and rounded down so a
        // line cannot exceed the rect: 100 units at scale 1.01 give 99 pixels. A rect without
        // positive width means no limit.
        const int maxWidth =
            wrap && inputs.hasRect && rectWidth > 0 ? static_cast<int>(std::floor(rectWidth / scale)) : -1;

        std::vector<std::u32string> lines;
        const std::u32string all = Decode(text);
        // Splits at each newline before wrapping. A newline at the very end leaves an empty last
        // paragraph, which becomes a blank line.
        for (std::size_t at = 0;;) {
            const std::size_t end = all.find(U'\n', at);
            BreakParagraph(f,
                           std::u32string_view(all).substr(at, end == std::u32string::npos ? end : end - at),
                           maxWidth, lines);
            if (end == std::u32string::npos) break;
            at = end + 1;
        }

        const float ascent = static_cast<float>(f.Ascent()) * scale;
        const float lineSkip = static_cast<float>(f.LineSkip()) * scale;
        // Descent is subtracted because it is negative below the baseline. With ascent 30, descent
        // -10, line skip 45 and scale 1, two lines are 40 + 45 = 85 high; aligned to the top,
        // their baselines lie 30 and 75 below the rect's top edge.
        const float blockHeight = static_cast<float>(f.Ascent() - f.Descent()) * scale +
                                  static_cast<float>(lines.size() - 1) * lineSkip;
        const float blockTop = verticalAlign == VerticalAlign::Top      ? rect.max.y
                               : verticalAlign == VerticalAlign::Bottom ? rect.min.y + blockHeight
                                                                        : rect.Center().y + blockHeight / 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::u32string& line = lines[i];
            const float baseline = blockTop - ascent - static_cast<float>(i) * lineSkip;
            const float width = static_cast<float>(Measure(f, line)) * scale;
            float pen = horizontalAlign == HorizontalAlign::Left    ? rect.min.x
                        : horizontalAlign == HorizontalAlign::Right ? rect.max.x - width
                                                                    : rect.Center().x - width / 2;
            for (std::size_t k = 0; k < line.size(); ++k) {
                if (k > 0) pen += static_cast<float>(f.Kerning(line[k - 1], line[k])) * scale;
                // An invisible glyph, such as a space, adds no quad but still moves the pen below.
                const Glyph& g = f.GetGlyph(line[k]);
                if (g.Visible()) {
                    const float left = pen + static_cast<float>(g.minX) * scale;
                    const float right = pen + static_cast<float>(g.maxX) * scale;
                    const float top = baseline + static_cast<float>(g.maxY) * scale;
                    const float bottom = baseline + static_cast<float>(g.minY) * scale;
                    const auto u0 = static_cast<float>(g.atlasX), v0 = static_cast<float>(g.atlasY);
                    // The glyph's box has the same size in the atlas as in font pixels: minX 1 and
                    // maxX 9 span 8 texels. Atlas rows run downward while y runs up, so the top
                    // corners take v0.
                    const auto u1 = static_cast<float>(g.atlasX + g.maxX - g.minX);
                    const auto v1 = static_cast<float>(g.atlasY + g.maxY - g.minY);
                    vertices_.push_back({{left, top}, color, {u0, v0}});
                    vertices_.push_back({{right, top}, color, {u1, v0}});
                    vertices_.push_back({{right, bottom}, color, {u1, v1}});
                    vertices_.push_back({{left, bottom}, color, {u0, v1}});
                }
                pen += static_cast<float>(g.advance) * scale;
            }
        }
    }
    // This loop stands outside the font check, so modifiers also run without a font and must
    // accept an empty vector. TextMeshModifier does not derive from Component, hence the
    // dynamic_cast across to it.
    for (const auto& component : Object().Components()) {
        auto* modifier = dynamic_cast<TextMeshModifier*>(component.get());
        if (modifier && component->Enabled()) modifier->ModifyMesh(vertices_);
    }
}

void Text::AppendTo(DrawList& list) const {
    const SceneObject& object = Object();
    // Layout has to be settled before Vertices reads the rect, or the text would be built for an
    // outdated one.
    if (Canvas* canvas = Canvas::Of(object)) canvas->EnsureLayout();
    const Vec3 scale = object.LossyScale();
    const float alpha = object.WorldAlpha();
    if (scale.x == 0 || scale.y == 0 || alpha <= 0) return;
    const std::vector<TextVertex>& vertices = Vertices();
    // font_ is set by Vertices, so it can only be tested after that call. The test matters even
    // with vertices present, since a modifier may have added some without a font.
    if (vertices.size() < 4 || !font_) return;

    const TextureRef texture{nullptr, font_->Atlas()};
    // An atlas's sides are powers of two, so these steps are exact.
    const Vec2 perTexel{1 / static_cast<float>(texture.image->width),
                        1 / static_cast<float>(texture.image->height)};
    // Vertices hold atlas pixels and are divided by the atlas's size at each draw, so cached quads
    // stay right if that size differs between draws.
    DrawCommand& command = list.CommandFor(texture);
    // The object's transform is affine, so three points of it place every glyph corner.
    const Vec2 origin = object.TransformPoint({0, 0, 0}).XY();
    const Vec2 alongX = object.TransformPoint({1, 0, 0}).XY() - origin;
    const Vec2 alongY = object.TransformPoint({0, 1, 0}).XY() - origin;
    // Integer division leaves out vertices that do not make up a full quad.
    const std::size_t quads = vertices.size() / 4;
    command.vertices.reserve(command.vertices.size() + vertices.size());
    command.indices.reserve(command.indices.size() + quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        // The command may already hold other quads, so indices start at its current vertex count.
        // With 8 vertices present, this quad's triangles are 8, 9, 10 and 8, 10, 11.
        const int base = static_cast<int>(command.vertices.size());
        for (std::size_t k = 0; k < 4; ++k) {
            const TextVertex& v = vertices[q * 4 + k];
            command.vertices.push_back({origin + alongX * v.position.x + alongY * v.position.y,
                                        v.color.Faded(alpha),
                                        {v.uv.x * perTexel.x, v.uv.y * perTexel.y}});
        }
        command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void Text::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("text", text);
    inspector.Field("color", color);
    inspector.Field("fontSize", fontSize);
    inspector.Field("font", font);
    inspector.Field("horizontalAlign", horizontalAlign);
    inspector.Field("verticalAlign", verticalAlign);
    inspector.Field("wrap", wrap);
}

}  // namespace platform

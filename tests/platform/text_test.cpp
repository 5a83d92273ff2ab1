// Text lays out real Andika glyphs as quads in its rect, and a mesh modifier on its object moves them on
// every rebuild.
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/text_mesh_modifier.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing::UiTest;

struct Box {
    float left, right, bottom, top;
};

Box Bounds(const std::vector<TextVertex>& vertices) {
    // Starts inside out so that the first vertex replaces all four sides. With no vertices the box
    // stays inverted, left greater than right.
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    for (const TextVertex& v : vertices) {
        b.left = std::min(b.left, v.position.x);
        b.right = std::max(b.right, v.position.x);
        b.bottom = std::min(b.bottom, v.position.y);
        b.top = std::max(b.top, v.position.y);
    }
    return b;
}

// Lifts every vertex by `lift` canvas units and counts the rebuilds it saw.
class Lift : public Component, public TextMeshModifier {
public:
    // Far more than the 200 units of the rect's height, so lifted text cannot be mistaken for text
    // that was merely aligned differently.
    float lift = 1000;
    int runs = 0;
    void ModifyMesh(std::vector<TextVertex>& vertices) override {
        ++runs;
        for (TextVertex& v : vertices) v.position.y += lift;
    }
};

// Like the game's curved caption: a text that is its own modifier and sets its width every frame.
class Bent : public Text, public TextMeshModifier {
public:
    float width = 300;
    void ModifyMesh(std::vector<TextVertex>& vertices) override {
        // A quarter turn clockwise: (x, y) goes to (y, -x). Both old coordinates are read before
        // the position is assigned, so neither is overwritten too early.
        for (TextVertex& v : vertices) v.position = {v.position.y, -v.position.x};
    }

protected:
    void Update() override {
        // Only the width is set; the height is read back and kept. An object without a
        // RectTransform is left alone.
        if (auto* rect = Object().GetComponent<RectTransform>()) rect->SetSize({width, rect->Size().y});
    }
};

class TextTest : public UiTest {
protected:
    // A text in a 1000 × 200 rect whose pivot is its top-left corner.
    Text& MakeText(const std::string& content, float size = 50) {
        // With the pivot at the top-left, local x runs from 0 to 1000 and y from 0 down to -200,
        // so expected positions can be written without offsets.
        SceneObject& e = Element("text", RectDef::At(anchor::kCenter, {}, {1000, 200}, {0, 1}));
        auto& text = e.AddComponent<Text>(content, size);
        text.horizontalAlign = HorizontalAlign::Left;
        text.verticalAlign = VerticalAlign::Top;
        return text;
    }
};

TEST_F(TextTest, OneQuadPerVisibleGlyphPlacedByAndikaMetrics) {
    Text& text = MakeText("AB C", 50);
    const auto& vertices = text.Vertices();
    ASSERT_EQ(vertices.size(), 12u) << "the space has no quad";

    Font* font = text.GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Family(), "Andika");
    EXPECT_EQ(font->PixelSize(), static_cast<int>(50 * Text::kOversample))
        << "rasterised at the text's resolution";
    // Glyph metrics are in pixels of the oversampled font, so they are multiplied by this before
    // being compared with vertex positions.
    const float s = 1 / Text::kOversample;  // canvas units per font pixel
    const Glyph& a = font->GetGlyph(U'A');
    const Glyph& b = font->GetGlyph(U'B');
    const Glyph& space = font->GetGlyph(U' ');
    const Glyph& c = font->GetGlyph(U'C');
    // Local y grows upward and the rect's top is 0, so the base line lies one ascent below it, at
    // a negative y.
    const float baseline = -static_cast<float>(font->Ascent()) * s;  // the first line hangs from the top

    // A: top-left, top-right, bottom-right, bottom-left.
    EXPECT_FLOAT_EQ(vertices[0].position.x, a.minX * s);
    // A glyph's minX and maxX count from the pen, its minY and maxY from the base line, with up
    // positive.
    EXPECT_FLOAT_EQ(vertices[0].position.y, baseline + a.maxY * s);
    EXPECT_FLOAT_EQ(vertices[2].position.x, a.maxX * s);
    EXPECT_FLOAT_EQ(vertices[2].position.y, baseline + a.minY * s);
    EXPECT_NEAR(vertices[0].position.y - vertices[3].position.y, 36, 2) << "Andika's capitals are ~0.72 em";
    // B and C follow by advance and kerning.
    const float penB = (a.advance + font->Kerning(U'A', U'B')) * s;
    // Four vertices a glyph: B's quad starts at index 4.
    EXPECT_FLOAT_EQ(vertices[4].position.x, penB + b.minX * s);
    const float penC =
        penB + (b.advance + font->Kerning(U'B', U' ') + space.advance + font->Kerning(U' ', U'C')) * s;
    // C starts at index 8, straight after B, because the space adds no vertices. It still moves
    // the pen by its advance and by the kerning on both sides.
    EXPECT_FLOAT_EQ(vertices[8].position.x, penC + c.minX * s);
    // Texture coordinates address the glyph's picture in the atlas, in pixels.
    EXPECT_EQ(vertices[0].uv, (Vec2{static_cast<float>(a.atlasX), static_cast<float>(a.atlasY)}));
    // Unlike the positions, these are not scaled down: the glyph is as wide in the atlas as its
    // metrics say in font pixels.
    EXPECT_EQ(vertices[2].uv.x, static_cast<float>(a.atlasX + a.maxX - a.minX));
    EXPECT_EQ(vertices[0].color, Text::kDefaultColor);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    const std::vector<Case> cases{
        {HorizontalAlign::Left, VerticalAlign::Top},     {HorizontalAlign::Center, VerticalAlign::Middle},
        {HorizontalAlign::Right, VerticalAlign::Bottom}, {HorizontalAlign::Left, VerticalAlign::Bottom},
        {HorizontalAlign::Right, VerticalAlign::Top},
    };
    Text& text = MakeText("HI", 60);
    Font* font = text.GetFont();
    ASSERT_NE(font, nullptr);
    const float s = 1 / Text::kOversample;
    const float ascent = font->Ascent() * s, descent = font->Descent() * s;
    const Glyph& h = font->GetGlyph(U'H');
    const Glyph& i = font->GetGlyph(U'I');
    // A line's width is the sum of advances and kerning, not the extent of the ink, so the ink may
    // stop short of the rect's right edge.
    const float width = (h.advance + font->Kerning(U'H', U'I') + i.advance) * s;
    for (const Case& c : cases) {
        // Both alignments as one number, the horizontal one in the tens, to tell which case
        // failed.
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        text.horizontalAlign = c.h;
        text.verticalAlign = c.v;
        const Box box = Bounds(text.Vertices());
        const float pen = c.h == HorizontalAlign::Left     ? 0
                          : c.h == HorizontalAlign::Center ? 500 - width / 2
                                                           : 1000 - width;
        EXPECT_NEAR(box.left, pen + h.minX * s, 1e-3);
        // The top of the single line. Its height is ascent minus descent, the descent being
        // negative below the base line; at the bottom, that height is measured up from -200.
        const float lineTop = c.v == VerticalAlign::Top      ? 0
                              : c.v == VerticalAlign::Bottom ? -200 + ascent - descent
                                                             : -100 + (ascent - descent) / 2;
        EXPECT_NEAR(box.bottom, lineTop - ascent + h.minY * s, 1e-3) << "H stands on the base line";
    }
}

TEST_F(TextTest, LinesBreakAtNewlinesAndBetweenWordsWhenWrapping) {
    Text& text = MakeText("CAT DOG\nSUN", 50);
    // Counts lines by the different base lines among the quads. It asks for the vertices afresh on
    // each call, so it sees the latest width and wrapping.
    auto lineCount = [&] {
        std::vector<float> tops;
        const auto& v = text.Vertices();
        for (std::size_t q = 0; q < v.size(); q += 4) {
            // The fourth vertex of a quad is its bottom-left.
            const float baseline = v[q + 3].position.y;  // capitals stand on the base line
            // Glyph bottoms sit on the base line to within a font pixel or so; lines are a line skip apart.
            const float samePixel = 2 / Text::kOversample;
            if (std::none_of(tops.begin(), tops.end(),
                             [&](float t) { return std::abs(t - baseline) < samePixel; })) {
                tops.push_back(baseline);
            }
        }
        return tops.size();
    };
    // Nine letters; neither the space nor the newline gets a quad.
    EXPECT_EQ(text.Vertices().size(), 9u * 4);
    EXPECT_EQ(lineCount(), 2u);
    const float lineSkip = text.GetFont()->LineSkip() / Text::kOversample;
    // Quad 6 is the S of SUN, the first letter after the newline. C and S are both round capitals,
    // so their tops can stand in for their lines.
    EXPECT_NEAR(text.Vertices()[0].position.y - text.Vertices()[6 * 4].position.y, lineSkip, 1e-3);

    RectTransform& rect = Rect(text.Object());
    rect.SetSize({120, 200});  // one word a line
    EXPECT_EQ(lineCount(), 3u);
    // Quad 3 is the D of DOG, now first on its line, so its ink starts at its own minX from the
    // left edge.
    EXPECT_NEAR(text.Vertices()[3 * 4].position.x, text.GetFont()->GetGlyph(U'D').minX / Text::kOversample,
                1e-3)
        << "the space the line broke at does not indent the next line";
    rect.SetSize({20, 200});  // narrower than a word: words overflow, never split
    EXPECT_EQ(lineCount(), 3u);
    // The rect is still 20 wide, but without wrapping only the newline breaks the text.
    text.wrap = false;
    EXPECT_EQ(lineCount(), 2u);
}

TEST_F(TextTest, ModifierRunsOnEveryRebuildAndItsVerticesAreTheResult) {
    Text& text = MakeText("AB", 50);
    // Added before the vertices are first asked for; the mesh is built on demand, so the first
    // build already includes the modifier.
    auto& lift = text.Object().AddComponent<Lift>();
    const Box moved = Bounds(text.Vertices());
    EXPECT_EQ(lift.runs, 1);
    EXPECT_GT(moved.bottom, 900);
    // Asking again without a change returns the mesh already built.
    text.Vertices();
    EXPECT_EQ(lift.runs, 1) << "nothing changed, nothing rebuilt";

    // Assigning the public field is enough: the next call to Vertices takes up the change, and the
    // modifier runs again on the new mesh.
    text.color = {1, 0, 0, 1};
    EXPECT_EQ(text.Vertices()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lift.runs, 2);
    text.text = "ABC";
    EXPECT_EQ(text.Vertices().size(), 12u);
    EXPECT_EQ(lift.runs, 3);

    // This value belongs to the modifier, not to the text, so SetGeometryDirty is called to have
    // the mesh rebuilt with it.
    lift.lift = 2000;
    text.SetGeometryDirty();
    EXPECT_GT(Bounds(text.Vertices()).bottom, 1900);
    EXPECT_EQ(lift.runs, 4);

    // What is drawn is the modified geometry, in world units, sampling the atlas in 0..1.
    DrawList list;
    text.AppendTo(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& command = list.commands[0];
    ASSERT_TRUE(command.texture.image);
    // The command draws from the font's atlas image, compared by its id, and not from a sprite.
    EXPECT_EQ(command.texture.image->id, text.GetFont()->Atlas()->id);
    EXPECT_EQ(command.vertices.size(), 12u);
    // Three quads of two triangles: 3 × 6 indices.
    EXPECT_EQ(command.indices.size(), 18u);
    // Vertices are in the rect's local units; the object's transform takes them to the world,
    // where draw commands are placed.
    const Vec3 at =
        text.Object().TransformPoint({text.Vertices()[0].position.x, text.Vertices()[0].position.y, 0});
    EXPECT_NEAR(command.vertices[0].position.x, at.x, 1e-5);
    EXPECT_NEAR(command.vertices[0].position.y, at.y, 1e-5);
    // Vertices gives atlas coordinates in pixels, while the draw command needs them as fractions
    // of the atlas.
    for (const DrawVertex& v : command.vertices) {
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.x, 1);
        EXPECT_GE(v.uv.y, 0);
        EXPECT_LE(v.uv.y, 1);
    }
}

TEST_F(TextTest, ATextThatIsItsOwnModifierRebuildsWhenItsFrameSetsTheWidth) {
    SceneObject& e = Element("caption", RectDef::At(anchor::kCenter, {}, {100, 100}));
    auto& bent = e.AddComponent<Bent>();
    bent.text = "WELL DONE";
    // The step runs Update, which widens the rect from 100 to 300 before the vertices are read.
    Step();
    EXPECT_FLOAT_EQ(Rect(e).Size().x, 300);
    const Box turned = Bounds(bent.Vertices());
    // A line of text is wider than high, so a box higher than wide shows that the text found the
    // modifier in itself.
    EXPECT_GT(turned.top - turned.bottom, turned.right - turned.left)
        << "the modifier turned the line upright";
    bent.width = 157.08f;
    Step();
    EXPECT_FLOAT_EQ(Rect(e).Size().x, 157.08f);
    // Eight letters, the space left out. The narrower rect may wrap the line, but that does not
    // change the number of quads.
    EXPECT_EQ(bent.Vertices().size(), 8u * 4);
}

TEST_F(TextTest, MissingFontFallsBackAndStillDraws) {
    Text& text = MakeText("HI", 50);
    // An unknown family is no error: the fallback font is used, and both letters still get their
    // quads.
    text.font = "No Such Family";
    EXPECT_EQ(text.Vertices().size(), 8u);
    EXPECT_EQ(text.GetFont()->Family(), FontLibrary::kFallbackFamily);
    // A size of zero gives an empty mesh instead of a failure.
    text.fontSize = 0;
    EXPECT_TRUE(text.Vertices().empty());
}

}  // namespace
}  // namespace platform

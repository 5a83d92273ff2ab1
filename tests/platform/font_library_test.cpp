// Fonts come from fontconfig, fall back with one warning, and keep their glyph pictures in an atlas
// that grows without moving them.
#include "platform/font_library.h"

#include <algorithm>
#include <string>

#include "headless_fixture.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// Checks the font library against an installed family and against one that does not exist, then
// the atlas that holds the glyph pictures. The helpers let tests judge by results: LinesWith
// counts log lines, to tell one warning from several, and Ink sums the alpha in a glyph's box, as
// a fingerprint of its picture. A font adds a glyph's picture when GetGlyph first asks for it, and
// Atlas hands out a snapshot of the pictures so far. The atlas test therefore takes one snapshot,
// asks for more glyphs, and compares it with a second one.
class FontLibraryTest : public HeadlessTest {
protected:
    FontLibrary& fonts() { return engine().Fonts(); }
    int LinesWith(const std::string& text) {
        const auto& lines = engine().GetLog().Lines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; }));
    }
    // Sum of the alpha inside a glyph's box in `atlas`.
    static long Ink(const PixelImage& atlas, const Glyph& g) {
        long sum = 0;
        // The box is maxX - minX wide and maxY - minY high, starting at (atlasX, atlasY); the
        // metrics give its size and the atlas fields its place.
        for (int y = g.atlasY; y < g.atlasY + g.maxY - g.minY; ++y) {
            for (int x = g.atlasX; x < g.atlasX + g.maxX - g.minX; ++x) {
                // Alpha is the top byte of the 32-bit pixel. The row is widened before it is
                // multiplied by the width, so the index is not computed in int.
                sum += atlas.rgba[static_cast<std::size_t>(y) * atlas.width + x] >> 24;
            }
        }
        return sum;
    }
};

TEST_F(FontLibraryTest, FindsTheGameFontAndItsRealMetrics) {
    EXPECT_EQ(fonts().FindFile("Andika").filename(), "Andika-Regular.ttf");
    Font* font = fonts().Get("Andika", 100);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Family(), "Andika");
    EXPECT_EQ(fonts().Get("Andika", 100), font) << "cached by family and size";
    EXPECT_NE(fonts().Get("Andika", 50), font);

    // Andika's capitals stand about 0.72 em tall on the base line; 'g' and 'j' hang below it.
    const Glyph& a = font->GetGlyph(U'A');
    // At size 100, 0.72 em is 72 pixels; the tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(a.maxY, 72, 3);
    EXPECT_EQ(a.minY, 0);
    EXPECT_GT(a.advance, a.maxX - a.minX);
    EXPECT_LT(font->GetGlyph(U'g').minY, -15);
    EXPECT_LT(font->GetGlyph(U'j').minX, 0) << "a negative left bearing";
    // A space has no picture but still moves the pen, so layout must use its advance and not its
    // box.
    EXPECT_FALSE(font->GetGlyph(U' ').Visible());
    EXPECT_GT(font->GetGlyph(U' ').advance, 0);
    EXPECT_GT(font->Ascent(), 0);
    EXPECT_LT(font->Descent(), 0);
    EXPECT_EQ(LinesWith("font"), 0) << "no warning for an installed family";
}

TEST_F(FontLibraryTest, MissingFamilyFallsBackWithOneWarning) {
    EXPECT_TRUE(fonts().FindFile("No Such Family").empty());
    Font* small = fonts().Get("No Such Family", 20);
    // A second size of the same missing family is a separate request, yet the log must still hold
    // one line: the warning goes by family, not by size.
    Font* large = fonts().Get("No Such Family", 40);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(small->Family(), FontLibrary::kFallbackFamily);
    EXPECT_TRUE(small->GetGlyph(U'A').Visible());
    EXPECT_EQ(LinesWith("No Such Family"), 1);
}

TEST_F(FontLibraryTest, AtlasGrowsWithoutMovingPicturesAndEveryChangeHasANewId) {
    Font* font = fonts().Get("Andika", 160);
    ASSERT_NE(font, nullptr);
    // Copied by value, so that the later Ink call looks at the place the picture had before the
    // atlas grew.
    const Glyph first = font->GetGlyph(U'A');
    const auto before = font->Atlas();
    EXPECT_EQ(font->Atlas(), before) << "no new glyph, no new snapshot";
    // A copy of the pixels is needed because comparing the snapshot with itself later would show
    // no change.
    const auto beforePixels = before->rgba;
    const long ink = Ink(*before, first);
    EXPECT_GT(ink, 0);

    for (char32_t c = U'a'; c <= U'z'; ++c) font->GetGlyph(c);
    // Starts at B because A is already in the atlas: 26 + 25 new glyphs and the first one make 52.
    for (char32_t c = U'B'; c <= U'Z'; ++c) font->GetGlyph(c);
    const auto after = font->Atlas();
    EXPECT_NE(after->id, before->id);
    EXPECT_GT(after->width * after->height, before->width * before->height)
        << "52 glyphs of 160 px need more room";
    EXPECT_EQ(Ink(*after, first), ink) << "the first picture stayed where it was";
    EXPECT_EQ(before->rgba, beforePixels) << "a snapshot a draw list holds never changes";

    // No two pictures overlap.
    for (char32_t a = U'a'; a <= U'z'; ++a) {
        // Starting after a takes each pair once and never compares a glyph with itself, which
        // would count as an overlap.
        for (char32_t b = a + 1; b <= U'z'; ++b) {
            const Glyph& p = font->GetGlyph(a);
            const Glyph& q = font->GetGlyph(b);
            // Two boxes are apart when one ends at or before the start of the other on either
            // axis. The <= allows shared edges: a picture 10 wide at x = 0 may have a neighbour at
            // x = 10.
            const bool apart =
                p.atlasX + (p.maxX - p.minX) <= q.atlasX || q.atlasX + (q.maxX - q.minX) <= p.atlasX ||
                p.atlasY + (p.maxY - p.minY) <= q.atlasY || q.atlasY + (q.maxY - q.minY) <= p.atlasY;
            EXPECT_TRUE(apart) << static_cast<char>(a) << " and " << static_cast<char>(b);
        }
    }
}

}  // namespace
}  // namespace platform

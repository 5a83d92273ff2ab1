// A stretched picture drawn straight into the software renderer's pixels looks as SDL's own linear copy
// draws it, and a clipped draw gives the same pixels as a whole one inside the clip (the partial redraw
// cuts it).
#include "platform/sdl_stretched_picture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "software_canvas.h"

namespace {

using platform::CanStretchFrom;
using platform::DrawStretchedPicture;
using platform::RectCopy;
using platform::testing::kSoftwareCanvasSize;
using platform::testing::SoftwareCanvas;
using platform::testing::SoftwareCanvasPicture;

// The same 32 by 24 size as the textures created by hand below. As a `from` rectangle it takes in
// all the texels, so a 64 by 48 `to` is a stretch of exactly two.
constexpr SDL_Rect kWhole{0, 0, 32, 24};
// Multiplying by 255/255 changes nothing, so this colour means no tint and no fade.
constexpr SDL_Color kPlain{255, 255, 255, 255};

// One case, shared by the comparison with SDL and the clipping test. `what` becomes the test's
// name as well as the failure text, so two entries must still differ once their punctuation and
// spaces are turned into underscores.
struct Stretch {
    const char* what;
    // RGB888 has no alpha channel, so such a picture can fade only through `copy.color.a`;
    // ARGB8888 also brings an alpha for each texel.
    Uint32 format;
    RectCopy copy;
};

// SDL counts the starts of a subsystem, so each SetUp needs its TearDown. A test's canvases are
// locals of its body and are gone before TearDown shuts video down.
class StretchedPictureTest : public testing::TestWithParam<Stretch> {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Draws one case twice over the same background, once with DrawStretchedPicture and once through
// SDL's renderer, then counts how far the two canvases differ.
TEST_P(StretchedPictureTest, LooksAsSdlDrawsIt) {
    const RectCopy& copy = GetParam().copy;
    SoftwareCanvas ours, sdl;
    for (SoftwareCanvas* canvas : {&ours, &sdl}) canvas->Clear(30, 60, 90);
    SDL_Texture* oursTexture = SoftwareCanvasPicture(ours.renderer.get(), GetParam().format);
    ASSERT_TRUE(DrawStretchedPicture(copy, oursTexture, ours.surface.get(),
                                     {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));

    // SDL's own copy, as the renderer made it before: linear, tinted, a faded opaque picture blended.
    SDL_Texture* sdlTexture = SoftwareCanvasPicture(sdl.renderer.get(), GetParam().format);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(sdlTexture, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(sdlTexture, copy.color.a);
    // Without blending, SDL would write an RGB888 picture over the background and the alpha mod
    // would not show. With it, an alpha of 120 gives about 47% picture and 53% background.
    if (copy.color.a < 255) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(sdl.renderer.get(), sdlTexture, &copy.from, &copy.to, 0, nullptr, copy.flip);
    // The renderer may only queue the copy; the flush carries it out, so that the surface holds
    // the pixels before they are compared.
    SDL_RenderFlush(sdl.renderer.get());

    // The same texels filtered and blended alike (each channel within 3), but for a few where the two
    // round the picture's edge or a weight differently.
    const auto [covered, differing, far] = platform::testing::LikenessOf(ours, sdl, 3);
    // Keeps the limits below meaningful, as they are fractions of this count in whole numbers.
    // Were all 17 × 13 = 221 pixels of the smallest case covered, 221 / 10 = 22 would let 21
    // differ and 221 / 50 = 4 would let 3 be far off.
    ASSERT_GT(covered, 100);
    EXPECT_LT(differing, covered / 10) << "of " << covered;
    EXPECT_LT(far, covered / 50) << "of " << covered;
}

// At whole pixels, where SDL places them alike (it drops a placement's fraction).
const Stretch kStretches[] = {
    {"a background at twice its texels",
     SDL_PIXELFORMAT_RGB888,
     {kWhole, {20, 30, 64, 48}, SDL_FLIP_NONE, kPlain}},
    {"a faded background",
     SDL_PIXELFORMAT_RGB888,
     {kWhole, {20, 30, 64, 48}, SDL_FLIP_NONE, {255, 255, 255, 120}}},
    {"a panel a little larger", SDL_PIXELFORMAT_ARGB8888, {kWhole, {50, 61, 38, 29}, SDL_FLIP_NONE, kPlain}},
    {"a tinted, faded, mirrored picture",
     SDL_PIXELFORMAT_ARGB8888,
     {kWhole, {10, 12, 130, 98}, SDL_FLIP_HORIZONTAL, {255, 200, 120, 160}}},
    {"a part, shrunk and upside down",
     SDL_PIXELFORMAT_ARGB8888,
     {{4, 3, 24, 18}, {70, 80, 17, 13}, SDL_FLIP_VERTICAL, kPlain}},
    {"wider only", SDL_PIXELFORMAT_ARGB8888, {kWhole, {33, 40, 101, 24}, SDL_FLIP_NONE, kPlain}},
};

INSTANTIATE_TEST_SUITE_P(Stretches, StretchedPictureTest, testing::ValuesIn(kStretches),
                         [](const testing::TestParamInfo<Stretch>& param) {
                             std::string name = param.param.what;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name: "wider only" becomes "wider_only". The cast is
                             // needed because isalnum is undefined for negative char values.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST(StretchedPicture, AClippedDrawGivesTheWholeDrawsPixels) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // Starts from the cases compared with SDL and adds placements at fractions of a pixel, which
    // can be checked here because both draws are our own.
    std::vector<Stretch> stretches(std::begin(kStretches), std::end(kStretches));
    stretches.push_back({"between pixels",
                         SDL_PIXELFORMAT_ARGB8888,
                         {kWhole, {50.4f, 61.7f, 38.4f, 28.8f}, SDL_FLIP_NONE, kPlain}});
    // Starts left of the canvas, at x = -3.5, so the whole draw is itself cut by the canvas edge.
    stretches.push_back({"a background between pixels",
                         SDL_PIXELFORMAT_RGB888,
                         {kWhole, {-3.5f, 7.25f, 180.5f, 141.3f}, SDL_FLIP_NONE, kPlain}});
    for (const Stretch& stretch : stretches) {
        SoftwareCanvas whole, cut;
        SDL_Texture* wholeTexture = SoftwareCanvasPicture(whole.renderer.get(), stretch.format);
        SDL_Texture* cutTexture = SoftwareCanvasPicture(cut.renderer.get(), stretch.format);
        // A block, a single row and a narrow column. Some miss the picture: one placed at {20, 30,
        // 64, 48} ends above row 78, so the clip at row 99 must draw nothing and still return
        // true. The block shares only column 83 with it, its last one.
        for (const SDL_Rect clip : {SDL_Rect{83, 71, 37, 53}, SDL_Rect{0, 99, kSoftwareCanvasSize, 1},
                                    SDL_Rect{121, 0, 3, kSoftwareCanvasSize}}) {
            // Both canvases start afresh for each clip; otherwise a faded picture would blend over
            // its earlier self and pixels from the last clip would remain.
            whole.Clear(30, 60, 90);
            cut.Clear(30, 60, 90);
            ASSERT_TRUE(DrawStretchedPicture(stretch.copy, wholeTexture, whole.surface.get(),
                                             {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
            ASSERT_TRUE(DrawStretchedPicture(stretch.copy, cutTexture, cut.surface.get(), clip));
            for (int y = 0; y < kSoftwareCanvasSize; ++y) {
                for (int x = 0; x < kSoftwareCanvasSize; ++x) {
                    const bool inside =
                        x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                    // 0x1E3C5A is the cleared background, 30, 60, 90 in hex, so this also catches
                    // a write outside the clip.
                    ASSERT_EQ(cut.At(x, y), inside ? whole.At(x, y) : 0x1E3C5Au)
                        << stretch.what << " at " << x << ", " << y;
                }
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Each refusal must return false and leave the canvas untouched, which the loop at the end checks.
TEST(StretchedPicture, OnlyAStreamingPictureOfTheScreensKindIsDrawn) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    {
        // The inner block frees the canvas, its textures and the narrow surface before video is
        // shut down.
        SoftwareCanvas canvas;
        canvas.Clear(30, 60, 90);
        const RectCopy copy{kWhole, {20, 30, 64, 48}, SDL_FLIP_NONE, kPlain};
        SDL_Texture* still = SDL_CreateTexture(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, 32, 24);
        // Also 32 bits a texel and streaming, but with red and blue in each other's place, so only
        // the format can rule it out.
        SDL_Texture* otherOrder = SDL_CreateTexture(canvas.renderer.get(), SDL_PIXELFORMAT_ABGR8888,
                                                    SDL_TEXTUREACCESS_STREAMING, 32, 24);
        EXPECT_TRUE(CanStretchFrom(SoftwareCanvasPicture(canvas.renderer.get())));
        EXPECT_FALSE(CanStretchFrom(still));  // its texels cannot be read
        EXPECT_FALSE(CanStretchFrom(otherOrder));
        EXPECT_FALSE(CanStretchFrom(nullptr));
        EXPECT_FALSE(DrawStretchedPicture(copy, still, canvas.surface.get(),
                                          {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
        EXPECT_FALSE(DrawStretchedPicture(copy, otherOrder, canvas.surface.get(),
                                          {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
        RectCopy beyond = copy;
        // Columns 8 to 39 are asked for, but the picture ends at column 31.
        beyond.from = {8, 0, 32, 24};  // texels past the picture's edge
        EXPECT_FALSE(DrawStretchedPicture(beyond, SoftwareCanvasPicture(canvas.renderer.get()),
                                          canvas.surface.get(),
                                          {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
        // Here the picture is fine and the target is not: its pixels are 16 bits wide instead of
        // 32.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> narrow{
            SDL_CreateRGBSurfaceWithFormat(0, kSoftwareCanvasSize, kSoftwareCanvasSize, 16,
                                           SDL_PIXELFORMAT_RGB565),
            SDL_FreeSurface};
        EXPECT_FALSE(DrawStretchedPicture(copy, SoftwareCanvasPicture(canvas.renderer.get()), narrow.get(),
                                          {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
        for (int y = 0; y < kSoftwareCanvasSize; ++y) {
            for (int x = 0; x < kSoftwareCanvasSize; ++x)
                ASSERT_EQ(canvas.At(x, y), 0x1E3C5Au) << x << ", " << y;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

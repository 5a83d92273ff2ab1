// A turned picture drawn straight into the software renderer's pixels looks as SDL's own triangles draw it,
// and a clipped draw gives the same pixels as a whole one inside the clip (the partial redraw cuts it).
#include "platform/sdl_turned_picture.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <SDL.h>

#include "software_canvas.h"

namespace {

using platform::AsTurnedPicture;
using platform::DrawTurnedPicture;

using platform::testing::kSoftwareCanvasSize;
using platform::testing::SoftwareCanvas;
using platform::testing::SoftwareCanvasPicture;

// The picture's quad turned by `degrees` about (100, 100), `scale` screen pixels a texel.
std::vector<SDL_Vertex> Quad(float degrees, float scale, SDL_Color color) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float hw = 16 * scale, hh = 12 * scale;
    const float xs[] = {-hw, hw, hw, -hw}, ys[] = {-hh, -hh, hh, hh}, us[] = {0, 1, 1, 0},
                vs[] = {0, 0, 1, 1};
    std::vector<SDL_Vertex> quad;
    for (int k = 0; k < 4; ++k)
        quad.push_back({{100 + xs[k] * c - ys[k] * s, 100 + xs[k] * s + ys[k] * c}, color, {us[k], vs[k]}});
    return quad;
}

constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};

struct Turn {
    float degrees, scale;
    SDL_Color color;
};

class TurnedPictureTest : public testing::TestWithParam<Turn> {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_P(TurnedPictureTest, LooksAsSdlTrianglesDrawIt) {
    SoftwareCanvas ours, sdl;
    for (SoftwareCanvas* canvas : {&ours, &sdl}) canvas->Clear(30, 60, 90);
    const std::vector<SDL_Vertex> quad = Quad(GetParam().degrees, GetParam().scale, GetParam().color);
    SDL_Texture* oursTexture = SoftwareCanvasPicture(ours.renderer.get());
    const auto picture = AsTurnedPicture(oursTexture, quad.data(), 4, kTriangles);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(DrawTurnedPicture(*picture, oursTexture, ours.surface.get(),
                                  {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
    SDL_Texture* sdlTexture = SoftwareCanvasPicture(sdl.renderer.get());
    SDL_RenderGeometry(sdl.renderer.get(), sdlTexture, quad.data(), 4, kTriangles, 6);
    SDL_RenderFlush(sdl.renderer.get());

    // Inside, the same texels blended the same way (each channel within 2), but for a few where the two
    // round a texel's edge differently; far apart only at a few edge pixels, where they round coverage.
    const auto [covered, differing, far] = platform::testing::LikenessOf(ours, sdl, 2);
    ASSERT_GT(covered, 100);
    EXPECT_LT(differing, covered / 8) << "of " << covered;
    EXPECT_LT(far, covered / 40) << "of " << covered;
}

TEST_P(TurnedPictureTest, AClippedDrawGivesTheWholeDrawsPixels) {
    SoftwareCanvas whole, cut;
    const std::vector<SDL_Vertex> quad = Quad(GetParam().degrees, GetParam().scale, GetParam().color);
    SDL_Texture* wholeTexture = SoftwareCanvasPicture(whole.renderer.get());
    SDL_Texture* cutTexture = SoftwareCanvasPicture(cut.renderer.get());
    const SDL_Rect clip{83, 71, 37, 53};
    ASSERT_TRUE(DrawTurnedPicture(*AsTurnedPicture(wholeTexture, quad.data(), 4, kTriangles), wholeTexture,
                                  whole.surface.get(), {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
    ASSERT_TRUE(DrawTurnedPicture(*AsTurnedPicture(cutTexture, quad.data(), 4, kTriangles), cutTexture,
                                  cut.surface.get(), clip));
    for (int y = 0; y < kSoftwareCanvasSize; ++y) {
        for (int x = 0; x < kSoftwareCanvasSize; ++x) {
            const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            ASSERT_EQ(cut.At(x, y), inside ? whole.At(x, y) : 0u) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedPictureTest,
                         testing::Values(Turn{7, 3, {255, 255, 255, 255}},       // a swaying balloon
                                         Turn{-33, 2.4f, {255, 255, 255, 255}},  // shrunk, the other way
                                         Turn{120, 4, {255, 200, 120, 160}},     // tinted, faded, far round
                                         Turn{0.5f, 5.5f, {255, 255, 255, 255}}));

TEST(TurnedPicture, OnlyOneTurnedRectangleOfAStreamingPictureIsTaken) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    {
        SoftwareCanvas canvas;
        SDL_Texture* streaming = SoftwareCanvasPicture(canvas.renderer.get());
        SDL_Texture* still = SDL_CreateTexture(canvas.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, 32, 24);
        std::vector<SDL_Vertex> quad = Quad(20, 3, {255, 255, 255, 255});
        EXPECT_TRUE(AsTurnedPicture(streaming, quad.data(), 4, kTriangles));
        EXPECT_FALSE(AsTurnedPicture(still, quad.data(), 4, kTriangles));  // its texels cannot be read
        std::vector<SDL_Vertex> twoColours = quad;
        twoColours[2].color = {255, 0, 0, 255};
        EXPECT_FALSE(AsTurnedPicture(streaming, twoColours.data(), 4, kTriangles));
        std::vector<SDL_Vertex> bent = quad;
        bent[2].position.x += 9;  // no longer a parallelogram
        EXPECT_FALSE(AsTurnedPicture(streaming, bent.data(), 4, kTriangles));
        const int fan[] = {0, 1, 2, 2, 3, 0};  // not the two triangles of one quad
        EXPECT_FALSE(AsTurnedPicture(streaming, quad.data(), 4, fan));
        const int outside[] = {0, 1, 2, 0, 2, 7};
        EXPECT_FALSE(AsTurnedPicture(streaming, quad.data(), 4, outside));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

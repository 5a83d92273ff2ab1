// A translucent fill blended straight into the software renderer's pixels looks as SDL's own blended fill
// (each channel within 2: the two round the blend differently), stays inside its clip, and leaves a target
// of another kind alone.
#include "platform/sdl_translucent_fill.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include <SDL.h>

#include "software_canvas.h"

namespace {

using platform::FillTranslucent;
using platform::testing::kSoftwareCanvasSize;
using platform::testing::SoftwareCanvas;

// SDL counts the starts of a subsystem, so SetUp and TearDown must stay paired. A failed start is
// a fatal failure in SetUp, and gtest then skips the test's body.
class TranslucentFill : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(TranslucentFill, LooksAsSdlsBlendedFillInsideItsClip) {
    // A faint, a middling and a nearly solid alpha. Black at 102 covers 102 / 255 = 0.4 of the
    // ground, so a channel of 200 comes out near 120.
    for (const SDL_Color color :
         {SDL_Color{0, 0, 0, 102}, SDL_Color{255, 220, 40, 128}, SDL_Color{10, 200, 90, 250}}) {
        SoftwareCanvas ours, sdl;
        for (SoftwareCanvas* canvas : {&ours, &sdl}) {
            // A ground of many colours, so the blend meets every kind of pixel.
            for (int y = 0; y < kSoftwareCanvasSize; ++y) {
                for (int x = 0; x < kSoftwareCanvasSize; ++x) {
                    // The pitch is in bytes, so it is divided by 4 to step in Uint32 pixels. At x
                    // = 100, y = 50 the ground is red 127, green 63, blue 150.
                    static_cast<Uint32*>(canvas->surface->pixels)[y * canvas->surface->pitch / 4 + x] =
                        static_cast<Uint32>(x * 255 / kSoftwareCanvasSize) << 16 |
                        static_cast<Uint32>(y * 255 / kSoftwareCanvasSize) << 8 |
                        static_cast<Uint32>((x + y) % 256);
                }
            }
        }
        // The rectangle spans x 20 to 170 but the clip ends at 120, so columns 120 to 169 must
        // keep their ground. In y the clip cuts nothing off.
        const SDL_FRect rect{20, 30, 150, 120};
        const SDL_Rect clip{0, 0, 120, kSoftwareCanvasSize};
        ASSERT_TRUE(FillTranslucent(rect, color, ours.surface.get(), clip));
        SDL_RenderSetClipRect(sdl.renderer.get(), &clip);
        SDL_SetRenderDrawBlendMode(sdl.renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl.renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(sdl.renderer.get(), &rect);
        // SDL queues draw commands; without the flush the surface could still hold the bare ground
        // when it is read below.
        SDL_RenderFlush(sdl.renderer.get());
        // The whole canvas is compared, not just the rectangle, so a pixel written outside the
        // clip shows up as a difference from SDL's result.
        for (int y = 0; y < kSoftwareCanvasSize; ++y) {
            for (int x = 0; x < kSoftwareCanvasSize; ++x) {
                const Uint32 a = ours.At(x, y), b = sdl.At(x, y);
                for (int shift : {0, 8, 16}) {
                    ASSERT_LE(std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)),
                              2)
                        << x << ", " << y << " in " << static_cast<int>(color.a);
                }
            }
        }
    }
}

TEST_F(TranslucentFill, ATargetOfAnotherKindIsLeftAlone) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> narrow{
        SDL_CreateRGBSurfaceWithFormat(0, kSoftwareCanvasSize, kSoftwareCanvasSize, 16,
                                       SDL_PIXELFORMAT_RGB565),
        SDL_FreeSurface};
    // The surface is valid but has 16-bit pixels, and the refusal is reported by the return value.
    // A null target, next, gets the same answer.
    EXPECT_FALSE(FillTranslucent({0, 0, 50, 50}, {0, 0, 0, 100}, narrow.get(),
                                 {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
    EXPECT_FALSE(FillTranslucent({0, 0, 50, 50}, {0, 0, 0, 100}, nullptr,
                                 {0, 0, kSoftwareCanvasSize, kSoftwareCanvasSize}));
    const auto* pixels = static_cast<const Uint16*>(narrow->pixels);
    // The pitch counts bytes and a pixel takes two, hence the division by 2; the range runs over
    // the full rows, with whatever padding they have.
    EXPECT_TRUE(std::all_of(pixels, pixels + kSoftwareCanvasSize * narrow->pitch / 2,
                            [](Uint16 p) { return p == 0; }));
}

}  // namespace

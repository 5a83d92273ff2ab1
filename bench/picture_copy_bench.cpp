// The software renderer's picture copies, per screen pixel: a soft background baked at half the screen's
// density stretched over a 1920 × 1080 screen, a panel drawn 1.2 × its texels, and a balloon turned a
// little; ours beside SDL's own copies of the same (its linear copy, its triangles).
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/sdl_stretched_picture.h"
#include "platform/sdl_turned_picture.h"

namespace {

using platform::RectCopy;

// The software renderer draws into a plain 1920 × 1080 surface in memory, so no window is opened.
// Our copies write to the surface directly, SDL's go through the renderer, and both end in the
// same pixels.
struct Screen {
    Screen() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
    ~Screen() {
        // A destructor's body runs before its members are destroyed, so both are released by hand
        // here, ahead of SDL_QuitSubSystem. The renderer goes first because it draws into the
        // surface; the textures made from it go with it, which is why the benchmarks never destroy
        // theirs.
        renderer.reset();
        surface.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    // Must stay declared after the surface: members are initialised in declaration order, and this
    // initialiser reads surface.get().
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
};

// A streaming picture of soft colours; with `alpha`, a round shape on a transparent ground.
SDL_Texture* Picture(SDL_Renderer* renderer, int w, int h, bool alpha) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                          SDL_TEXTUREACCESS_STREAMING, w, h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distances from the centre, scaled so that the edges lie at 1: with w = 300, x = 0
            // gives -1 and x = 150 gives 0. The shape is therefore an ellipse when w and h differ.
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            const Uint32 a = !alpha || dx * dx + dy * dy < 1 ? 0xFF : 0;
            // Red grows to the right and green downwards: in the middle of a 960 × 540 picture
            // both are 127, as 480 * 255 / 960 truncates, giving 0xFF7F7F80. Clear pixels keep
            // their colour and lose just their alpha.
            pixels[static_cast<std::size_t>(y) * w + x] = a << 24 | static_cast<Uint32>(x * 255 / w) << 16 |
                                                          static_cast<Uint32>(y * 255 / h) << 8 | 0x80;
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const RectCopy kBackground{{0, 0, 960, 540}, {0, 0, 1920, 1080}, SDL_FLIP_NONE, {255, 255, 255, 255}};
const RectCopy kScreen{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, SDL_FLIP_NONE, {255, 255, 255, 255}};
// The panel ends at 300 + 960 = 1260 across and 100 + 720 = 820 down, inside the screen, so none
// of the pixels that Report counts are cut off.
const RectCopy kPanel{{0, 0, 800, 600}, {300, 100, 960, 720}, SDL_FLIP_NONE, {255, 255, 255, 255}};

// The flags multiply the pixels by the iterations, divide by the elapsed time and invert the
// result, which gives seconds per pixel. A background copy of 1920 * 1080 = 2,073,600 pixels that
// takes 2.07 ms comes out at about 1e-9, one nanosecond.
void Report(benchmark::State& state, const RectCopy& copy) {
    state.counters["ns/pixel"] = benchmark::Counter(
        copy.to.w * copy.to.h, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The w and h given must cover the source rectangle of `copy`, since the picture is made at that
// size.
void BM_OurStretch(benchmark::State& state, const RectCopy& copy, int w, int h, bool alpha) {
    Screen screen;
    SDL_Texture* texture = Picture(screen.renderer.get(), w, h, alpha);
    for (auto _ : state) {
        platform::DrawStretchedPicture(copy, texture, screen.surface.get(), {0, 0, 1920, 1080});
    }
    Report(state, copy);
}

void BM_SdlStretch(benchmark::State& state, const RectCopy& copy, int w, int h, bool alpha) {
    Screen screen;
    SDL_Texture* texture = Picture(screen.renderer.get(), w, h, alpha);
    for (auto _ : state) {
        SDL_RenderCopyF(screen.renderer.get(), texture, &copy.from, &copy.to);
        // SDL may queue draw calls, so the flush makes sure the pixels are drawn inside the timed
        // iteration.
        SDL_RenderFlush(screen.renderer.get());
    }
    Report(state, copy);
}

BENCHMARK_CAPTURE(BM_OurStretch, background, kBackground, 960, 540, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlStretch, background, kBackground, 960, 540, false)->Unit(benchmark::kMillisecond);
// The floor: SDL copying a screen-sized opaque picture texel for texel, row by row.
BENCHMARK_CAPTURE(BM_SdlStretch, unstretched_screen, kScreen, 1920, 1080, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OurStretch, panel, kPanel, 800, 600, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlStretch, panel, kPanel, 800, 600, true)->Unit(benchmark::kMillisecond);

// A balloon 300 × 390 texels turned 7° at its own size, as two triangles.
std::vector<SDL_Vertex> TurnedBalloon() {
    const float c = std::cos(7 * 3.14159265f / 180), s = std::sin(7 * 3.14159265f / 180);
    const float xs[] = {-150, 150, 150, -150}, ys[] = {-195, -195, 195, 195}, us[] = {0, 1, 1, 0},
                vs[] = {0, 0, 1, 1};
    std::vector<SDL_Vertex> quad;
    for (int k = 0; k < 4; ++k) {
        // Turns the corner about the origin, then moves it to the screen's centre: (-150, -195)
        // lands near (834.9, 328.2). With y pointing down, a positive angle turns clockwise.
        quad.push_back({{960 + xs[k] * c - ys[k] * s, 540 + xs[k] * s + ys[k] * c},
                        {255, 255, 255, 255},
                        {us[k], vs[k]}});
    }
    return quad;
}
constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};

void BM_OurTurned(benchmark::State& state) {
    Screen screen;
    SDL_Texture* texture = Picture(screen.renderer.get(), 300, 390, true);
    const std::vector<SDL_Vertex> quad = TurnedBalloon();
    // Converted once, before the timed loop, so the figure covers the drawing alone.
    const auto picture = platform::AsTurnedPicture(texture, quad.data(), 4, kTriangles);
    for (auto _ : state)
        platform::DrawTurnedPicture(*picture, texture, screen.surface.get(), {0, 0, 1920, 1080});
    // Turning keeps the area, so the quad still covers 300 * 390 = 117,000 pixels. Its clear
    // corners are counted too, although the ellipse fills only about 79 % of it.
    state.counters["ns/pixel"] = benchmark::Counter(
        300 * 390, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OurTurned)->Unit(benchmark::kMicrosecond);

void BM_SdlTurned(benchmark::State& state) {
    Screen screen;
    SDL_Texture* texture = Picture(screen.renderer.get(), 300, 390, true);
    const std::vector<SDL_Vertex> quad = TurnedBalloon();
    for (auto _ : state) {
        SDL_RenderGeometry(screen.renderer.get(), texture, quad.data(), 4, kTriangles, 6);
        SDL_RenderFlush(screen.renderer.get());
    }
    state.counters["ns/pixel"] = benchmark::Counter(
        300 * 390, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SdlTurned)->Unit(benchmark::kMicrosecond);

}  // namespace

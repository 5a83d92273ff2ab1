// A software renderer drawing into a surface of the window's kind, and a small picture to draw: the
// fixtures of the tests of our own picture copies.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>

namespace platform::testing {

constexpr int kSoftwareCanvasSize = 200;

struct SoftwareCanvas {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kSoftwareCanvasSize, kSoftwareCanvasSize, 32,
                                       SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }
    void Clear(Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(renderer.get(), r, g, b, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderFlush(renderer.get());
    }
};

// How alike two canvases cleared to 30, 60, 90 came out: the pixels either drew on, those where some
// channel differs by more than `near`, and those far apart (more than 96).
struct Likeness {
    int covered = 0, differing = 0, far = 0;
};
inline Likeness LikenessOf(const SoftwareCanvas& ours, const SoftwareCanvas& theirs, int near) {
    Likeness likeness;
    for (int y = 0; y < kSoftwareCanvasSize; ++y) {
        for (int x = 0; x < kSoftwareCanvasSize; ++x) {
            const Uint32 a = ours.At(x, y), b = theirs.At(x, y);
            if (a != 0x1E3C5A || b != 0x1E3C5A) ++likeness.covered;
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                 static_cast<int>((b >> shift) & 0xFF)));
            }
            likeness.differing += worst > near;
            likeness.far += worst > 96;
        }
    }
    return likeness;
}

// A 32 × 24 streaming picture, a smooth blend of colours. In ARGB8888 it has a transparent border and
// blends; in RGB888 (an opaque background's kind) it has none and is copied unblended.
inline SDL_Texture* SoftwareCanvasPicture(SDL_Renderer* renderer, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, 32, 24);
    const bool opaque = format == SDL_PIXELFORMAT_RGB888;
    std::vector<Uint32> pixels(32 * 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool border = !opaque && (x < 2 || y < 2 || x >= 30 || y >= 22);
            pixels[static_cast<std::size_t>(y * 32 + x)] =
                border ? 0 : 0xFF000080 | static_cast<Uint32>(x * 8) << 16 | static_cast<Uint32>(y * 10) << 8;
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 32 * 4);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace platform::testing

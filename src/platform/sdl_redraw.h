// The software renderer's plan for one frame (SdlBackend::PlanRedraw) and the composed layers under a
// steady motion; only the SDL backend's own sources include this.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <SDL.h>

#include "draw_list.h"
#include "sdl_backend.h"

namespace platform {

// True if a picture `texels` wide drawn `drawnPixels` wide is copied texel for texel (the software
// renderer draws it at its own size).
bool IsTexelForTexel(float drawnPixels, int texels);

struct SdlBackend::RedrawPlan {
    bool partial = false;         // false: clear and draw everything
    std::vector<SDL_Rect> areas;  // what a partial redraw draws; the rest of the screen keeps the last frame
    std::size_t from = 0;         // the first command drawn in them
    bool overUnderLayer = false;  // the areas start from the under-layer's pixels, not the clear colour
    std::optional<SDL_Rect>
        keepUnder;  // a whole redraw that keeps commands [0, from) here as the under-layer
};

struct SdlBackend::UnderLayer {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};                    // where on the screen it lies
    std::vector<DrawCommand> commands;  // the list's first commands, composed in it
};

}  // namespace platform

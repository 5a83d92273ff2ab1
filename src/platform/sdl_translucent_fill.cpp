/*
 * Blends one colour over a rectangle of the target's pixels. The rectangle is first cut to the
 * target and the clip, then the colour's part of the blend is worked out once, and each row adds
 * it to the target's weighted pixels, two at a time with a single one left at an odd end.
 */
#include "sdl_translucent_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sdl_direct_pixels.h"
#include "sdl_pixel_lanes.h"

namespace platform {

bool FillTranslucent(const SDL_FRect& rect, SDL_Color color, SDL_Surface* target, const SDL_Rect& clip) {
    if (!IsScreenKind(target)) return false;
    SDL_Rect area{0, 0, target->w, target->h};
    SDL_IntersectRect(&area, &clip, &area);
    // A pixel belongs if its centre does: a left edge at 10.5 starts at pixel 10, one at 10.6 at
    // 11. The right edge rounds alike but is exclusive, so abutting fills share no pixel.
    const int x0 = std::max(area.x, static_cast<int>(std::ceil(rect.x - 0.5f)));
    const int x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(rect.x + rect.w - 0.5f)));
    const int y0 = std::max(area.y, static_cast<int>(std::ceil(rect.y - 0.5f)));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(rect.y + rect.h - 0.5f)));
    if (x0 >= x1 || y0 >= y1 || color.a == 0) return true;
    const DirectPixels pixels(nullptr, target);
    if (!pixels) return false;
    // The colour's share is the same at every pixel: only the target's is weighed per pixel.
    const lanes::U16x8 colour{color.b, color.g, color.r, color.a, color.b, color.g, color.r, color.a};
    const lanes::U16x8 source =
        lanes::WithAlphaOf(lanes::Mul255(colour, lanes::Splat(color.a)), lanes::Splat(0));
    // Weight 255 in the alpha lane, with 0 in the source's, leaves the target's alpha as it was.
    const lanes::U16x8 keep =
        lanes::WithAlphaOf(lanes::Splat(static_cast<std::uint16_t>(255 - color.a)), lanes::Splat(255));
    for (int y = y0; y < y1; ++y) {
        auto* out = pixels.Row(y) + static_cast<std::ptrdiff_t>(x0) * 4;
        int x = x0;
        for (; x + 2 <= x1; x += 2, out += 8)
            lanes::StoreTwo(source + lanes::Mul255(lanes::LoadTwo(out), keep), out);
        if (x < x1) lanes::StoreOne(source + lanes::Mul255(lanes::LoadOne(out), keep), out);
    }
    return true;
}

}  // namespace platform

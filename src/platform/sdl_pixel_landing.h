// How the pixels of the software renderer's own picture copies (sdl_stretched_picture.h,
// sdl_turned_picture.h) land on the target.
#pragma once

#include <cstdint>

#include <SDL.h>

#include "sdl_pixel_lanes.h"

namespace platform {

// How our copies' pixels land, two (or four, or one) at a time: tinted by the copy's colour, then blended
// over the target where they are partly transparent, copied where they cover it (the target's pixels are
// not read then), left out where they are not there at all.
struct Landing {
    lanes::U16x8 tint;
    bool tinted, opaque, copied;

    Landing(SDL_Color c, bool opaquePicture)
        : tint{c.b, c.g, c.r, c.a, c.b, c.g, c.r, c.a},
          tinted(c.r != 255 || c.g != 255 || c.b != 255 || (!opaquePicture && c.a != 255)),
          opaque(opaquePicture),
          copied(opaquePicture && c.a == 255) {}

    void Two(lanes::U16x8 pixels, std::uint8_t* out) const {
        pixels = Tinted(pixels);
        if (!copied) {
            // Most of a picture is either wholly there or not there at all: only its edges blend.
            const unsigned first = pixels[3], second = pixels[7];
            if ((first | second) == 0) return;
            if ((first & second) != 255) pixels = lanes::Over(pixels, lanes::LoadTwo(out));
        }
        lanes::StoreTwo(pixels, out);
    }
    void Four(lanes::U16x8 first, lanes::U16x8 second, std::uint8_t* out) const {
        if (copied && !tinted) {
            lanes::StoreFour(first, second, out);
        } else {
            Two(first, out);
            Two(second, out + 8);
        }
    }
    void One(lanes::U16x8 pixels, std::uint8_t* out) const {
        pixels = Tinted(pixels);
        if (!copied) {
            if (pixels[3] == 0) return;
            if (pixels[3] != 255) pixels = lanes::Over(pixels, lanes::LoadOne(out));
        }
        lanes::StoreOne(pixels, out);
    }

private:
    lanes::U16x8 Tinted(lanes::U16x8 pixels) const {
        if (tinted) pixels = lanes::Mul255(pixels, tint);
        if (opaque && !copied)
            pixels = lanes::WithAlphaOf(pixels, tint);  // an opaque picture fades by its tint
        return pixels;
    }
};

}  // namespace platform

// The software renderer's translucent fills: the dimming behind a panel covers the whole screen, and SDL
// blends a filled rectangle one pixel at a time; it is blended here two pixels at a time, straight into
// the target's pixels.
#pragma once

#include <SDL.h>

namespace platform {

// Blends `color` (straight alpha) over the pixels of `target` (32-bit XRGB or ARGB) whose centres lie in
// `rect`, inside `clip`; false, with nothing drawn, if the target's pixels are another kind.
bool FillTranslucent(const SDL_FRect& rect, SDL_Color color, SDL_Surface* target, const SDL_Rect& clip);

}  // namespace platform

// The software renderer's stretched pictures: an upright picture drawn at another size than its texels (a
// soft background baked at half the screen's density, a panel drawn larger than it was decoded). SDL
// stretches such a copy into a scratch picture and blends that in a second pass, and a clip changes how it
// samples; it is drawn here instead, straight into the target's pixels, each pixel from its own position,
// so a clipped draw gives the whole draw's pixels and the partial redraw may cut it.
#pragma once

#include <SDL.h>

namespace platform {

// An unturned rectangle of a picture: texels `from` drawn over `to`, maybe mirrored, tinted by `color`.
struct RectCopy {
    SDL_Rect from;
    SDL_FRect to;
    SDL_RendererFlip flip;
    SDL_Color color;
};

// Whether DrawStretchedPicture reads this texture: a streaming one of 32-bit pixels in the screen's
// channel order (ARGB8888, or XRGB8888 for an opaque picture, whose texels' alpha is taken as 255).
bool CanStretchFrom(SDL_Texture* texture);

// Draws `copy` into `target` (32-bit XRGB or ARGB pixels) inside `clip`: the pixels whose centres lie in
// `copy.to`, each filtered linearly from the four texels round its centre's place in `copy.from` (the
// edge texels repeat past the edge), tinted, and blended over the target unless the texture is opaque and
// unfaded. False, with nothing drawn, unless CanStretchFrom(texture) and the target is of that kind.
bool DrawStretchedPicture(const RectCopy& copy, SDL_Texture* texture, SDL_Surface* target,
                          const SDL_Rect& clip);

}  // namespace platform

// The software renderer's turned pictures: SDL fills a turned quad pixel by pixel through its generic
// triangle path (about 25 ns a pixel, the most a swaying balloon or the logo's turning rays cost); one
// whole turned rectangle of a picture is drawn here instead, straight into the target's pixels.
#pragma once

#include <optional>

#include <SDL.h>

namespace platform {

// Whether two vertex colours are the same (the backend and the turned pictures take one-colour quads only).
inline bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The two triangles at `tri` of `vertices` (a b c, a c d) as one turned rectangle of a picture: screen
// pixels to texels, and the texels it covers.
struct TurnedPicture {
    float ux, uy, vx, vy, u0, v0;    // texel (u, v) of a screen point (x, y): u = ux x + uy y + u0, and so v
    float uMin, uMax, vMin, vMax;    // the texels it shows
    float left, right, top, bottom;  // its screen bounds
    SDL_Color color;
};

// Nullopt unless the triangles make one parallelogram whose texture corners follow it, in one colour, from
// a streaming ARGB8888 texture: the caller draws them as triangles then.
std::optional<TurnedPicture> AsTurnedPicture(SDL_Texture* texture, const SDL_Vertex* vertices,
                                             int vertexCount, const int* tri);
// Draws it into `target` (32-bit XRGB or ARGB pixels) inside `clip`, sampling the texels nearest as SDL's
// triangles do, blended with its colour; false, with nothing drawn, if the target's pixels are another kind.
bool DrawTurnedPicture(const TurnedPicture& picture, SDL_Texture* texture, SDL_Surface* target,
                       const SDL_Rect& clip);

}  // namespace platform

// The one look of every sprite: palette, density, the white sticker border, soft shadows, solid
// pieces and the outlines they fit into.
#pragma once

#include <array>
#include <string>

#include "image.h"
#include "vocabulary/colors.h"

namespace bake {

// Pixels per world unit: twice the density of a 1080-line screen showing 10 units of height.
inline constexpr int kPpu = 216;
// Pixels for a length in world units.
int Px(double units);

// The seven GameColor colours of the vocabulary (BLUE 0 ... ORANGE 6) and their display colours.
using vocabulary::GameColor;
inline constexpr int kColorCount = vocabulary::kColorCount;
Color Display(GameColor color);
// The colour pictures of a colour are drawn in (the vocabulary's art colour).
Color ArtColor(GameColor color);
// The hue of a colour in degrees, 0..360.
float HueOf(Color color);
// `art` with its main colour turned to `hue` (degrees): the hue most of its saturated pixels share, and
// its shades, close up on `hue`; the other colours of the drawing (a leaf, the eyes) stay.
Image TurnedToHue(const Image& art, float hue);
// The enumerator name, e.g. "BLUE".
std::string ColorName(GameColor color);
GameColor ColorAt(int index);

// Neutral colours of the palette: outline slate, cream panels, ink for icons on white.
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kSlate{74, 86, 128, 255};
inline constexpr Color kInk{52, 48, 84, 255};
inline constexpr Color kCream{255, 249, 236, 255};

// Shadow of every sprite: blur radius and downward offset in pixels.
inline constexpr float kShadowBlur = 7.0f;
inline constexpr float kShadowOffset = 5.0f;
// Pixels WithShadow adds on each side for the standard shadow.
int ShadowPad();
// The standard soft shadow under a picture (canvas grows by ShadowPad() on each side).
Image Shadowed(const Image& img);

// `art` with a rounded white border `border` pixels wide, and the standard shadow.
Image Sticker(const Image& art, float border = 9.0f);

// Width of the white border of solid pieces, in pixels.
inline constexpr float kPieceBorder = 11.0f;
// A solid piece from a white mask: filled with `fill` (light at the top, a darker rim), a white
// border and the standard shadow. The mask's centre stays the picture's centre.
Image SolidPiece(const Image& mask, Color fill);
// Where that solid piece fits: a soft slate silhouette of the piece's footprint with a darker rim,
// on a canvas of exactly the solid piece's size and centre.
Image OutlineSlot(const Image& mask);

// Upscaled with Lanczos, then the silhouette edge made crisp again (for the emoji bitmaps).
Image UpscaleCrisp(const Image& src, int width, int height);
// An emoji-sized picture fitted into a square of `size` pixels, crisp.
Image FitCrisp(const Image& src, int size);

}  // namespace bake

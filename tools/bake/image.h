// A picture in memory (premultiplied float RGBA, sRGB values 0..1) and the pixel operations the recipes need.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace bake {

// One pixel, premultiplied: r, g, b never exceed a.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// An 8-bit colour as written in the recipes (not premultiplied).
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    Rgba Premultiplied(float alpha = 1.0f) const;
    // "#rrggbb" for SVG text.
    std::string Hex() const;
    // Mixed towards white (t > 0) or black (t < 0) by |t| (0..1).
    Color Lighter(float t) const;
};

// Rows run top to bottom; every pixel starts fully transparent, so nothing is ever uninitialised.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Transparent outside the picture.
    Rgba Get(int x, int y) const;

    std::vector<Rgba>& Pixels() { return pixels_; }
    const std::vector<Rgba>& Pixels() const { return pixels_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

// Draws `src` over `dst` with its top-left corner at (x, y), scaled in alpha by `opacity`.
void DrawOver(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// Draws `src` under what `dst` already shows (for shadows).
void DrawUnder(Image& dst, const Image& src, int x, int y);
// Resampled to the given size with a Lanczos-3 filter on premultiplied pixels.
Image Resize(const Image& src, int width, int height);
// Uniform scale so the picture fits inside width x height, keeping its aspect.
Image ResizeToFit(const Image& src, int width, int height);
// Mirror image left to right.
Image FlipHorizontal(const Image& src);
// Rotated by `degrees` (counter-clockwise) about its centre, on a canvas large enough to hold it.
Image Rotate(const Image& src, float degrees);
// A larger canvas with `src` centred and `pad` transparent pixels on every side.
Image Pad(const Image& src, int pad);
// The part of `src` inside the rectangle (clipped to the picture).
Image Crop(const Image& src, int x, int y, int width, int height);
// Alpha times a colour: a flat silhouette.
Image Silhouette(const Image& src, Color color, float opacity = 1.0f);
// Gaussian-like blur (three box passes) of every channel.
Image Blur(const Image& src, float radius);
// Every pixel's alpha times `opacity`.
void Fade(Image& img, float opacity);

// Signed distance in pixels to the edge of the shape where alpha >= 0.5: negative inside.
std::vector<float> SignedDistance(const Image& src);
// A picture of the shape grown by `grow` pixels (negative shrinks), filled with `color`.
Image Grown(const Image& src, float grow, Color color);

// A soft drop shadow under the picture; grows the canvas so nothing is clipped. The content stays
// centred: the canvas is padded equally on every side, so a centre pivot stays the centre.
Image WithShadow(const Image& src, float blur, float offsetY, float opacity = 0.28f);

// Smallest rectangle holding every pixel with alpha above `threshold`; {0,0,0,0} if none.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};
Box OpaqueBounds(const Image& src, float threshold = 1.0f / 512.0f);

// How hard SavePng works at a small file: what ships gets the smallest file the bake makes, pictures
// nobody ships (the checks' pictures, the contact sheet) are written fast.
enum class PngEffort { Smallest, Fast };
// Writes an 8-bit RGBA PNG, without the alpha channel when every pixel is opaque and with one grey channel
// for the three when every pixel is a shade of grey; transparent pixels are 0,0,0,0, or the one colour of a
// picture of one colour (no time stamp, no text chunks); false with a reason on failure. The same picture
// always gives the same bytes.
bool SavePng(const Image& img, const std::filesystem::path& file, std::string& error,
             PngEffort effort = PngEffort::Smallest);
// Reads any picture SDL_image reads; empty on failure.
Image LoadImage(const std::filesystem::path& file);
// Converts 8-bit straight RGBA rows (top to bottom) into an image.
Image FromRgba8(const std::uint8_t* data, int width, int height, int pitch);
// The pixels of an SDL surface in any format; frees the surface. Empty for a null surface.
Image FromSdlSurface(SDL_Surface* surface);

}  // namespace bake

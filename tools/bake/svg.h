// Vector recipes as SVG text, rasterised by SDL_image (nanosvg) into pictures.
#pragma once

#include <string>
#include <string_view>

#include "image.h"

namespace bake {

// Builds one SVG document in a view box of the given size (user units); the recipes place shapes
// in these units and the document is rasterised at any pixel size with the same aspect.
class Svg {
public:
    Svg(double width, double height);

    // Raw SVG elements, for paths and shapes a helper does not cover.
    Svg& Add(std::string_view element);
    // A vertical linear gradient from `top` to `bottom`, usable as fill="url(#id)".
    Svg& LinearGradient(std::string_view id, Color top, Color bottom, double x1 = 0, double y1 = 0,
                        double x2 = 0, double y2 = 1);
    // A radial gradient centred at (cx, cy) (fractions of the shape's box), inner to outer colour.
    Svg& RadialGradient(std::string_view id, Color inner, Color outer, double cx = 0.5, double cy = 0.5,
                        double r = 0.5, double innerOpacity = 1, double outerOpacity = 1);

    std::string Text() const;

private:
    double width_, height_;
    std::string defs_, body_;
};

// A number as SVG text: shortest round-trip form, no locale.
std::string Num(double v);

// Rasterises the document into a picture of the given pixel size; an empty picture on failure.
Image Rasterise(const Svg& svg, int width, int height);

}  // namespace bake

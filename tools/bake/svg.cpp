// SVG documents built as text and rasterised with SDL_image's SVG loader (nanosvg).
#include "svg.h"

#include <charconv>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

namespace bake {

// Rounds to three decimals first, so 1.0 / 3 becomes 0.333 and floating-point noise stays out of
// the text. Values within 1e-9 of zero give a plain 0 with no sign or exponent.
std::string Num(double v) {
    if (std::fabs(v) < 1e-9) return "0";
    char buf[32];
    // std::to_chars writes no terminating null, so the string has to end at res.ptr. The shortest
    // form of a double fits in the 32 bytes.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::round(v * 1000.0) / 1000.0);
    return std::string(buf, res.ptr);
}

namespace {

// The rounding in Num matters here: 0.55 * 100 is slightly above 55 in binary and still comes out
// as 55%.
std::string Percent(double fraction) {
    return Num(fraction * 100) + "%";
}

}  // namespace

Svg::Svg(double width, double height) : width_(width), height_(height) {}

// Elements are painted in the order they are added, so later ones cover earlier ones.
Svg& Svg::Add(std::string_view element) {
    body_ += element;
    body_ += '\n';
    return *this;
}

// Gradients collect in defs_, which Text() writes ahead of body_, so a shape may be added before
// its gradient. Ids must be unique within one document.
Svg& Svg::LinearGradient(std::string_view id, Color top, Color bottom, double x1, double y1, double x2,
                         double y2) {
    // nanosvg reads bounding-box fractions only as percentages.
    defs_ += "<linearGradient id=\"" + std::string(id) + "\" x1=\"" + Percent(x1) + "\" y1=\"" + Percent(y1) +
             "\" x2=\"" + Percent(x2) + "\" y2=\"" + Percent(y2) + "\">";
    defs_ += "<stop offset=\"0\" stop-color=\"" + top.Hex() + "\"/>";
    defs_ += "<stop offset=\"1\" stop-color=\"" + bottom.Hex() + "\"/></linearGradient>\n";
    return *this;
}

Svg& Svg::RadialGradient(std::string_view id, Color inner, Color outer, double cx, double cy, double r,
                         double innerOpacity, double outerOpacity) {
    defs_ += "<radialGradient id=\"" + std::string(id) + "\" cx=\"" + Percent(cx) + "\" cy=\"" + Percent(cy) +
             "\" r=\"" + Percent(r) + "\">";
    defs_ +=
        "<stop offset=\"0\" stop-color=\"" + inner.Hex() + "\" stop-opacity=\"" + Num(innerOpacity) + "\"/>";
    defs_ += "<stop offset=\"1\" stop-color=\"" + outer.Hex() + "\" stop-opacity=\"" + Num(outerOpacity) +
             "\"/></radialGradient>\n";
    return *this;
}

std::string Svg::Text() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width_) + "\" height=\"" +
           Num(height_) + "\" viewBox=\"0 0 " + Num(width_) + " " + Num(height_) + "\">\n<defs>\n" + defs_ +
           "</defs>\n" + body_ + "</svg>\n";
}

Image Rasterise(const Svg& svg, int width, int height) {
    const std::string text = svg.Text();
    // The stream reads straight from `text` without copying it, so `text` must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (rw == nullptr) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    // The loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
    return FromSdlSurface(surface);
}

}  // namespace bake

// Letters and numbers from Andika, the eight GameShape shapes as vector recipes.
#include <cmath>
#include <numbers>

#include "recipes.h"
#include "vocabulary/shapes.h"

namespace bake {

namespace {

// Andika Bold's capital height as a fraction of its pixel size.
constexpr double kCapRatio = 0.714;

Image Render(const std::string& body, double w, double h, double units) {
    Svg svg(w, h);
    svg.Add(body);
    const double scale = units * kPpu / std::max(w, h);
    return Rasterise(svg, static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale)));
}

}  // namespace

std::string PolygonPoints(int corners, double cx, double cy, double outer, double inner) {
    std::string pts;
    const int n = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; ++i) {
        const double r = (inner > 0 && i % 2 == 1) ? inner : outer;
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
        pts += Num(cx + r * std::cos(a)) + "," + Num(cy + r * std::sin(a)) + " ";
    }
    return pts;
}

Image TextMask(Context& ctx, std::string_view text, double capUnits) {
    return ctx.fonts.Text(text, static_cast<int>(std::lround(capUnits * kPpu / kCapRatio)));
}

Image ShapeMask(std::string_view shape, double units) {
    // Rounded corners come from a white stroke with round joins around the filled polygon.
    const std::string round = "fill='#fff' stroke='#fff' stroke-width='9' stroke-linejoin='round'";
    if (shape == "CIRCLE") return Render("<circle cx='50' cy='50' r='48' fill='#fff'/>", 100, 100, units);
    if (shape == "CRESCENT") {
        Image outer = Render("<circle cx='50' cy='50' r='48' fill='#fff'/>", 100, 100, units);
        const Image bite = Render("<circle cx='71' cy='38' r='40' fill='#fff'/>", 100, 100, units);
        for (std::size_t i = 0; i < outer.Pixels().size(); ++i) {
            Rgba& p = outer.Pixels()[i];
            const float k = 1.0f - bite.Pixels()[i].a;
            p = {p.r * k, p.g * k, p.b * k, p.a * k};
        }
        return outer;
    }
    if (shape == "HEART")
        return Render(
            "<path d='M50 92 C 30 78 4 58 4 32 C 4 14 18 4 31 4 C 40 4 47 9 50 17 C 53 9 60 4 69 4 "
            "C 82 4 96 14 96 32 C 96 58 70 78 50 92 Z' fill='#fff'/>",
            100, 96, units);
    if (shape == "PENTAGON")
        return Render("<polygon points='" + PolygonPoints(5, 50, 53, 45) + "' " + round + "/>", 100, 100,
                      units);
    if (shape == "RECTANGLE")
        return Render("<rect x='2' y='2' width='156' height='96' rx='10' fill='#fff'/>", 160, 100, units);
    if (shape == "SQUARE")
        return Render("<rect x='2' y='2' width='96' height='96' rx='10' fill='#fff'/>", 100, 100, units);
    if (shape == "STAR")
        return Render("<polygon points='" + PolygonPoints(5, 50, 53, 47, 20) + "' " + round + "/>", 100, 100,
                      units);
    if (shape == "TRIANGLE")
        return Render("<polygon points='50,8 95,88 5,88' " + round + "/>", 100, 94, units);
    return {};
}

Color ShapeColor(std::string_view shape) {
    for (const vocabulary::ShapeInfo& info : vocabulary::kShapes) {
        if (info.name == shape) return Display(info.color);
    }
    return kInk;  // no shape of that name: drawn plainly so the mistake shows on the contact sheet
}

Color ItemColor(int index) {
    // Red, orange, green, blue, purple, pink, then yellow: neighbours always differ clearly.
    static constexpr GameColor kOrder[] = {GameColor::RED,   GameColor::ORANGE, GameColor::GREEN,
                                           GameColor::BLUE,  GameColor::PURPLE, GameColor::PINK,
                                           GameColor::YELLOW};
    return Display(kOrder[static_cast<std::size_t>(index % 7)]);
}

}  // namespace bake

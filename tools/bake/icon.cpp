/*
 * Builds the icon once as an SVG document and writes it out as PNGs at fixed sizes and as the SVG
 * itself. AppIcon layers a gradient tile, twelve translucent rays and the balloons of a constant
 * table, in that painting order. BakeIcons rasterises that one document anew for each size and
 * stops at the first failure, leaving the files already written in place.
 */
#include "icon.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "recipes.h"

namespace bake {

namespace {

// One balloon of the bunch: where its 100 x 200 box goes in the icon, and how it leans.
struct BunchBalloon {
    GameColor color;
    double x, y, scale, degrees;
};

// Table order is painting order: red comes last and so lies in front of the other two.
constexpr BunchBalloon kBunch[] = {
    {GameColor::BLUE, 60, 52, 0.78, -16},
    {GameColor::GREEN, 118, 48, 0.78, 16},
    {GameColor::RED, 78, 26, 0.96, 0},
};

}  // namespace

Svg AppIcon() {
    Svg svg(256, 256);
    // The id "tile" must match the url(#tile) in the rectangle's fill.
    svg.LinearGradient("tile", Display(GameColor::YELLOW).Lighter(0.35f), Display(GameColor::ORANGE));
    svg.Add("<rect x='8' y='8' width='240' height='240' rx='52' ry='52' fill='url(#tile)'/>");
    // The logo's rays, kept inside the tile (the rasteriser clips nothing).
    for (int i = 0; i < 12; ++i) {
        // Each ray is a 15 degree wedge, one every 30 degrees: i = 1 runs from 30 to 45. With a
        // reach of 112 from the centre at 128, the tips stay within 16..240, inside the tile's
        // 8..248.
        const double a0 = 2 * std::numbers::pi * i / 12, a1 = a0 + std::numbers::pi / 12;
        svg.Add(Fmt("<path d='M128 128 L% % L% % Z' fill='#fff' fill-opacity='0.22'/>",
                    128 + 112 * std::cos(a0), 128 + 112 * std::sin(a0), 128 + 112 * std::cos(a1),
                    128 + 112 * std::sin(a1)));
    }
    int n = 0;
    for (const BunchBalloon& b : kBunch) {
        // SVG applies these right to left: scale, then rotate, then move. The pivot (50, 198) is
        // therefore in icon units, not scaled ones; for the blue balloon it lands at (110, 250).
        svg.Add(
            Fmt("<g transform='translate(% %) rotate(% 50 198) scale(%)'>", b.x, b.y, b.degrees, b.scale));
        AddBalloon(svg, Display(b.color), "balloon" + std::to_string(n++));
        svg.Add("</g>");
    }
    return svg;
}

bool BakeIcons(const std::filesystem::path& dir, std::string& error) {
    namespace fs = std::filesystem;
    const Svg icon = AppIcon();
    std::error_code ec;
    for (const int size : kIconSizes) {
        const fs::path folder =
            dir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        // `ec` is not looked at: if the folder cannot be made, the write into it fails and reports
        // the error.
        fs::create_directories(folder, ec);
        const Image picture = Rasterise(icon, size, size);
        if (picture.Empty()) {
            error = "cannot draw the icon at " + std::to_string(size) + " px";
            return false;
        }
        if (!SavePng(picture, folder / "playroom.png", error)) return false;
    }
    const fs::path scalable = dir / "hicolor/scalable/apps";
    fs::create_directories(scalable, ec);
    std::ofstream svgFile(scalable / "playroom.svg", std::ios::binary | std::ios::trunc);
    svgFile << icon.Text();
    if (!svgFile) {
        error = "cannot write " + (scalable / "playroom.svg").string();
        return false;
    }
    return true;
}

}  // namespace bake

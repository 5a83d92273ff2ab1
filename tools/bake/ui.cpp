// Interface art as vector recipes: icons, buttons, stars, panels, cards, slots, effects, the guide's
// hand and the menu's category tiles.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "recipes.h"

namespace bake {

namespace {

// SVG attributes of a white stroke with round ends.
std::string Stroke(double width) {
    // Takes its width in the units of the 100 x 100 icon box, so lines thicken with the glyph. The
    // fill='none' matters: SVG fills open paths with black by default, which would turn the arcs
    // and ticks into solid blobs.
    return Fmt("fill='none' stroke='#fff' stroke-width='%' stroke-linecap='round' stroke-linejoin='round'",
               width);
}
// The stroke has the fill's colour, so it rounds the corners and also grows the shape by 4.5 units
// on every side. Paths using it are drawn that much smaller and need that margin inside the box.
const std::string kRoundFill = "fill='#fff' stroke='#fff' stroke-width='9' stroke-linejoin='round'";

// The body of an icon in a 100 x 100 box, white.
std::string IconBody(std::string_view icon) {
    // The triangle runs from x 36 to 78, not centred by its box: its centroid, (36 + 36 + 78) / 3
    // = 50, is what sits in the middle.
    if (icon == "play") return "<path d='M36 22 L78 50 L36 78 Z' " + kRoundFill + "/>";
    if (icon == "pause")
        return "<rect x='26' y='22' width='17' height='56' rx='6' fill='#fff'/>"
               "<rect x='57' y='22' width='17' height='56' rx='6' fill='#fff'/>";
    if (icon == "resume")
        return "<rect x='20' y='24' width='14' height='52' rx='6' fill='#fff'/><path d='M48 24 L82 50 L48 76 "
               "Z' " +
               kRoundFill + "/>";
    if (icon == "home")
        return "<path d='M50 16 L86 47 L76 47 L76 82 L58 82 L58 62 L42 62 L42 82 L24 82 L24 47 L14 47 Z' " +
               kRoundFill + "/>";
    // The arc has radius 27 around roughly (50, 54) and covers nearly 300 degrees, hence the
    // large-arc flag. The gap left at the upper right is where the arrowhead lies.
    if (icon == "replay")
        // A clockwise arc from the right round to the top, the arrowhead at the top pointing on.
        return "<path d='M73.4 40.5 A 27 27 0 1 1 48 27' " + Stroke(12) +
               "/><path d='M46 13 L66 27 L46 41 Z' " + kRoundFill + "/>";
    if (icon == "next")
        return "<path d='M20 50 L62 50' " + Stroke(14) + "/><path d='M56 26 L82 50 L56 74 Z' " + kRoundFill +
               "/>";
    if (icon == "back")
        return "<path d='M80 50 L38 50' " + Stroke(14) + "/><path d='M44 26 L18 50 L44 74 Z' " + kRoundFill +
               "/>";
    // Both states share the same speaker path, so toggling the sound changes only the marks to its
    // right.
    if (icon == "sound_on" || icon == "sound_off") {
        std::string s = "<path d='M16 39 L32 39 L52 22 L52 78 L32 61 L16 61 Z' " + kRoundFill + "/>";
        if (icon == "sound_on")
            return s + "<path d='M64 38 Q72 50 64 62' " + Stroke(8) + "/><path d='M73 28 Q88 50 73 72' " +
                   Stroke(8) + "/>";
        return s + "<path d='M65 38 L87 62 M87 38 L65 62' " + Stroke(10) + "/>";
    }
    if (icon == "yes") return "<path d='M22 52 L42 72 L80 30' " + Stroke(15) + "/>";
    if (icon == "cancel") return "<path d='M28 28 L72 72 M72 28 L28 72' " + Stroke(15) + "/>";
    if (icon == "exit")
        return "<path d='M46 20 L24 20 L24 80 L46 80' " + Stroke(10) + "/><path d='M40 50 L74 50' " +
               Stroke(11) + "/><path d='M66 34 L86 50 L66 66 Z' " + kRoundFill + "/>";
    // An unknown name gives an empty body, so the glyph comes out fully transparent instead of
    // failing. Names are matched exactly, case included.
    return "";
}

// A glossy rounded body (circle when rx is half the height) of `color` in an SVG of w x h.
void GlossyBody(Svg& svg, double w, double h, double rx, Color color) {
    // The rim follows the shorter side, so wide and round buttons get similar borders: 6 units for
    // 100 x 100, 7.5 for 420 x 125.
    const double rim = std::min(w, h) * 0.06;
    // The gradient's id is fixed and the face below refers to it as url(#body), so call this once
    // per Svg and keep that id free.
    svg.LinearGradient("body", color.Lighter(0.28f), color.Lighter(-0.12f));
    svg.Add(Fmt("<rect x='0' y='0' width='%' height='%' rx='%' fill='#fff'/>", w, h, rx));
    // The layers go from back to front. This dark one fills everything inside the white rim, and
    // its radius shrinks by the rim's width to keep the corners concentric.
    svg.Add(Fmt("<rect x='%' y='%' width='%' height='%' rx='%' fill='%'/>", rim, rim, w - 2 * rim,
                h - 2 * rim, rx - rim, color.Lighter(-0.25f)));
    // The face is shorter than the dark layer by 5% of the height, which leaves a dark strip along
    // the bottom as the button's thickness: 5 units on a 100-unit button.
    svg.Add(Fmt("<rect x='%' y='%' width='%' height='%' rx='%' fill='url(#body)'/>", rim, rim, w - 2 * rim,
                h - 2 * rim - h * 0.05, rx - rim));
    // The highlight's half-width is cut by a fifth of the shorter side, so it keeps clear of the
    // round ends: 30 units for 100 x 100, 185 for 420 x 125.
    svg.Add(Fmt("<ellipse cx='%' cy='%' rx='%' ry='%' fill='#fff' fill-opacity='0.22'/>", w / 2, h * 0.27,
                w / 2 - std::min(w, h) * 0.2, h * 0.13));
}

}  // namespace

Image IconGlyph(std::string_view icon, int px) {
    Svg svg(100, 100);
    svg.Add(IconBody(icon));
    return Rasterise(svg, px, px);
}

// Unlike the buttons, a bare icon gets only a 4-pixel margin and no drop shadow.
Sprite Icon(std::string_view icon) {
    return {Pad(IconGlyph(icon, Px(0.8)), 4)};
}

Sprite RoundButton(std::string_view icon, Color color) {
    const int size = Px(1.15);
    Svg svg(100, 100);
    GlossyBody(svg, 100, 100, 50, color);
    Image body = Rasterise(svg, size, size);
    // Multiplying before dividing keeps the percentage exact in integers: a size of 230 gives a
    // 128-pixel glyph, placed at (230 - 128) / 2 = 51.
    const Image glyph = IconGlyph(icon, size * 56 / 100);
    const int at = (size - glyph.Width()) / 2;
    // A blurred, darkened copy of the glyph goes down first, 4 pixels lower, so the white icon
    // still reads on a pale button. The sharp glyph must follow, or the shadow would smear over
    // it.
    DrawOver(body, Blur(Silhouette(glyph, color.Lighter(-0.55f), 0.45f), 3.0f), at, at + 4);
    DrawOver(body, glyph, at, at);
    return {Shadowed(body)};
}

Sprite WideButton(Color color) {
    // The canvas has 100 SVG units per layout unit, matching Px(4.2) by Px(1.25), so nothing is
    // stretched. The radius of 62.5 is half the height, which makes a pill.
    Svg svg(420, 125);
    GlossyBody(svg, 420, 125, 62.5, color);
    return {Shadowed(Rasterise(svg, Px(4.2), Px(1.25)))};
}

Sprite Star(bool full) {
    Svg svg(100, 100);
    // The centre lies below the middle because a star standing on two points reaches 46 units up
    // but only about 37 down. Both states use these points and the same white outline, so swapping
    // them does not shift the star.
    const std::string pts = PolygonPoints(5, 50, 54, 46, 21);
    if (full) {
        svg.LinearGradient("gold", Color{255, 232, 92, 255}, Color{246, 160, 0, 255});
        // Half of the 12-unit stroke falls outside the shape. The gold star drawn next covers the
        // inner half and 1.5 units more, leaving a white border of about 4.5.
        svg.Add("<polygon points='" + pts +
                "' fill='#fff' stroke='#fff' stroke-width='12' stroke-linejoin='round'/>");
        svg.Add("<polygon points='" + pts +
                "' fill='url(#gold)' stroke='#e08a00' stroke-width='3' stroke-linejoin='round'/>");
        svg.Add(
            "<ellipse cx='40' cy='38' rx='10' ry='6' fill='#fff' fill-opacity='0.55' transform='rotate(-30 "
            "40 38)'/>");
    } else {
        svg.Add("<polygon points='" + pts +
                "' fill='#fff' stroke='#fff' stroke-width='12' stroke-linejoin='round'/>");
        svg.Add("<polygon points='" + pts + "' fill='" + Color{214, 218, 236, 255}.Hex() + "' stroke='" +
                kSlate.Hex() + "' stroke-opacity='0.5' stroke-width='3' stroke-linejoin='round'/>");
    }
    return {Shadowed(Rasterise(svg, Px(1.4), Px(1.4)))};
}

Sprite Panel(double widthUnits, double heightUnits, Color fill, Color rim, bool stitched) {
    // Corner radius and rim are fixed in hundredths of a layout unit, so panels of different sizes
    // get equally thick rims. Card instead scales its rim with its side.
    const double w = widthUnits * 100, h = heightUnits * 100, r = 42, band = 12;
    Svg svg(w, h);
    svg.LinearGradient("fill", fill, fill.Lighter(-0.05f));
    svg.Add(Fmt("<rect x='0' y='0' width='%' height='%' rx='%' fill='%'/>", w, h, r, rim));
    svg.Add(Fmt("<rect x='%' y='%' width='%' height='%' rx='%' fill='url(#fill)'/>", band, band, w - 2 * band,
                h - 2 * band, r - band));
    // The stitching runs 10 units inside the rim, 22 from the edge, so a stitched panel must be
    // wider and taller than 0.44 units for this rectangle to have a positive size.
    if (stitched) {
        svg.Add(Fmt(
            "<rect x='%' y='%' width='%' height='%' rx='%' fill='none' stroke='%' stroke-opacity='0.35' "
            "stroke-width='3' stroke-dasharray='14 10'/>",
            band + 10, band + 10, w - 2 * band - 20, h - 2 * band - 20, r - band - 8, rim.Lighter(-0.2f)));
    }
    return {Shadowed(Rasterise(svg, Px(widthUnits), Px(heightUnits)))};
}

Sprite Banner() {
    const Color red = Display(GameColor::RED), dark = red.Lighter(-0.35f);
    Svg svg(600, 150);
    svg.LinearGradient("band", red.Lighter(0.2f), red.Lighter(-0.05f));
    // The ribbon tails are drawn before the plate, which starts at x = 60 and hides their inner
    // ends at 90. The right tail mirrors this one: each x becomes 600 - x.
    svg.Add(Fmt("<path d='M0 40 L90 40 L90 130 L0 130 L30 85 Z' fill='%'/>", dark));
    svg.Add(Fmt("<path d='M600 40 L510 40 L510 130 L600 130 L570 85 Z' fill='%'/>", dark));
    svg.Add("<rect x='60' y='14' width='480' height='100' rx='26' fill='#fff'/>");
    svg.Add("<rect x='68' y='22' width='464' height='84' rx='20' fill='url(#band)'/>");
    svg.Add("<rect x='92' y='30' width='416' height='20' rx='10' fill='#fff' fill-opacity='0.25'/>");
    return {Shadowed(Rasterise(svg, Px(6.0), Px(1.5)))};
}

Sprite ProgressTrack() {
    Svg svg(600, 56);
    svg.Add("<rect x='0' y='0' width='600' height='56' rx='28' fill='#fff'/>");
    // The groove is inset by 7 units and measures 586 x 42, exactly the canvas of ProgressFill.
    // Change one and the other must follow.
    svg.Add(Fmt("<rect x='7' y='7' width='586' height='42' rx='21' fill='%' fill-opacity='0.55'/>", kSlate));
    return {Shadowed(Rasterise(svg, Px(6.0), Px(0.56)))};
}

Sprite ProgressFill() {
    const Color green = Display(GameColor::GREEN);
    Svg svg(586, 42);
    svg.LinearGradient("fill", green.Lighter(0.35f), green.Lighter(-0.1f));
    svg.Add("<rect x='0' y='0' width='586' height='42' rx='21' fill='url(#fill)'/>");
    svg.Add("<rect x='14' y='6' width='558' height='10' rx='5' fill='#fff' fill-opacity='0.4'/>");
    // No shadow or padding here: the image ends where the bar ends, so its width is the bar's
    // width.
    return {Rasterise(svg, Px(5.86), Px(0.42))};
}

Sprite Card(Color fill, Color rim, double units) {
    Svg svg(100, 100);
    // The drawing is always 100 units wide whatever the card's size, so rim and corners scale
    // along: the rim is 5% of the side, or 0.095 units on a card of 1.9.
    svg.LinearGradient("fill", fill, fill.Lighter(-0.06f));
    svg.Add(Fmt("<rect x='0' y='0' width='100' height='100' rx='16' fill='%'/>", rim));
    svg.Add("<rect x='5' y='5' width='90' height='90' rx='12' fill='url(#fill)'/>");
    return {Shadowed(Rasterise(svg, Px(units), Px(units)))};
}

Sprite CardBack() {
    const Color blue = Display(GameColor::BLUE);
    Svg svg(100, 100);
    svg.LinearGradient("fill", blue.Lighter(0.3f), blue.Lighter(-0.1f));
    svg.Add("<rect x='0' y='0' width='100' height='100' rx='16' fill='#fff'/>");
    svg.Add("<rect x='5' y='5' width='90' height='90' rx='12' fill='url(#fill)'/>");
    // The low bit of i picks the column and i / 2 the row, so the faint stars land at (24, 24),
    // (76, 24), (24, 76) and (76, 76), clear of the large one in the middle.
    for (int i = 0; i < 4; ++i)
        svg.Add(Fmt("<polygon points='%' fill='#fff' fill-opacity='0.22'/>",
                    PolygonPoints(5, i % 2 ? 76 : 24, i / 2 ? 76 : 24, 11, 5)));
    svg.Add("<polygon points='" + PolygonPoints(5, 50, 52, 26, 11) +
            "' fill='#fff' stroke='#fff' stroke-width='5' stroke-linejoin='round'/>");
    return {Shadowed(Rasterise(svg, Px(1.9), Px(1.9)))};
}

Sprite LetterSlot() {
    Svg svg(125, 145);
    svg.Add(Fmt("<rect x='4' y='4' width='117' height='137' rx='20' fill='%' fill-opacity='0.75'/>", kSlate));
    svg.Add("<rect x='10' y='10' width='105' height='125' rx='15' fill='#fff' fill-opacity='0.85'/>");
    svg.Add(Fmt("<rect x='28' y='116' width='69' height='8' rx='4' fill='%' fill-opacity='0.45'/>", kSlate));
    // The slot is padded by ShadowPad() instead of passing through Shadowed: it gets a margin but
    // casts no shadow, and its partly transparent layers let the background through.
    return {Pad(Rasterise(svg, Px(1.25), Px(1.45)), ShadowPad())};
}

Sprite SortingSlot() {
    // Light greys only: the game tints the slot with its colour, so white becomes the colour itself.
    Svg svg(360, 260);
    svg.LinearGradient("body", Color{255, 255, 255, 255}, Color{214, 214, 214, 255});
    svg.Add(
        "<path d='M20 70 L340 70 L310 250 L50 250 Z' fill='#fff' stroke='#fff' stroke-width='16' "
        "stroke-linejoin='round'/>");
    svg.Add(
        "<path d='M28 76 L332 76 L304 244 L56 244 Z' fill='url(#body)' stroke='#e6e6e6' stroke-width='6' "
        "stroke-linejoin='round'/>");
    svg.Add("<path d='M56 120 L304 120' stroke='#c4c4c4' stroke-width='8' stroke-linecap='round'/>");
    svg.Add("<path d='M62 170 L298 170' stroke='#c4c4c4' stroke-width='8' stroke-linecap='round'/>");
    // The opening comes last, to cover the straight top edge of the body. Its left end, 180 - 168
    // = 12, meets the outer edge of the white outline, 20 minus half of the 16-unit stroke.
    svg.Add("<ellipse cx='180' cy='70' rx='168' ry='34' fill='#fff'/>");
    svg.Add("<ellipse cx='180' cy='70' rx='152' ry='22' fill='#a8a8a8'/>");
    return {Shadowed(Rasterise(svg, Px(3.6), Px(2.6)))};
}

Sprite Dim() {
    Image img(16, 16);
    // Pixels hold premultiplied colour, so the 60% opacity is multiplied into the channels here.
    // All pixels are equal, so a 16 x 16 image can be stretched to any size without visible loss.
    for (Rgba& p : img.Pixels()) p = Color{20, 16, 40, 255}.Premultiplied(0.6f);
    return {img};
}

Sprite Effect(std::string_view kind) {
    Svg svg(100, 100);
    if (kind == "spark") {
        // The opacity falls from 1 at the centre to 0 at the radius, so the circle shows no hard
        // edge.
        svg.RadialGradient("glow", kWhite, kWhite, 0.5, 0.5, 0.5, 1.0, 0.0);
        svg.Add("<circle cx='50' cy='50' r='50' fill='url(#glow)'/>");
    } else if (kind == "star") {
        svg.Add("<polygon points='" + PolygonPoints(5, 50, 53, 46, 20) + "' " + kRoundFill + "/>");
    } else if (kind == "star_rimmed") {
        // Tinted, the rim comes out a deep shade of the tint: the star shows on pale and bright
        // backgrounds alike.
        svg.Add(Fmt("<polygon points='%' fill='#fff' stroke='%' stroke-width='9' stroke-linejoin='round'/>",
                    PolygonPoints(5, 50, 53, 42, 18), Color{150, 90, 50, 255}));
    } else if (kind == "heart") {
        svg.Add(
            "<path d='M50 90 C 30 76 6 58 6 34 C 6 16 20 8 32 8 C 40 8 47 13 50 20 C 53 13 60 8 68 8 "
            "C 80 8 94 16 94 34 C 94 58 70 76 50 90 Z' fill='#fff'/>");
    } else if (kind == "confetti") {
        svg.Add("<rect x='10' y='30' width='80' height='40' rx='12' fill='#fff'/>");
    } else {  // ring
        // This branch also catches any unrecognised kind, so a misspelt name yields a ring, not an
        // error.
        svg.Add("<circle cx='50' cy='50' r='42' fill='none' stroke='#fff' stroke-width='10'/>");
    }
    // Effects have fixed pixel sizes instead of going through Px. The spark is only a soft glow
    // and loses little at 64.
    const int px = kind == "spark" ? 64 : 96;
    return {Rasterise(svg, px, px)};
}

Sprite Hand(Context& ctx) {
    // The code point is the hand with its index finger pointing up. Tilting it moves the
    // fingertip, which is why the pivot is searched for in the finished image.
    const Image art = Rotate(EmojiArt(ctx, 0x1F446, Px(1.15)), -12.0f);
    Sprite s{Sticker(art, 9.0f)};
    // The pivot is the fingertip: the middle of the topmost solid row, moved down past the white
    // border (9 px) onto the finger itself.
    const Image& img = s.image;
    // Rows are scanned from the top, and only pixels above 0.9 alpha count, so the soft
    // antialiased edge cannot shift the result.
    for (int y = 0; y < img.Height(); ++y) {
        double sum = 0;
        int n = 0;
        for (int x = 0; x < img.Width(); ++x)
            if (img.At(x, y).a > 0.9f) sum += x, ++n;
        if (n > 0) {
            // Adding 0.5 moves from pixel index to pixel centre. The vertical pivot is measured
            // from the bottom: a first solid row of 10 in a 200-pixel image gives 1 - 22 / 200 =
            // 0.89. The 12 is the border plus 3 pixels. Without the break, lower rows would
            // overwrite the pivot; with no solid row, it keeps its default.
            s.pivotX = (sum / n + 0.5) / img.Width();
            s.pivotY = 1.0 - (y + 12.0) / img.Height();
            break;
        }
    }
    return s;
}

Sprite CategoryTile(Context& ctx, std::string_view level) {
    // The keys view string literals, which live as long as the program, so the static map can hold
    // them without copies. They must match the level names passed in letter for letter.
    static const std::map<std::string_view, GameColor> kTint = {{"LETTERS", GameColor::RED},
                                                                {"NUMBERS", GameColor::BLUE},
                                                                {"SHAPES", GameColor::GREEN},
                                                                {"COLORS", GameColor::PURPLE},
                                                                {"SIMILLAR_OBJECTS", GameColor::ORANGE},
                                                                {"ANIMALS", GameColor::YELLOW},
                                                                {"PUZZLE", GameColor::PINK},
                                                                {"WORDS", GameColor::BLUE}};
    const auto it = kTint.find(level);
    // A level that is not in the table gets a blue tile.
    Color tint = Display(it == kTint.end() ? GameColor::BLUE : it->second);
    // Overrides the table's blue with teal, so the words tile differs from the numbers tile.
    if (level == "WORDS") tint = Color{22, 170, 190, 255};
    const int size = Px(2.3);
    Svg svg(100, 100);
    GlossyBody(svg, 100, 100, 22, tint);
    Image tile = Rasterise(svg, size, size);
    const int art = size * 62 / 100;
    Image pic(art, art);
    // Takes the picture's centre as fractions of the art square and converts it to a top-left
    // corner. With art 285 and an image 80 wide, cx 0.5 gives 142.5 - 40 = 102.5, rounded to 103.
    auto place = [&](const Image& img, double cx, double cy) {
        DrawOver(pic, img, static_cast<int>(std::lround(cx * art - img.Width() / 2.0)),
                 static_cast<int>(std::lround(cy * art - img.Height() / 2.0)));
    };
    if (level == "LETTERS" || level == "NUMBERS") {
        // Colours that stand out on the tile's own colour.
        const bool numbers = level == "NUMBERS";
        const char* items[3] = {numbers ? "1" : "A", numbers ? "2" : "B", numbers ? "3" : "C"};
        const GameColor colors[3] = {numbers ? GameColor::RED : GameColor::BLUE, GameColor::YELLOW,
                                     numbers ? GameColor::GREEN : GameColor::PURPLE};
        // The three characters sit at 0.2, 0.5 and 0.8 across, the middle one raised. They are
        // drawn left to right, so where borders overlap the later one lies on top.
        for (int i = 0; i < 3; ++i)
            place(Sticker(Silhouette(TextMask(ctx, items[i], 0.55), Display(colors[i])), 7.0f), 0.2 + 0.3 * i,
                  i == 1 ? 0.38 : 0.6);
    } else if (level == "SHAPES") {
        const char* shapes[3] = {"STAR", "CIRCLE", "TRIANGLE"};
        for (int i = 0; i < 3; ++i)
            place(Sticker(Silhouette(ShapeMask(shapes[i], 0.5), ShapeColor(shapes[i])), 7.0f), 0.2 + 0.3 * i,
                  i == 1 ? 0.36 : 0.62);
    } else if (level == "COLORS") {
        // The palette emoji takes 86% of the art square, leaving room for its 8-pixel sticker
        // border.
        place(Sticker(EmojiArt(ctx, 0x1F3A8, art * 86 / 100), 8.0f), 0.5, 0.5);
    }
    // The tile of a category with one mini-game stays plain: the menu shows that game's picture on it.
    DrawOver(tile, pic, (size - art) / 2, (size - art) / 2 + size / 40);
    return {Shadowed(tile)};
}

}  // namespace bake

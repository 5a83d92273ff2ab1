// Backgrounds, menu slides and the logo's parts.
#include <cmath>
#include <map>
#include <numbers>

#include "recipes.h"

namespace bake {

namespace {

// The look of one background: a sky, optional sun, clouds, two rows of hills and sprinkles.
struct Theme {
    // Table entries fill these fields by position, so their order here must match Themes(). A
    // floor theme reuses hillBack for the floor itself and hillFront for the lines between its
    // boards; a sea theme uses both for sand.
    Color skyTop, skyBottom, hillBack, hillFront;
    // Read only once the sea and floor scenes have returned, so it has no effect on either of
    // them; the same holds for clouds.
    bool sun = true;
    int clouds = 3;
    // Tested before floor, so a theme with both flags set would be drawn as sea.
    bool sea = false;    // under water: bubbles instead of sun and clouds, sand instead of hills
    bool floor = false;  // indoors: a soft wall and a floor band
};

// The table is built on the first call and then shared. Its keys are views of string literals,
// which live as long as the program, so the map owns no text.
const std::map<std::string_view, Theme>& Themes() {
    auto c = [](GameColor g, float t) { return Display(g).Lighter(t); };
    // Each entry gives four colours, then sun, clouds, sea and floor. A later flag needs the
    // earlier ones written out: "false, 0, false, true" means no sun, no clouds, no sea, but a
    // floor. Entries that stop after the colours keep the defaults, a sun and three clouds.
    static const std::map<std::string_view, Theme> kThemes = {
        {"menu",
         {Color{120, 200, 255, 255}, Color{214, 240, 255, 255}, c(GameColor::GREEN, 0.45f),
          c(GameColor::GREEN, 0.2f)}},
        {"loading",
         {c(GameColor::PURPLE, 0.55f), c(GameColor::PINK, 0.75f), c(GameColor::PURPLE, 0.4f),
          c(GameColor::PINK, 0.45f), false, 2}},
        {"scene_2",
         {Color{255, 236, 200, 255}, Color{255, 250, 236, 255}, c(GameColor::ORANGE, 0.7f),
          c(GameColor::ORANGE, 0.55f), false, 0, false, true}},
        {"scene_2_numbers",
         {c(GameColor::BLUE, 0.7f), c(GameColor::BLUE, 0.88f), c(GameColor::BLUE, 0.55f),
          c(GameColor::BLUE, 0.42f), false, 0, false, true}},
        {"scene_2_shapes",
         {c(GameColor::GREEN, 0.72f), c(GameColor::GREEN, 0.88f), c(GameColor::GREEN, 0.55f),
          c(GameColor::GREEN, 0.42f), false, 0, false, true}},
        {"scene_3",
         {Color{110, 190, 255, 255}, Color{226, 244, 255, 255}, c(GameColor::GREEN, 0.5f),
          c(GameColor::GREEN, 0.3f), true, 4}},
        {"scene_3_shapes",
         {c(GameColor::PURPLE, 0.62f), c(GameColor::PINK, 0.85f), c(GameColor::PURPLE, 0.45f),
          c(GameColor::PURPLE, 0.3f), true, 3}},
        {"scene_4",
         {Color{60, 170, 230, 255}, Color{170, 230, 250, 255}, Color{250, 222, 160, 255},
          Color{244, 206, 140, 255}, false, 0, true}},
        {"scene_5",
         {c(GameColor::YELLOW, 0.6f), c(GameColor::YELLOW, 0.85f), c(GameColor::ORANGE, 0.6f),
          c(GameColor::ORANGE, 0.45f), false, 0, false, true}},
        {"scene_5_colors",
         {c(GameColor::PINK, 0.72f), c(GameColor::PINK, 0.88f), c(GameColor::PURPLE, 0.6f),
          c(GameColor::PURPLE, 0.48f), false, 0, false, true}},
        {"scene_6",
         {Color{140, 210, 255, 255}, Color{230, 246, 255, 255}, c(GameColor::GREEN, 0.4f),
          c(GameColor::GREEN, 0.15f), true, 2}},
        {"scene_7",
         {Color{96, 180, 250, 255}, Color{214, 238, 255, 255}, c(GameColor::GREEN, 0.55f),
          c(GameColor::GREEN, 0.35f), true, 5}},
        {"scene_8",
         {c(GameColor::ORANGE, 0.75f), c(GameColor::YELLOW, 0.85f), Color{226, 184, 140, 255},
          Color{206, 160, 112, 255}, false, 0, false, true}},
        {"scene_9",
         {c(GameColor::BLUE, 0.6f), c(GameColor::PURPLE, 0.85f), c(GameColor::BLUE, 0.45f),
          c(GameColor::BLUE, 0.3f), false, 3}},
        {"scene_10",
         {Color{255, 226, 200, 255}, Color{255, 244, 230, 255}, Color{230, 190, 150, 255},
          Color{214, 170, 126, 255}, false, 0, false, true}},
        {"scene_11",
         {Color{150, 214, 255, 255}, Color{236, 248, 255, 255}, c(GameColor::YELLOW, 0.55f),
          c(GameColor::GREEN, 0.35f), true, 3}},
        {"scene_12",
         {c(GameColor::GREEN, 0.78f), Color{250, 252, 236, 255}, c(GameColor::GREEN, 0.6f),
          c(GameColor::GREEN, 0.45f), false, 0, false, true}},
        {"scene_13",
         {c(GameColor::PURPLE, 0.7f), c(GameColor::BLUE, 0.88f), c(GameColor::PURPLE, 0.55f),
          c(GameColor::PURPLE, 0.42f), false, 4}},
        {"sample",
         {Color{200, 220, 240, 255}, Color{240, 246, 252, 255}, Color{190, 206, 224, 255},
          Color{170, 190, 214, 255}, false, 2}},
        {"logo",
         {c(GameColor::YELLOW, 0.5f), c(GameColor::ORANGE, 0.7f), c(GameColor::ORANGE, 0.45f),
          c(GameColor::RED, 0.55f), false, 0}},
    };
    return kThemes;
}

// (x, y) is the centre of the cloud's flat base, and scaling leaves that point in place. At scale
// 1 the puffs reach from 90 left to 98 right of it, and from 90 above to 40 below.
std::string Cloud(double x, double y, double s) {
    return Fmt(
        "<g transform='translate(% %) scale(%)'><ellipse cx='0' cy='0' rx='90' ry='40' fill='#fff'/>"
        "<circle cx='-40' cy='-20' r='42' fill='#fff'/><circle cx='20' cy='-38' r='52' fill='#fff'/>"
        "<circle cx='64' cy='-8' r='34' fill='#fff'/></g>",
        x, y, s);
}

// A rolling hill line across the picture around height y: smooth humps, level at every joint.
std::string Hill(double y, double amplitude, double phase, Color color) {
    // The outline starts in the bottom left corner and climbs to the hill line; the closing part
    // runs down the right side, so everything under the line is filled.
    std::string d = "M0 1080 L0 " + Num(y);
    double x0 = 0, y0 = y;
    // Eight spans of 240 add up to the full width of 1920.
    for (int i = 1; i <= 8; ++i) {
        // The joints stay within amplitude of y. For Hill(860, 60, 0.3) the first one has
        // sin(2.2), about 0.81, and lands near 811.
        const double x1 = i * 240.0, y1 = y - amplitude * std::sin(phase + i * 1.9);
        // Each control point has the height of its own joint, which makes the curve level there
        // and hides the seam between spans. The 110 must stay below half a span, so that the two
        // control points keep their left to right order.
        d += " C" + Num(x0 + 110) + " " + Num(y0) + " " + Num(x1 - 110) + " " + Num(y1) + " " + Num(x1) +
             " " + Num(y1);
        x0 = x1;
        y0 = y1;
    }
    return "<path d='" + d + " L1920 1080 Z' fill='" + color.Hex() + "'/>";
}

// A fixed scatter of points from a seed: a small linear congruential generator, same on every run.
struct Scatter {
    unsigned state;
    double Next() {
        // The sequence relies on unsigned arithmetic wrapping around; a signed state would
        // overflow, which is undefined.
        state = state * 1103515245u + 12345u;
        // Uses bits 8 to 23, as the lowest bits of such a generator repeat after few steps. The
        // result runs from 0 to 1 with both ends possible.
        return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
    }
};

}  // namespace

// Paints back to front, since later SVG elements cover earlier ones: sky, rays if wanted, then one
// of three scenes. Sea and floor return early, and what follows them is the open air scene. The
// scatter is drawn from one running state, so an added or removed Next() call shifts every later
// random position in that theme.
Sprite Background(std::string_view theme) {
    const auto it = Themes().find(theme);
    // An unknown name gets the colours and flags of "sample", but the seed below still comes from
    // the name that was passed in.
    const Theme t = it == Themes().end() ? Themes().at("sample") : it->second;
    Svg svg(1920, 1080);
    svg.LinearGradient("sky", t.skyTop, t.skyBottom);
    svg.Add("<rect x='0' y='0' width='1920' height='1080' fill='url(#sky)'/>");
    unsigned seed = 2166136261u;  // FNV-1a of the theme name: every theme its own fixed scatter
    // The cast keeps a char with its high bit set from being sign-extended, which would make the
    // seed depend on whether char is signed.
    for (char ch : theme) seed = (seed ^ static_cast<unsigned char>(ch)) * 16777619u;
    Scatter rnd{seed};
    if (theme == "logo" || theme == "loading") {
        // Sixteen wedges start 22.5 degrees apart and are 11.25 degrees wide, so sky shows between
        // them. The radius of 1400 puts their outer edges beyond the corners, which lie about 1101
        // from the centre.
        for (int i = 0; i < 16; ++i) {
            const double a0 = 2 * std::numbers::pi * i / 16, a1 = a0 + std::numbers::pi / 16;
            svg.Add(Fmt("<path d='M960 540 L% % L% % Z' fill='#fff' fill-opacity='0.18'/>",
                        960 + 1400 * std::cos(a0), 540 + 1400 * std::sin(a0), 960 + 1400 * std::cos(a1),
                        540 + 1400 * std::sin(a1)));
        }
    }
    if (t.sea) {
        // Shafts of light that widen from 100 at the surface to 260 at the bottom.
        for (int i = 0; i < 6; ++i)
            svg.Add(Fmt("<path d='M% 0 L% 0 L% 1080 L% 1080 Z' fill='#fff' fill-opacity='0.07'/>",
                        200.0 + i * 300, 300.0 + i * 300, 100.0 + i * 300 + 260, 100.0 + i * 300));
        for (int i = 0; i < 26; ++i) {
            // Separate declarations fix the order of the draws: x, then y, then a radius between 8
            // and 30.
            const double x = rnd.Next() * 1920, y = rnd.Next() * 900, r = 8 + rnd.Next() * 22;
            svg.Add(
                Fmt("<circle cx='%' cy='%' r='%' fill='none' stroke='#fff' stroke-opacity='0.35' "
                    "stroke-width='4'/>",
                    x, y, r));
        }
        // Added after the bubbles so that the sand covers the low ones, and back row before front
        // row.
        svg.Add(Hill(930, 26, 0.5, t.hillBack));
        svg.Add(Hill(990, 18, 2.0, t.hillFront));
        for (int i = 0; i < 7; ++i) {
            // Weeds stand 290 apart with up to 60 of jitter, so the last is at 1880 at most and
            // stays in the picture. Control points 30 to the left and then 30 to the right bend
            // each stem into an S.
            const double x = 80 + i * 290 + rnd.Next() * 60;
            svg.Add(
                Fmt("<path d='M% 1000 C % 900 % 860 % 780' fill='none' stroke='%' stroke-width='16' "
                    "stroke-linecap='round'/>",
                    x, x - 30, x + 30, x, Display(GameColor::GREEN).Lighter(0.25f)));
        }
        return {Rasterise(svg, kBackgroundWidth, kBackgroundHeight), 0.5, 0.5, kBackgroundPpu};
    }
    if (t.floor) {
        // A playroom wall: soft stripes, a sprinkle of small stars in rows, bunting along the top,
        // and a wooden floor with a white skirting board.
        for (int i = 0; i < 14; ++i)
            svg.Add(Fmt("<rect x='%' y='0' width='70' height='1080' fill='#fff' fill-opacity='0.12'/>",
                        i * 140.0));
        // Odd rows move right by 90, half the column spacing, which staggers the stars. The last
        // star of an odd row then lies at 1980, outside the canvas.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 11; ++col)
                svg.Add(Fmt("<polygon points='%' fill='#fff' fill-opacity='0.5'/>",
                            PolygonPoints(5, 90 + col * 180 + (row % 2) * 90, 190 + row * 150, 13, 6)));
        std::string string = "M0 40";
        // Four swags of 480 span the width. Each has its control point at its middle, so x
        // advances evenly along the curve, which the flags below depend on.
        for (int i = 0; i < 4; ++i) string += Fmt(" Q% 130 % 40", 240 + i * 480.0, 480 + i * 480.0);
        svg.Add("<path d='" + string + "' fill='none' stroke='#fff' stroke-width='5'/>");
        for (int i = 0; i < 24; ++i) {
            const double x = 40 + i * 80.0, phase = std::fmod(x, 480.0) / 480.0;
            // The height of the string at x: a curve from 40 to 40 with its control point at 130
            // is 40 + 180 * phase * (1 - phase). The extra 2 sets the flag just under the string's
            // centre line. For x = 120 the phase is 0.25 and y is 75.75. Changing the swags means
            // changing this formula too.
            const double y = 40 + 90 * 4 * phase * (1 - phase) * 0.5 + 2;
            svg.Add(Fmt("<path d='M% % L% % L% % Z' fill='%'/>", x - 26, y, x + 26, y, x, y + 58,
                        Display(ColorAt(i)).Lighter(0.25f)));
        }
        svg.Add(Fmt("<rect x='0' y='880' width='1920' height='200' fill='%'/>", t.hillBack));
        // Lines at 930, 980 and 1030 split the floor into four boards.
        for (int i = 0; i < 3; ++i)
            svg.Add(Fmt("<rect x='0' y='%' width='1920' height='5' fill='%' fill-opacity='0.6'/>",
                        930.0 + i * 50, t.hillFront));
        // Board ends: i % 4 picks the board, and the step of 397, wrapped at 1920, scatters them
        // so that no two share an x.
        for (int i = 0; i < 12; ++i)
            svg.Add(Fmt("<rect x='%' y='%' width='5' height='50' fill='%' fill-opacity='0.6'/>",
                        (i * 397) % 1920 + 60.0, 885.0 + (i % 4) * 50, t.hillFront));
        // Goes on last to cover the floor's upper edge and the tops of the first row of board
        // ends, which begin at 885.
        svg.Add("<rect x='0' y='868' width='1920' height='20' fill='#fff'/>");
        return {Rasterise(svg, kBackgroundWidth, kBackgroundHeight), 0.5, 0.5, kBackgroundPpu};
    }
    if (t.sun) {
        const Color sun = Display(GameColor::YELLOW).Lighter(0.25f);
        // Rays run from 120 to 165 from the sun's centre, leaving a gap around the disc of radius
        // 95.
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * std::numbers::pi * i / 12;
            svg.Add(
                Fmt("<path d='M% % L% %' stroke='%' stroke-width='14' stroke-linecap='round' "
                    "stroke-opacity='0.8'/>",
                    1700 + 120 * std::cos(a), 160 + 120 * std::sin(a), 1700 + 165 * std::cos(a),
                    160 + 165 * std::sin(a), sun));
        }
        svg.Add(Fmt("<circle cx='1700' cy='160' r='95' fill='%'/>", sun));
    }
    // The clouds share 1500 units evenly, each with up to 120 of jitter: three of them start from
    // 180, 680 and 1180.
    for (int i = 0; i < t.clouds; ++i)
        svg.Add(Cloud(180 + (1500.0 / std::max(1, t.clouds)) * i + rnd.Next() * 120, 120 + rnd.Next() * 260,
                      0.8 + rnd.Next() * 0.6));
    // Hills come after sun and clouds so that they hide whatever hangs low, the nearer row last.
    svg.Add(Hill(860, 60, 0.3, t.hillBack));
    svg.Add(Hill(950, 40, 1.7, t.hillFront));
    return {Rasterise(svg, kBackgroundWidth, kBackgroundHeight), 0.5, 0.5, kBackgroundPpu};
}

// The index must not be negative; from 4 on the cards repeat, so 5 gives the animals again. The
// scene is rasterised first and the pictures are then drawn onto its pixels.
Sprite Slide(Context& ctx, int index) {
    // A 6.4 x 3.6 unit card: 0 letters on balloons, 1 animals, 2 shapes and colours, 3 numbers.
    const int w = Px(6.4), h = Px(3.6);
    static const Color kSky[] = {Color{150, 214, 255, 255}, Color{200, 240, 190, 255},
                                 Color{255, 214, 236, 255}, Color{255, 236, 170, 255}};
    const Color sky = kSky[index % 4];
    Svg svg(640, 360);
    svg.LinearGradient("bg", sky.Lighter(0.2f), sky);
    svg.Add("<rect x='0' y='0' width='640' height='360' rx='36' fill='#fff'/>");
    svg.Add("<rect x='10' y='10' width='620' height='340' rx='28' fill='url(#bg)'/>");
    svg.Add(Cloud(130, 80, 0.5) + Cloud(500, 60, 0.4));
    // The lower corners of the grass follow the inner panel's radius of 28, so it does not cover
    // the white rim.
    svg.Add(
        Fmt("<path d='M10 290 Q160 250 320 290 T630 280 L630 322 Q630 350 602 350 L38 350 Q10 350 10 322 Z' "
            "fill='%'/>",
            Display(GameColor::GREEN).Lighter(0.35f)));
    Image card = Rasterise(svg, w, h);
    // Takes the centre of a picture as a share of the card's width and height, with y down. Later
    // calls draw over earlier ones.
    auto place = [&](const Image& img, double cx, double cy) {
        DrawOver(card, img, static_cast<int>(std::lround(cx * w - img.Width() / 2.0)),
                 static_cast<int>(std::lround(cy * h - img.Height() / 2.0)));
    };
    switch (index % 4) {
        case 0: {
            const GameColor colors[] = {GameColor::RED, GameColor::BLUE, GameColor::YELLOW};
            const char* letters[] = {"A", "B", "C"};
            for (int i = 0; i < 3; ++i) {
                const Sprite b = Balloon(Display(colors[i]), 1.15);
                // The middle balloon hangs higher, at 0.44 against 0.54. The balloon picture goes
                // 0.2 lower than its letter because its body is in the upper part and the string
                // below, so the letter lands on the body.
                const double cx = 0.26 + 0.24 * i, cy = 0.5 + (i == 1 ? -0.06 : 0.04);
                place(b.image, cx, cy + 0.2);
                place(Sticker(Silhouette(TextMask(ctx, letters[i], 0.5), ItemColor(i * 2)), 7.0f), cx, cy);
            }
            break;
        }
        case 1: {
            const char32_t animals[] = {0x1F981, 0x1F992, 0x1F993};
            for (int i = 0; i < 3; ++i)
                place(EmojiSticker(ctx, animals[i], 1.7).image, 0.24 + 0.26 * i, 0.56);
            break;
        }
        case 2: {
            const char* shapes[] = {"STAR", "HEART", "CIRCLE", "TRIANGLE"};
            for (int i = 0; i < 4; ++i)
                place(Sticker(Silhouette(ShapeMask(shapes[i], 1.0), ShapeColor(shapes[i])), 8.0f),
                      0.2 + 0.2 * i, i % 2 ? 0.42 : 0.6);
            break;
        }
        default: {
            // Each column pairs a number with as many apples below it.
            for (int i = 0; i < 3; ++i) {
                place(SolidPiece(TextMask(ctx, std::to_string(i + 1), 0.75), ItemColor(i + 3)),
                      0.24 + 0.26 * i, 0.3);
                place(CountingIcon(ctx, 0x1F34E, i + 1, 1.6).image, 0.24 + 0.26 * i, 0.68);
            }
            break;
        }
    }
    return {Shadowed(card)};
}

namespace {

// Letters and colours are matched by index, and the word is spelled again in LogoLetterMask. All
// three, and the count of 8 used below, must change together.
constexpr const char* kLogoLetters[] = {"P", "l", "a", "y", "r", "o", "o", "m"};
constexpr GameColor kLogoColors[] = {GameColor::RED,  GameColor::ORANGE, GameColor::YELLOW, GameColor::GREEN,
                                     GameColor::BLUE, GameColor::PURPLE, GameColor::PINK,   GameColor::RED};
constexpr double kLogoCap = 1.3;

// Letter `index` of "Playroom" alone, where the whole word's text puts it, on the word's canvas.
Image LogoLetterMask(Context& ctx, int index) {
    // One size serves the whole word, the prefix and the single glyph; their widths could not be
    // compared otherwise.
    const int size = static_cast<int>(std::lround(kLogoCap * kPpu / 0.714));
    const std::string word = "Playroom";
    const Image whole = ctx.fonts.TextLine(word, size);
    // Only the rows with ink in the whole word are kept, so every letter gets a mask of the same
    // size and the masks line up.
    const Box rows = OpaqueBounds(whole);
    // Each text image starts at the ink of "P", so the right edge of a prefix is where its last letter ends.
    const Image prefix = ctx.fonts.TextLine(word.substr(0, static_cast<std::size_t>(index) + 1), size);
    const Image glyph = ctx.fonts.TextLine(kLogoLetters[index], size);
    Image mask(whole.Width(), rows.height);
    // For index 2 the left edge is the width of "Pla" minus that of "a"; for index 0 both are "P"
    // and the offset is 0.
    DrawOver(mask, glyph, prefix.Width() - glyph.Width(), -rows.y);
    return mask;
}

}  // namespace

Sprite LogoLetter(Context& ctx, int index) {
    return {SolidPiece(LogoLetterMask(ctx, index % 8), Display(kLogoColors[index % 8]))};
}

Sprite LogoWord(Context& ctx) {
    Image word;
    for (int i = 0; i < 8; ++i) {
        const Image letter = LogoLetter(ctx, i).image;
        // The first letter sets the canvas. The letters already carry their place in the word, so
        // each is drawn at (0, 0) without any layout here.
        if (word.Empty()) word = Image(letter.Width(), letter.Height());
        DrawOver(word, letter, 0, 0);
    }
    return {word};
}

// Twelve wedges of 15 degrees with equal gaps between them. Pixel size and pixels per unit are
// halved together, which keeps the sprite 6 units across; changing just one would resize it in the
// game.
Sprite LogoRays() {
    Svg svg(100, 100);
    svg.RadialGradient("fade", kWhite, kWhite, 0.5, 0.5, 0.5, 0.9, 0.0);
    for (int i = 0; i < 12; ++i) {
        const double a0 = 2 * std::numbers::pi * i / 12, a1 = a0 + std::numbers::pi / 12;
        svg.Add(Fmt("<path d='M50 50 L% % L% % Z' fill='url(#fade)'/>", 50 + 50 * std::cos(a0),
                    50 + 50 * std::sin(a0), 50 + 50 * std::cos(a1), 50 + 50 * std::sin(a1)));
    }
    // Baked at half the sprites' density, the one a 1080-line screen shows: the game decodes every picture
    // at the screen's density, so up to 1080 lines it draws as many texels, from a quarter of the pixels to
    // inflate, and the start-up scene's first frame waits on this picture.
    return {Rasterise(svg, Px(6.0) / 2, Px(6.0) / 2), 0.5, 0.5, kPpu / 2};
}

}  // namespace bake

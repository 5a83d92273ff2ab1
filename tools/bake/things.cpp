// Play things as vector recipes: balloons, bubbles, tree, basket, child figures, paint, counting box.
#include <cmath>
#include <numbers>

#include "recipes.h"

namespace bake {

namespace {

const Color kWood{196, 128, 58, 255};
const Color kSkin{247, 201, 155, 255};
const Color kHair{112, 66, 38, 255};
// The leaves follow the vocabulary's green, while wood, skin and hair are fixed colours of their
// own.
const Color kLeaf = Display(GameColor::GREEN);

// Here x and y are pixels in `art`, from its top left, before the shadow is added. The shadow must
// come first, because PivotAt divides by the size of the grown canvas and shifts the point by the
// same padding.
Sprite ShadowedWithPivot(const Image& art, double x, double y) {
    Sprite s{Shadowed(art)};
    PivotAt(s, x, y, ShadowPad());
    return s;
}

}  // namespace

// Turns a pixel position into fractions of the whole image, with y measured from the bottom. `pad`
// is the margin already added on each side of the picture in which x and y were measured. The
// image must have its final size: padding it afterwards would move the pivot off its point.
void PivotAt(Sprite& sprite, double x, double y, int pad) {
    sprite.pivotX = (x + pad) / sprite.image.Width();
    sprite.pivotY = 1.0 - (y + pad) / sprite.image.Height();
}

// Only adds shapes, in a view box 100 wide and 200 high, and leaves rasterising to the caller. The
// id is a parameter because it must not clash with another gradient in the same document. The
// parts go from back to front: string, knot, body, then the two glints.
void AddBalloon(Svg& svg, Color color, std::string_view gradientId) {
    const std::string id(gradientId);
    // The light centre sits up and to the left, at 36% and 30% of the body's box, on the same side
    // as the white glints.
    svg.RadialGradient(id, color.Lighter(0.5f), color.Lighter(-0.04f), 0.36, 0.3, 0.72);
    const std::string body =
        "M50 4 C 82 4 96 30 96 58 C 96 92 68 118 50 122 C 32 118 4 92 4 58 C 4 30 18 4 50 4 Z";
    svg.Add(
        "<path d='M50 128 C 38 146 62 160 50 178 C 42 188 52 194 50 198' fill='none' stroke='#8c88a8' "
        "stroke-width='2.6' stroke-linecap='round'/>");
    // Fmt fills the % marks in order, so the arguments must follow the order in the text. The knot
    // starts at y 118 and the body, painted next, reaches down to y 122 and hides its upper edge.
    svg.Add(
        Fmt("<path d='M43 126 L57 126 L53 118 L47 118 Z' fill='%' stroke='%' stroke-width='3' "
            "stroke-linejoin='round'/>",
            color.Lighter(-0.25f), color.Lighter(-0.25f)));
    svg.Add("<path d='" + body + "' fill='url(#" + id + ")' stroke='" + color.Lighter(-0.22f).Hex() +
            "' stroke-width='1.6'/>");
    svg.Add(
        "<ellipse cx='30' cy='34' rx='10' ry='17' fill='#fff' fill-opacity='0.55' transform='rotate(25 30 "
        "34)'/>");
    svg.Add("<circle cx='24' cy='60' r='4' fill='#fff' fill-opacity='0.45'/>");
}

// `units` is the width of the whole view box. The body spans x 4 to 96, so it is about 92% of that
// width.
Sprite Balloon(Color color, double units) {
    // View box 100 x 200: body from y 4 to 122, knot, then the string; the pivot is the body's centre.
    Svg svg(100, 200);
    AddBalloon(svg, color, "body");
    const int w = Px(units);
    const Image art = Rasterise(svg, w, w * 2);
    // The body's centre is at y (4 + 122) / 2 = 63 of 200. For one unit, w is 216 and the art is
    // 432 high, so y is about 136. With 22 pixels of shadow padding the canvas is 260 x 476, and
    // the pivot becomes about (0.5, 0.67).
    return ShadowedWithPivot(art, w * 0.5, w * 2 * 63.0 / 200.0);
}

Sprite Bubble() {
    Svg svg(100, 100);
    // The film's opacity rises from 0.05 in the middle to 0.5 at the edge, so what lies behind the
    // bubble shows through its centre.
    svg.RadialGradient("film", Color{200, 240, 255, 255}, Color{120, 200, 255, 255}, 0.5, 0.5, 0.5, 0.05,
                       0.5);
    // The corner-to-corner direction makes the rim run from pink at the top left to blue at the
    // bottom right.
    svg.LinearGradient("rim", Color{255, 150, 220, 255}, Color{110, 220, 255, 255}, 0, 0, 1, 1);
    svg.Add("<circle cx='50' cy='50' r='47' fill='url(#film)'/>");
    svg.Add(
        "<circle cx='50' cy='50' r='46' fill='none' stroke='url(#rim)' stroke-width='3' "
        "stroke-opacity='0.85'/>");
    svg.Add(
        "<path d='M22 40 A 30 30 0 0 1 44 20' fill='none' stroke='#fff' stroke-width='6' "
        "stroke-linecap='round' "
        "stroke-opacity='0.9'/>");
    svg.Add("<circle cx='70' cy='74' r='4' fill='#fff' fill-opacity='0.7'/>");
    // A bubble gets a plain margin of 4 pixels and no shadow. BubblePop uses the same size, margin
    // and centre, so the two pictures line up when one replaces the other.
    return {Pad(Rasterise(svg, Px(1.8), Px(1.8)), 4)};
}

Sprite BubblePop() {
    Svg svg(100, 100);
    // Eight drops stand 45 degrees apart on a circle of radius 38. Even ones are blue with radius
    // 7.5, odd ones pink with radius 5. The first is at (88, 50) and reaches x 95.5, so the ring
    // stays inside the view box.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        svg.Add(Fmt("<circle cx='%' cy='%' r='%' fill='%' fill-opacity='0.8'/>", 50 + 38 * std::cos(a),
                    50 + 38 * std::sin(a), i % 2 ? 5.0 : 7.5,
                    i % 2 ? Color{255, 170, 225, 255} : Color{130, 215, 255, 255}));
    }
    svg.Add(
        "<circle cx='50' cy='50' r='26' fill='none' stroke='#bfe9ff' stroke-width='3' stroke-dasharray='8 "
        "7'/>");
    return {Pad(Rasterise(svg, Px(1.8), Px(1.8)), 4)};
}

Sprite Tree() {
    // View box 660 x 900 = 6.6 x 9 world units; placed at (-4.6, 0.1) its canopy covers all ten fruit
    // slots of the fruit basket game, fruit included.
    Svg svg(660, 900);
    // This gradient runs sideways, light on the left and dark on the right, which makes the trunk
    // look round.
    svg.LinearGradient("trunk", kWood.Lighter(0.1f), kWood.Lighter(-0.25f), 0, 0, 1, 0);
    // The trunk and the branch go in before the crown, whose puffs cover their upper ends at y
    // 520.
    svg.Add(
        "<path d='M282 520 C 290 640 286 780 240 880 L 430 880 C 380 780 372 640 378 520 Z' "
        "fill='url(#trunk)'/>");
    svg.Add(
        Fmt("<path d='M330 600 C 300 560 250 540 220 520' fill='none' stroke='%' stroke-width='26' "
            "stroke-linecap='round'/>",
            kWood.Lighter(-0.1f)));
    svg.Add(Fmt("<ellipse cx='335' cy='884' rx='150' ry='16' fill='%' fill-opacity='0.35'/>",
                kLeaf.Lighter(-0.5f)));
    // Each row holds a puff's centre x, centre y and radius in view box units, 100 to a world
    // unit.
    const double blobs[][3] = {{330, 250, 205}, {170, 260, 140}, {492, 262, 150}, {152, 420, 112},
                               {520, 420, 120}, {330, 410, 170}, {236, 120, 112}, {424, 120, 112},
                               {98, 478, 80},   {574, 478, 78},  {330, 78, 80},   {232, 500, 90},
                               {430, 500, 90}};
    // Each puff is lit from the top left; a darker rim under all of them gives the crown depth.
    svg.RadialGradient("leaf", kLeaf.Lighter(0.3f), kLeaf.Lighter(-0.08f), 0.35, 0.3, 0.75);
    const Color dark = kLeaf.Lighter(-0.32f);
    // All dark discs are painted before the first lit one; in a single loop, a puff's rim would
    // fall across the puffs before it. Each disc is 12 lower and 5 larger than its puff, so the
    // rim shows 17 units at the bottom and none at the top. For the first puff the disc covers y
    // 52 to 472, the lit circle y 45 to 455.
    for (const auto& b : blobs)
        svg.Add(Fmt("<circle cx='%' cy='%' r='%' fill='%'/>", b[0], b[1] + 12, b[2] + 5, dark));
    for (const auto& b : blobs)
        svg.Add(Fmt("<circle cx='%' cy='%' r='%' fill='url(#leaf)'/>", b[0], b[1], b[2]));
    return {Shadowed(Rasterise(svg, Px(6.6), Px(9.0)))};
}

Sprite Basket() {
    // View box 260 x 210 = 2.6 x 2.1 units. The pivot is the centre of the round label where the
    // numeral (Sprites/numerals, 0.8 units) sits.
    Svg svg(260, 210);
    const Color light = kWood.Lighter(0.25f), dark = kWood.Lighter(-0.3f);
    svg.LinearGradient("body", light, kWood.Lighter(-0.1f));
    // The handle's ends at y 100 are hidden later by the rim band, which covers y 88 to 116.
    svg.Add(
        Fmt("<path d='M46 100 C 46 14, 214 14, 214 100' fill='none' stroke='%' stroke-width='16' "
            "stroke-linecap='round'/>",
            dark));
    svg.Add("<path d='M18 100 L242 100 L216 196 Q130 212 44 196 Z' fill='url(#body)' stroke='" + dark.Hex() +
            "' stroke-width='4' stroke-linejoin='round'/>");
    // Three rows of weave at y 128, 154 and 180. Each is 8 units shorter at both ends than the one
    // above, about the taper of the sides, so the lines stay inside the body: the first runs from
    // x 28 to 232, the last from 44 to 216.
    for (int i = 0; i < 3; ++i)
        svg.Add(Fmt(
            "<path d='M% % L% %' stroke='%' stroke-width='5' stroke-linecap='round' stroke-opacity='0.6'/>",
            28.0 + i * 8, 128.0 + i * 26, 232.0 - i * 8, 128.0 + i * 26, dark));
    // The uprights are 30 apart at the top and 26 at the bottom, so they lean inwards with the
    // sides. The fourth one stands straight at x 130.
    for (int i = 0; i < 7; ++i)
        svg.Add(Fmt("<path d='M% 112 L% 196' stroke='%' stroke-width='4' stroke-opacity='0.45'/>",
                    40.0 + i * 30, 52.0 + i * 26, dark));
    svg.Add(Fmt("<rect x='10' y='88' width='240' height='28' rx='14' fill='%' stroke='%' stroke-width='4'/>",
                light, dark));
    // The label comes last to cover the weave. Its centre (130, 152) is repeated in the pivot
    // below, so the two must be changed together.
    svg.Add(Fmt("<circle cx='130' cy='152' r='44' fill='#fff' stroke='%' stroke-width='4'/>", dark));
    const Image art = Rasterise(svg, Px(2.6), Px(2.1));
    // At 562 x 454 pixels the label's centre is near (281, 329). The shadow makes the canvas 606 x
    // 498, which puts the pivot at about (0.5, 0.3).
    return ShadowedWithPivot(art, art.Width() * 0.5, art.Height() * 152.0 / 210.0);
}

// The figure is layered from back to front: legs, shoes, arms and hands, sleeves, shirt, neck and
// head, hair, face. Many parts rely on a later one to hide where they join.
Sprite Kid(Color shirt) {
    // View box 280 x 480 = 2.8 x 4.8 units: a waving child in a shirt and shoes of the colour.
    Svg svg(280, 480);
    const Color pants{70, 82, 128, 255};
    svg.LinearGradient("shirt", shirt.Lighter(0.2f), shirt.Lighter(-0.12f));
    // Draws a limb as one thick line along path data `d`; the round caps and joins shape its ends
    // and bends without a separate outline.
    auto limb = [&](const char* d, Color c, double w) {
        svg.Add(
            Fmt("<path d='%' fill='none' stroke='%' stroke-width='%' stroke-linecap='round' "
                "stroke-linejoin='round'/>",
                d, c, w));
    };
    // The legs start at y 300, behind the shirt, whose hem is at y 320. Their rounded lower ends
    // run into the shoes drawn next.
    limb("M114 300 L108 420", pants, 42);
    limb("M166 300 L172 420", pants, 42);
    svg.Add(Fmt("<ellipse cx='100' cy='440' rx='34' ry='18' fill='%'/>", shirt.Lighter(-0.2f)));
    svg.Add(Fmt("<ellipse cx='180' cy='440' rx='34' ry='18' fill='%'/>", shirt.Lighter(-0.2f)));
    // Bare arms out of short sleeves: the left one waves, the right one hangs.
    limb("M98 184 C 74 150 58 116 48 80", kSkin, 24);
    limb("M182 184 C 206 222 216 256 222 288", kSkin, 24);
    svg.Add(Fmt("<circle cx='46' cy='66' r='20' fill='%'/>", kSkin));
    svg.Add(Fmt("<circle cx='224' cy='300' r='19' fill='%'/>", kSkin));
    // The sleeves are 40 wide over arms of 24 and stop short of the hands. They come before the
    // shirt so that it covers their inner ends.
    limb("M104 186 L84 156", shirt.Lighter(0.05f), 40);
    limb("M176 186 L194 214", shirt.Lighter(-0.05f), 40);
    svg.Add(
        "<path d='M84 190 Q84 162 112 160 L168 160 Q196 162 196 190 L204 310 Q204 320 194 320 L86 320 "
        "Q76 320 76 310 Z' fill='url(#shirt)' stroke='" +
        shirt.Lighter(-0.3f).Hex() + "' stroke-width='3' stroke-linejoin='round'/>");
    svg.Add(
        "<path d='M122 162 Q140 182 158 162' fill='none' stroke='#fff' stroke-width='6' "
        "stroke-linecap='round'/>");
    svg.Add("<polygon points='" + PolygonPoints(5, 140, 238, 26, 11) + "' fill='#fff' fill-opacity='0.9'/>");
    // The ears go in before the head, which hides their inner halves.
    svg.Add(Fmt("<circle cx='78' cy='100' r='14' fill='%'/><circle cx='202' cy='100' r='14' fill='%'/>",
                kSkin.Lighter(-0.06f), kSkin.Lighter(-0.06f)));
    // The head reaches y 156 and covers the top of the neck, which ends at y 168, just above the
    // lowest part of the white collar.
    svg.Add(Fmt("<rect x='124' y='140' width='32' height='28' rx='10' fill='%'/>", kSkin));
    svg.Add(Fmt("<circle cx='140' cy='92' r='64' fill='%'/>", kSkin));
    svg.Add(
        Fmt("<path d='M76 92 C 70 40 100 22 140 22 C 184 22 212 44 204 96 C 196 70 180 56 160 54 C 150 66 "
            "120 70 96 64 C 86 72 80 82 76 92 Z' fill='%'/>",
            kHair));
    // The eyes follow the hair so the fringe cannot cover them. Their white dots are both shifted
    // 3 units right and up, which keeps the gaze even.
    svg.Add(Fmt("<circle cx='118' cy='100' r='8' fill='%'/><circle cx='162' cy='100' r='8' fill='%'/>", kInk,
                kInk));
    svg.Add("<circle cx='121' cy='97' r='2.6' fill='#fff'/><circle cx='165' cy='97' r='2.6' fill='#fff'/>");
    svg.Add(
        "<ellipse cx='104' cy='122' rx='11' ry='7' fill='#ff8fa3' fill-opacity='0.6'/>"
        "<ellipse cx='176' cy='122' rx='11' ry='7' fill='#ff8fa3' fill-opacity='0.6'/>");
    svg.Add(
        Fmt("<path d='M118 126 Q140 148 162 126' fill='none' stroke='%' stroke-width='6' "
            "stroke-linecap='round'/>",
            Color{170, 60, 60, 255}));
    return {Shadowed(Rasterise(svg, Px(2.8), Px(4.8)))};
}

Sprite PaintSplash(Color color) {
    Svg svg(100, 100);
    svg.RadialGradient("paint", color.Lighter(0.3f), color.Lighter(-0.1f), 0.4, 0.35, 0.7);
    svg.Add(
        "<path d='M50 10 C 62 10 64 22 72 22 C 82 22 88 14 92 24 C 96 34 84 38 86 48 C 88 58 98 62 94 72 "
        "C 90 82 78 76 72 84 C 66 92 62 96 50 94 C 38 92 36 84 28 84 C 18 84 8 80 8 68 C 8 58 18 56 16 46 "
        "C 14 36 4 30 12 20 C 20 12 30 22 38 18 C 44 14 42 10 50 10 Z' fill='url(#paint)'/>");
    // A gradient is fitted to the box of the shape that uses it, so each small drop is shaded on
    // its own and not as part of the large splash.
    svg.Add(
        "<circle cx='90' cy='90' r='6' fill='url(#paint)'/><circle cx='10' cy='92' r='4' "
        "fill='url(#paint)'/>");
    svg.Add(
        "<ellipse cx='38' cy='36' rx='12' ry='7' fill='#fff' fill-opacity='0.35' transform='rotate(-30 38 "
        "36)'/>");
    // The 40 pixels leave room for the border: 324 - 40 = 284, and 9 pixels on each side make 302,
    // within the 324 pixels of 1.5 units. The transparent padding and the shadow still make the
    // canvas larger, 352 pixels.
    return {Sticker(Rasterise(svg, Px(1.5) - 40, Px(1.5) - 40), 9.0f)};
}

Sprite PaintDrop() {
    // White with light grey shading: the game tints it with the colour it stands for.
    Svg svg(100, 100);
    // The grey has equal channels, so the shading brings no hue of its own.
    svg.LinearGradient("drop", Color{255, 255, 255, 255}, Color{206, 206, 206, 255});
    svg.Add(
        "<path d='M50 6 C 62 30 84 48 84 66 C 84 86 68 96 50 96 C 32 96 16 86 16 66 C 16 48 38 30 50 6 Z' "
        "fill='url(#drop)'/>");
    svg.Add("<ellipse cx='36' cy='64' rx='7' ry='13' fill='#fff' transform='rotate(20 36 64)'/>");
    return {Shadowed(Rasterise(svg, Px(0.9), Px(0.9)))};
}

Sprite CountingBox(Context& ctx) {
    const Color box = Display(GameColor::PINK), ribbon = Display(GameColor::YELLOW);
    Svg svg(240, 240);
    svg.LinearGradient("box", box.Lighter(0.2f), box.Lighter(-0.1f));
    // This white square shows 9 units around the pink one and serves as the border, which is why
    // the box ends in Shadowed and not in Sticker.
    svg.Add("<rect x='0' y='0' width='240' height='240' rx='30' fill='#fff'/>");
    svg.Add("<rect x='9' y='9' width='222' height='222' rx='24' fill='url(#box)'/>");
    svg.Add(Fmt("<rect x='102' y='9' width='36' height='222' fill='%'/>", ribbon));
    svg.Add(Fmt("<rect x='9' y='102' width='222' height='36' fill='%'/>", ribbon));
    svg.Add(Fmt("<circle cx='120' cy='120' r='58' fill='#fff' stroke='%' stroke-width='6'/>",
                ribbon.Lighter(-0.2f)));
    // The question mark comes from TextMask as a picture, so it is drawn onto the pixels after the
    // SVG is rasterised. This has to happen before the shadow is added, since the centring uses
    // the size of the bare box.
    Image art = Rasterise(svg, Px(2.4), Px(2.4));
    const Image q = Silhouette(TextMask(ctx, "?", 0.62), box.Lighter(-0.15f));
    DrawOver(art, q, (art.Width() - q.Width()) / 2, (art.Height() - q.Height()) / 2);
    return {Shadowed(art)};
}

Sprite CountingFrame() {
    Svg svg(260, 320);
    // The blue frame is a full rectangle with a smaller white one on top, leaving 10 units visible
    // on each side.
    svg.Add("<rect x='0' y='0' width='260' height='320' rx='30' fill='" +
            Display(GameColor::BLUE).Lighter(0.5f).Hex() + "'/>");
    svg.Add("<rect x='10' y='10' width='240' height='300' rx='22' fill='#fff'/>");
    return {Shadowed(Rasterise(svg, Px(2.6), Px(3.2)))};
}

Sprite Caption(Color rim) {
    Svg svg(240, 70);
    // A corner radius of half the height gives fully round ends. The white inset is 6 units
    // smaller in both position and radius, 35 against 29, so the rim keeps one width around the
    // curves.
    svg.Add(Fmt("<rect x='0' y='0' width='240' height='70' rx='35' fill='%'/>", rim));
    svg.Add("<rect x='6' y='6' width='228' height='58' rx='29' fill='#fff'/>");
    return {Shadowed(Rasterise(svg, Px(2.4), Px(0.7)))};
}

Sprite Starfish() {
    const Color coral{255, 128, 72, 255};
    Svg svg(100, 100);
    svg.RadialGradient("skin", Color{255, 196, 120, 255}, coral.Lighter(-0.1f), 0.5, 0.5, 0.55);
    const std::string pts = PolygonPoints(5, 50, 54, 46, 20);
    // The outline uses the same gradient as the fill and adds 7 units outside the polygon with
    // round joins, which turns its sharp corners into soft arms.
    svg.Add("<polygon points='" + pts +
            "' fill='url(#skin)' stroke='url(#skin)' stroke-width='14' stroke-linejoin='round'/>");
    for (int i = 0; i < 5; ++i) {
        // The angle starts at -90 degrees, which is straight up because y grows downwards in SVG.
        // Around the polygon's centre (50, 54) the dots lie at radii 25 and 36, so the first arm
        // has them at (50, 29) and (50, 18).
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / 5;
        for (int k = 1; k <= 2; ++k)
            svg.Add(Fmt("<circle cx='%' cy='%' r='2.6' fill='#fff' fill-opacity='0.8'/>",
                        50 + (14 + 11 * k) * std::cos(a), 54 + (14 + 11 * k) * std::sin(a)));
    }
    svg.Add(
        Fmt("<circle cx='43' cy='52' r='4' fill='%'/><circle cx='57' cy='52' r='4' fill='%'/>", kInk, kInk));
    svg.Add(
        Fmt("<path d='M43 61 Q50 68 57 61' fill='none' stroke='%' stroke-width='3' stroke-linecap='round'/>",
            kInk));
    // Kettle, EmptyGlass and Jaguar use this same size: 518 - 44 = 474 pixels, or 492 with the
    // border, which fits in the 518 pixels of 2.4 units.
    return {Sticker(Rasterise(svg, Px(2.4) - 44, Px(2.4) - 44), 9.0f)};
}

Sprite Kettle() {
    const Color body{230, 72, 64, 255};
    Svg svg(100, 100);
    svg.LinearGradient("enamel", body.Lighter(0.25f), body.Lighter(-0.15f));
    // Handle arched over the lid, spout rising to the right, a round body on a flat base.
    svg.Add(
        Fmt("<path d='M30 44 Q30 14 50 14 Q70 14 70 44' fill='none' stroke='%' stroke-width='7' "
            "stroke-linecap='round'/>",
            kInk.Lighter(0.2f)));
    // The spout and the handle precede the body so that it covers the places where they join it.
    svg.Add("<path d='M70 62 L88 40 Q92 36 94 40 L82 70 Z' fill='url(#enamel)'/>");
    svg.Add("<path d='M22 84 Q14 84 16 70 Q20 44 50 42 Q80 44 84 70 Q86 84 78 84 Z' fill='url(#enamel)'/>");
    svg.Add(Fmt("<ellipse cx='50' cy='43' rx='20' ry='5' fill='%'/>", body.Lighter(-0.25f)));
    svg.Add(Fmt("<circle cx='50' cy='36' r='5' fill='%'/>", kInk.Lighter(0.2f)));
    // The base bar starts at y 82, two units above the body's lower edge, so no gap shows between
    // them.
    svg.Add(Fmt("<rect x='20' y='82' width='60' height='6' rx='3' fill='%'/>", kInk.Lighter(0.2f)));
    svg.Add(
        "<path d='M30 58 Q34 50 44 48' fill='none' stroke='#fff' stroke-opacity='0.7' stroke-width='4' "
        "stroke-linecap='round'/>");
    return {Sticker(Rasterise(svg, Px(2.4) - 44, Px(2.4) - 44), 9.0f)};
}

Sprite EmptyGlass() {
    const Color glass{170, 214, 240, 255};
    Svg svg(100, 100);
    // A tumbler seen a little from above: clear, so the back rim and the base show through.
    svg.Add(
        Fmt("<path d='M24 18 L32 88 Q50 94 68 88 L76 18 Z' fill='%' fill-opacity='0.45' stroke='%' "
            "stroke-width='3' stroke-linejoin='round'/>",
            glass, kSlate.Lighter(0.2f)));
    // The mouth spans x 24 to 76, exactly the top corners of the walls, so changing one means
    // changing the other.
    svg.Add(
        Fmt("<ellipse cx='50' cy='18' rx='26' ry='7' fill='%' fill-opacity='0.35' stroke='%' "
            "stroke-width='3'/>",
            glass.Lighter(0.4f), kSlate.Lighter(0.2f)));
    // At y 86 the walls are about 36 units apart; the base ellipse is 34 wide and stays just
    // inside them.
    svg.Add(
        Fmt("<ellipse cx='50' cy='86' rx='17' ry='4' fill='none' stroke='%' stroke-opacity='0.6' "
            "stroke-width='2.5'/>",
            kSlate.Lighter(0.3f)));
    svg.Add(
        "<path d='M33 26 L39 80' stroke='#fff' stroke-opacity='0.9' stroke-width='5' "
        "stroke-linecap='round'/>");
    svg.Add(
        "<path d='M64 28 L62 46' stroke='#fff' stroke-opacity='0.7' stroke-width='3' "
        "stroke-linecap='round'/>");
    return {Sticker(Rasterise(svg, Px(2.4) - 44, Px(2.4) - 44), 9.0f)};
}

Sprite Jaguar() {
    const Color coat{236, 170, 60, 255};
    Svg svg(100, 100);
    svg.RadialGradient("coat", coat.Lighter(0.3f), coat.Lighter(-0.08f), 0.5, 0.45, 0.6);
    // A big cat's head: round ears, a broad face, a pale muzzle.
    svg.Add(
        "<circle cx='24' cy='26' r='12' fill='url(#coat)'/><circle cx='76' cy='26' r='12' "
        "fill='url(#coat)'/>");
    // The inner ears also go in before the head, so its edge cuts across both circles of an ear
    // alike.
    svg.Add(
        Fmt("<circle cx='24' cy='26' r='6' fill='%'/><circle cx='76' cy='26' r='6' fill='%'/>", kInk, kInk));
    svg.Add("<ellipse cx='50' cy='54' rx='38' ry='35' fill='url(#coat)'/>");
    // The jaguar's mark: plain black rings, each with a spot inside.
    const double rosettes[][3] = {{50, 27, 4.2}, {37, 31, 3.6}, {63, 31, 3.6}, {19, 52, 3.6},
                                  {81, 52, 3.6}, {25, 70, 3.2}, {75, 70, 3.2}};
    const Color ring = coat.Lighter(-0.75f);
    for (const auto& r : rosettes) {
        // The outline is centred on the radius. For radius 4.2 it covers 3.3 to 5.1, and the inner
        // spot has radius 1.26, so a band of darker coat stays visible between them.
        svg.Add(Fmt("<circle cx='%' cy='%' r='%' fill='%' stroke='%' stroke-width='1.8'/>", r[0], r[1], r[2],
                    coat.Lighter(-0.2f), ring));
        svg.Add(Fmt("<circle cx='%' cy='%' r='%' fill='%'/>", r[0], r[1], r[2] * 0.3, ring));
    }
    // The muzzle's top is at y 57, just below the eyes, which end at y 56. It comes before the
    // nose, mouth and whiskers, which are drawn on it.
    svg.Add(Fmt("<ellipse cx='50' cy='70' rx='17' ry='13' fill='%'/>", kCream));
    svg.Add(
        Fmt("<ellipse cx='38' cy='50' rx='5' ry='6' fill='%'/><ellipse cx='62' cy='50' rx='5' ry='6' "
            "fill='%'/>",
            kInk, kInk));
    svg.Add("<circle cx='39.5' cy='48' r='1.8' fill='#fff'/><circle cx='63.5' cy='48' r='1.8' fill='#fff'/>");
    svg.Add(
        Fmt("<path d='M44 62 L56 62 L50 69 Z' fill='%' stroke='%' stroke-width='2' stroke-linejoin='round'/>",
            kInk, kInk));
    // One path holds two strokes: a short line down from the tip of the nose, then a separate
    // curve for the smile.
    svg.Add(
        Fmt("<path d='M50 69 L50 73 M42 75 Q50 80 58 75' fill='none' stroke='%' stroke-width='2.4' "
            "stroke-linecap='round'/>",
            kInk));
    svg.Add(
        Fmt("<path d='M34 68 L16 64 M34 72 L17 74 M66 68 L84 64 M66 72 L83 74' stroke='%' "
            "stroke-width='1.4' stroke-linecap='round'/>",
            kInk.Lighter(0.3f)));
    return {Sticker(Rasterise(svg, Px(2.4) - 44, Px(2.4) - 44), 9.0f)};
}

}  // namespace bake

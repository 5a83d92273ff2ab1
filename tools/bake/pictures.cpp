// Pictures from Noto Color Emoji: stickers, animal variants and counting icons.
#include <algorithm>
#include <cmath>

#include "recipes.h"

namespace bake {

namespace {

constexpr char32_t kCrown = 0x1F451, kFlower = 0x1F33C, kBow = 0x1F380, kBalloon = 0x1F388;
constexpr float kStickerBorder = 9.0f;

// Pixels a sticker adds around its art on each side.
int StickerMargin() {
    // The border is rounded up so a fractional width would still get whole pixels. At 9 the margin
    // is 12 plus ShadowPad().
    return static_cast<int>(std::ceil(kStickerBorder)) + 3 + ShadowPad();
}

}  // namespace

Image EmojiArt(Context& ctx, char32_t codepoint, int size) {
    return FitCrisp(ctx.fonts.Emoji(codepoint), size);
}

// The margin comes off both sides before the art is fitted, so `units` measures the finished
// sticker, border and shadow included.
Sprite EmojiSticker(Context& ctx, char32_t codepoint, double units) {
    return {Sticker(EmojiArt(ctx, codepoint, Px(units) - 2 * StickerMargin()), kStickerBorder)};
}

Sprite EmojiStickerInHue(Context& ctx, char32_t codepoint, float hue, double units) {
    // The hue is turned before Sticker adds the border, which therefore keeps its own colour.
    const Image art = TurnedToHue(EmojiArt(ctx, codepoint, Px(units) - 2 * StickerMargin()), hue);
    return {Sticker(art, kStickerBorder)};
}

// Variants 1 to 4 draw a prop over the animal, and any other number gives the plain animal. Both
// go onto one canvas before Sticker runs, so they share a single border.
Sprite AnimalVariant(Context& ctx, char32_t codepoint, int variant, double units) {
    const int s = Px(units) - 2 * StickerMargin();
    Image canvas(s, s);
    switch (variant) {
        case 1: {
            const Image art = FlipHorizontal(EmojiArt(ctx, codepoint, s * 80 / 100));
            const Image balloon = EmojiArt(ctx, kBalloon, s * 42 / 100);
            DrawOver(canvas, art, 0, s - art.Height());
            DrawOver(canvas, balloon, s - balloon.Width(), 0);
            break;
        }
        case 2: {
            const Image crown = EmojiArt(ctx, kCrown, s * 38 / 100);
            // The animal gives up only 55% of the crown's height, so the crown overlaps its head.
            // With s = 200 and a crown 76 high, lift is 41, the animal is fitted into 159 and 35
            // rows overlap.
            const int lift = crown.Height() * 55 / 100;
            const Image art = EmojiArt(ctx, codepoint, s - lift);
            DrawOver(canvas, art, (s - art.Width()) / 2, lift + (s - lift - art.Height()));
            DrawOver(canvas, crown, (s - crown.Width()) / 2, 0);
            break;
        }
        case 3: {
            const Image art = Rotate(EmojiArt(ctx, codepoint, s * 84 / 100), -10.0f);
            const Image flower = EmojiArt(ctx, kFlower, s * 34 / 100);
            // Raised by a twentieth of the canvas, which leaves more room for the flower in the
            // bottom right corner.
            DrawOver(canvas, art, (s - art.Width()) / 2, (s - art.Height()) / 2 - s / 20);
            DrawOver(canvas, flower, s - flower.Width(), s - flower.Height());
            break;
        }
        case 4: {
            const Image art = FlipHorizontal(EmojiArt(ctx, codepoint, s * 90 / 100));
            const Image bow = EmojiArt(ctx, kBow, s * 32 / 100);
            DrawOver(canvas, art, (s - art.Width()) / 2, s - art.Height());
            DrawOver(canvas, bow, 0, 0);
            break;
        }
        default:
            canvas = EmojiArt(ctx, codepoint, s);
            break;
    }
    return {Sticker(canvas, kStickerBorder)};
}

Sprite CountingIcon(Context& ctx, char32_t codepoint, int count, double units) {
    // Objects per row, top to bottom: small counts read at a glance, larger ones as even rows.
    static const std::vector<std::vector<int>> kRows = {{1},    {2},       {1, 2},    {2, 2},    {2, 1, 2},
                                                        {3, 3}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}, {3, 4, 3}};
    // Counts below 1 show one object and counts above 10 show ten.
    const std::vector<int>& rows = kRows[static_cast<std::size_t>(std::clamp(count, 1, 10) - 1)];
    const int widest = *std::max_element(rows.begin(), rows.end());
    const int s = Px(units) - 2 * ShadowPad();
    // The longer of the two directions sets the cell, so the grid fits both ways. Count 5 has
    // three rows at most two wide, so s = 300 gives cells of 100.
    const double cell = static_cast<double>(s) / std::max<int>(widest, static_cast<int>(rows.size()));
    const int item = static_cast<int>(cell * (count == 1 ? 0.86 : 0.94));
    // StickerMargin() includes the shadow, which is added back here: only border room comes out of
    // the item, and shadows may reach past it. An item of 94 leaves 70 for the art.
    const Image art = Sticker(EmojiArt(ctx, codepoint, item - 2 * StickerMargin() + 2 * ShadowPad()), 6.0f);
    Image canvas(s, s);
    const double top = (s - cell * static_cast<double>(rows.size())) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row is centred by itself. For count 5 with cells of 100, the single middle object
        // starts at 100 and is centred at 150.
        const double left = (s - cell * rows[r]) / 2;
        for (int c = 0; c < rows[r]; ++c) {
            const double cx = left + cell * (c + 0.5), cy = top + cell * (static_cast<double>(r) + 0.5);
            DrawOver(canvas, art, static_cast<int>(std::lround(cx - art.Width() / 2.0)),
                     static_cast<int>(std::lround(cy - art.Height() / 2.0)));
        }
    }
    // Puts back the shadow margin taken off s above.
    return {Pad(canvas, ShadowPad())};
}

}  // namespace bake

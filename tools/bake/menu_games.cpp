// The small picture of each mini-game on its menu button: a white card showing the game's own things
// (a piece on its outline, a balloon, a bubble …), drawn with the game's recipes at the sprites' density
// and then halved, so it is baked at the size the menu shows it (one pixel per canvas unit).
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "recipes.h"

namespace bake {

namespace {

// Pixels of a finished picture (shadow included) and of its card's drawing area at the bake density.
constexpr int kShownPx = 160;
constexpr int kDrawPx = 2 * kShownPx;

// `art` cropped to what it shows.
Image Trimmed(const Image& art) {
    const Box shown = OpaqueBounds(art, 0.05f);
    return Crop(art, shown.x, shown.y, shown.width, shown.height);
}

// The picture area of the card: what the game's things are fitted into.
class Frame {
public:
    explicit Frame(int size) : canvas_(size, size) {}

    // Draws what `art` shows (its blank margin trimmed) shrunk, never grown, to fit `extent` of the area,
    // centred at (cx, cy) in 0..1, y down.
    void Place(const Image& whole, double cx, double cy, double extent) {
        const Image art = Trimmed(whole);
        const int box = static_cast<int>(std::lround(extent * canvas_.Width()));
        const Image fitted = art.Width() > box || art.Height() > box ? ResizeToFit(art, box, box) : art;
        DrawOver(canvas_, fitted, static_cast<int>(std::lround(cx * canvas_.Width() - fitted.Width() / 2.0)),
                 static_cast<int>(std::lround(cy * canvas_.Height() - fitted.Height() / 2.0)));
    }
    // Draws a finished SVG over the whole area.
    void Draw(const Svg& svg) { DrawOver(canvas_, Rasterise(svg, canvas_.Width(), canvas_.Height()), 0, 0); }
    const Image& Picture() const { return canvas_; }

private:
    Image canvas_;
};

// `art` with its colour channels multiplied by `tint`, as the game tints a white sprite.
Image Tinted(Image art, Color tint) {
    const Rgba t = tint.Premultiplied();
    for (Rgba& p : art.Pixels()) p = {p.r * t.r, p.g * t.g, p.b * t.b, p.a};
    return art;
}

// A sprite's picture with a smaller picture drawn with its centre on the sprite's pivot.
Image OnPivot(const Sprite& under, const Image& over) {
    Image out = under.image;
    const double x = under.pivotX * out.Width(), y = (1.0 - under.pivotY) * out.Height();
    DrawOver(out, over, static_cast<int>(std::lround(x - over.Width() / 2.0)),
             static_cast<int>(std::lround(y - over.Height() / 2.0)));
    return out;
}

// A balloon's body and knot with the top of its string: the part that reads at a small size.
Image BalloonTop(const Image& balloon) {
    return Crop(balloon, 0, 0, balloon.Width(), balloon.Height() * 70 / 100);
}

// A matching game: the solid piece lying half on the outline it fits into.
void PieceOnOutline(Frame& f, const Image& mask, Color fill) {
    f.Place(OutlineSlot(mask), 0.58, 0.57, 0.78);
    f.Place(SolidPiece(mask, fill), 0.42, 0.43, 0.78);
}

// The closed box of the counting panels beside an opened one showing `inside`, stacked top to bottom.
void CountingPanels(Context& ctx, Frame& f, std::initializer_list<Image> inside) {
    f.Place(CountingBox(ctx).image, 0.25, 0.28, 0.46);
    Image opened = CountingFrame().image;
    const int w = opened.Width(), h = opened.Height();
    const int band = h * 70 / 100 / static_cast<int>(inside.size());
    int top = (h - band * static_cast<int>(inside.size())) / 2;
    for (const Image& art : inside) {
        const Image fitted = ResizeToFit(Trimmed(art), w * 72 / 100, band * 92 / 100);
        DrawOver(opened, fitted, (w - fitted.Width()) / 2, top + (band - fitted.Height()) / 2);
        top += band;
    }
    f.Place(opened, 0.64, 0.58, 0.84);
}

void Draw(Context& ctx, std::string_view game, Frame& f) {
    const Color letterBalloon{196, 228, 255, 255}, shapeBalloon{255, 240, 190, 255};
    if (game == "letter_on_outline") {
        PieceOnOutline(f, TextMask(ctx, "A", 1.0), ItemColor(0));
    } else if (game == "number_on_outline") {
        PieceOnOutline(f, TextMask(ctx, "3", 1.0), ItemColor(3 + 2));
    } else if (game == "shape_on_outline") {
        PieceOnOutline(f, ShapeMask("STAR", 1.1), ShapeColor("STAR"));
    } else if (game == "letter_balloon") {
        const Image letter = SolidPiece(TextMask(ctx, "B", 0.9), ItemColor(1));
        f.Place(BalloonTop(OnPivot(Balloon(letterBalloon, 1.9), letter)), 0.5, 0.5, 1.0);
    } else if (game == "shape_balloon") {
        const Image heart = SolidPiece(ShapeMask("HEART", 1.0), ShapeColor("HEART"));
        f.Place(BalloonTop(OnPivot(Balloon(shapeBalloon, 1.9), heart)), 0.5, 0.5, 1.0);
    } else if (game == "letter_bubble") {
        Image bubble = Bubble().image;
        const Image letter = ResizeToFit(SolidPiece(TextMask(ctx, "C", 0.9), ItemColor(2)),
                                         bubble.Width() * 62 / 100, bubble.Width() * 62 / 100);
        DrawOver(bubble, letter, (bubble.Width() - letter.Width()) / 2,
                 (bubble.Height() - letter.Height()) / 2);
        f.Place(bubble, 0.5, 0.5, 0.98);
    } else if (game == "counting_panels") {
        CountingPanels(ctx, f,
                       {SolidPiece(TextMask(ctx, "2", 0.8), ItemColor(2 + 2)),
                        CountingIcon(ctx, 0x1F425, 2, 1.7).image});
    } else if (game == "colour_panels") {
        CountingPanels(ctx, f, {PaintSplash(ArtColor(GameColor::BLUE)).image});
    } else if (game == "fruit_basket") {
        const Image apple = EmojiArt(ctx, 0x1F34E, Px(0.55));
        f.Place(apple, 0.3, 0.24, 0.3);
        f.Place(apple, 0.5, 0.17, 0.3);
        f.Place(apple, 0.7, 0.24, 0.3);
        const Image numeral = SolidPiece(TextMask(ctx, "3", 0.8), ItemColor(3 + 2));
        f.Place(OnPivot(Basket(), numeral), 0.5, 0.64, 0.74);
    } else if (game == "colour_balloons") {
        f.Place(BalloonTop(Balloon(ArtColor(GameColor::YELLOW), 1.6).image), 0.66, 0.42, 0.8);
        f.Place(BalloonTop(Balloon(ArtColor(GameColor::RED), 1.6).image), 0.36, 0.58, 0.82);
    } else if (game == "sorting_bin") {
        f.Place(Tinted(SortingSlot().image, ArtColor(GameColor::RED)), 0.5, 0.7, 0.86);
        f.Place(EmojiArt(ctx, 0x1F353, Px(0.5)), 0.33, 0.3, 0.34);
        f.Place(EmojiArt(ctx, 0x1F34E, Px(0.5)), 0.66, 0.24, 0.34);
    } else if (game == "twin_shapes") {
        Svg line(100, 100);
        line.Add(
            Fmt("<path d='M26 28 C 46 40 54 60 74 72' fill='none' stroke='%' stroke-width='7' "
                "stroke-linecap='round'/>",
                ShapeColor("HEART").Lighter(-0.2f)));
        f.Draw(line);
        const Image heart = SolidPiece(ShapeMask("HEART", 1.0), ShapeColor("HEART"));
        f.Place(heart, 0.26, 0.28, 0.48);
        f.Place(heart, 0.74, 0.72, 0.48);
    } else if (game == "jigsaw_piece") {
        f.Place(EmojiArt(ctx, 0x1F9E9, Px(1.2)), 0.5, 0.5, 0.86);
    } else if (game == "animal_in_cell") {
        f.Place(Card(kWhite, Display(GameColor::BLUE).Lighter(0.45f), 1.75).image, 0.5, 0.5, 1.0);
        f.Place(EmojiArt(ctx, 0x1F981, Px(1.1)), 0.5, 0.5, 0.62);
    } else if (game == "missing_letter") {
        f.Place(EmojiArt(ctx, 0x1F415, Px(0.9)), 0.5, 0.3, 0.54);
        f.Place(SolidPiece(TextMask(ctx, "D", 0.5), ItemColor(3)), 0.2, 0.78, 0.32);
        f.Place(SolidPiece(TextMask(ctx, "O", 0.5), ItemColor(4)), 0.5, 0.78, 0.32);
        f.Place(LetterSlot().image, 0.8, 0.78, 0.34);
    } else if (game == "same_pictures") {
        const Image card = Card(kWhite, Display(GameColor::ORANGE).Lighter(0.3f), 1.9).image;
        Image pair = card;
        const Image face =
            ResizeToFit(EmojiArt(ctx, 0x1F430, Px(1.2)), card.Width() * 68 / 100, card.Width() * 68 / 100);
        DrawOver(pair, face, (pair.Width() - face.Width()) / 2, (pair.Height() - face.Height()) / 2);
        f.Place(Rotate(pair, 8.0f), 0.31, 0.36, 0.66);
        f.Place(Rotate(pair, -6.0f), 0.69, 0.64, 0.66);
    }
}

}  // namespace

std::span<const MenuGame> MenuGames() {
    static constexpr std::array<MenuGame, 16> kGames{{
        {"letter_on_outline", "Match Letter: the solid letter A lying half on its outline"},
        {"number_on_outline", "Match Numbers: the solid number 3 lying half on its outline"},
        {"shape_on_outline", "Match Shapes: the solid star lying half on its outline"},
        {"letter_balloon", "Letter Balloons: the pale blue balloon carrying the letter B"},
        {"shape_balloon", "Find Shapes: the cream balloon carrying a heart"},
        {"letter_bubble", "Bubble Pop: a soap bubble holding the letter C"},
        {"counting_panels",
         "Learn Counting: a closed gift box beside an opened panel with the number 2 and 2 chicks"},
        {"colour_panels", "Learn Colors: a closed gift box beside an opened panel with blue paint"},
        {"fruit_basket", "Fruit Basket: three apples over a basket labelled 3"},
        {"colour_balloons", "Balloon Pop: a red and a yellow balloon"},
        {"sorting_bin", "Item Sorting: a strawberry and an apple over a red bin"},
        {"twin_shapes", "Connecting Shapes: two hearts joined by a line"},
        {"jigsaw_piece", "Puzzle: a jigsaw piece"},
        {"animal_in_cell", "Animals: a lion in a cell of the grid"},
        {"missing_letter", "Words: a dog over D, O and an empty letter slot"},
        {"same_pictures", "Pairs: two cards with the same rabbit"},
    }};
    return kGames;
}

Sprite MenuGamePicture(Context& ctx, std::string_view game) {
    const int pad = ShadowPad();
    const int card = kDrawPx - 2 * pad;
    Svg svg(100, 100);
    svg.Add(Fmt("<rect x='0' y='0' width='100' height='100' rx='18' fill='%'/>", kSlate.Lighter(0.62f)));
    svg.Add("<rect x='3.5' y='3.5' width='93' height='93' rx='15' fill='#fff'/>");
    Image picture = Rasterise(svg, card, card);
    const int inset = card * 8 / 100;
    Frame frame(card - 2 * inset);
    Draw(ctx, game, frame);
    DrawOver(picture, frame.Picture(), inset, inset);
    return {Resize(Shadowed(picture), kShownPx, kShownPx), 0.5, 0.5, kPpu / 2};
}

}  // namespace bake

// Every recipe of the catalogue: from fonts, emoji and SVG text to a finished sprite picture.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts.h"
#include "image.h"
#include "style.h"
#include "svg.h"

namespace bake {

// A finished sprite: its picture, pivot (0..1, (0, 0) bottom-left) and pixels per world unit.
struct Sprite {
    Image image;
    double pivotX = 0.5, pivotY = 0.5;
    int ppu = kPpu;
};

// The pivot of a sprite made by Shadowed(art): the point (x, y) of `art` in pixels, y down.
void PivotAt(Sprite& sprite, double x, double y, int pad);

// What the recipes share: the fonts (thread-safe).
struct Context {
    Fonts& fonts;
};

// SVG text with each '%' replaced by the next argument (numbers via Num, text as is).
template <typename... Args>
std::string Fmt(std::string_view pattern, const Args&... args);

// --- emoji pictures (pictures.cpp) ---
// One emoji scaled crisply to fit a square of `size` pixels.
Image EmojiArt(Context& ctx, char32_t codepoint, int size);
// An emoji sticker: white border and shadow, fitting `units` world units.
Sprite EmojiSticker(Context& ctx, char32_t codepoint, double units);
// An emoji sticker whose main colour is turned to `hue` (degrees): a picture of a colour in that colour.
Sprite EmojiStickerInHue(Context& ctx, char32_t codepoint, float hue, double units);
// A variant of an animal picture: 0 plain, 1 mirrored with a balloon, 2 with a crown, 3 tilted with a flower,
// 4 mirrored with a bow; `units` is the picture's size.
Sprite AnimalVariant(Context& ctx, char32_t codepoint, int variant, double units);
// The counting icon for `count` objects (1..10), each the same emoji, in a square of `units`.
Sprite CountingIcon(Context& ctx, char32_t codepoint, int count, double units);

// --- letters, numbers, shapes (pieces.cpp) ---
// White mask of a text in Andika Bold whose capital height is `capUnits` world units.
Image TextMask(Context& ctx, std::string_view text, double capUnits);
// SVG points of a regular polygon (inner = 0) or a star (inner > 0, `corners` tips), centred at
// (cx, cy), the first corner straight up.
std::string PolygonPoints(int corners, double cx, double cy, double outer, double inner = 0);
// White mask of a GameShape (by its enumerator name) fitting `units` world units.
Image ShapeMask(std::string_view shape, double units);
// The display colour of the colour a shape (by its enumerator name) is drawn in.
Color ShapeColor(std::string_view shape);
// The colour of letter index 0..25 or number 1..10 (the palette in turn).
Color ItemColor(int index);

// --- interface (ui.cpp) ---
// A white icon glyph (play, pause, resume, home, replay, next, sound_on, sound_off, yes, cancel,
// back, exit) in a square of `px` pixels.
Image IconGlyph(std::string_view icon, int px);
Sprite Icon(std::string_view icon);
// A round button of the given colour carrying the icon.
Sprite RoundButton(std::string_view icon, Color color);
// A wide pill button for a caption, in the given colour.
Sprite WideButton(Color color);
Sprite Star(bool full);
// `stitched`: a dashed line inside the rim. SDL_image's rasteriser draws that dash pattern differently
// from run to run on small panels, so a small card goes without it and the bake stays deterministic.
Sprite Panel(double widthUnits, double heightUnits, Color fill, Color rim, bool stitched = true);
Sprite Banner();
Sprite ProgressTrack();
Sprite ProgressFill();
Sprite Card(Color fill, Color rim, double units);
Sprite CardBack();
Sprite LetterSlot();
Sprite SortingSlot();
Sprite Dim();
Sprite Effect(std::string_view kind);
Sprite Hand(Context& ctx);
Sprite CategoryTile(Context& ctx, std::string_view level);

// --- play things (things.cpp) ---
// A balloon in a 100 x 200 box of `svg` units (body at the top, the string down to the bottom); its
// gradient is named `gradientId`, so one document can carry several.
void AddBalloon(Svg& svg, Color color, std::string_view gradientId);
Sprite Balloon(Color color, double units);
Sprite Bubble();
Sprite BubblePop();
Sprite Tree();
Sprite Basket();
Sprite Kid(Color shirt);
Sprite PaintSplash(Color color);
Sprite PaintDrop();
Sprite CountingBox(Context& ctx);
Sprite CountingFrame();
Sprite Caption(Color fill);
Sprite Starfish();
// Word pictures that no emoji shows as the word means it.
Sprite Kettle();      // a stovetop kettle, not a teapot
Sprite EmptyGlass();  // a clear tumbler with nothing in it
Sprite Jaguar();      // a jaguar's head with plain ring rosettes, each with its spot

// --- scenery (scenery.cpp) ---
// A 1920 x 1080 background (ppu 108: it fills a 16:9 screen) of the named theme.
Sprite Background(std::string_view theme);
Sprite Slide(Context& ctx, int index);
Sprite LogoLetter(Context& ctx, int index);
Sprite LogoWord(Context& ctx);
Sprite LogoRays();

// --- the menu's pictures of the mini-games (menu_games.cpp) ---
struct MenuGame {
    std::string_view name;   // the sprite's name, as the game's menu-picture table names it
    std::string_view shows;  // the mini-game and what its picture shows
};
// The sixteen pictures, one per mini-game.
std::span<const MenuGame> MenuGames();
// The picture of the mini-game `name` on a white card, baked at the size the menu shows it.
Sprite MenuGamePicture(Context& ctx, std::string_view name);

// --- puzzles (puzzle.cpp) ---
// The full picture of a puzzle (the animal on its scene) in pixels of the board, and the animal alone
// where it lies in it. The animal is sized and placed so that the piece of each spot (board-local world
// units) holds as much of it as can be: every piece shows a part of the animal.
struct PuzzleArtwork {
    Image picture, animal;
};
PuzzleArtwork PuzzlePicture(Context& ctx, char32_t animal, Color sky,
                            const std::vector<std::pair<double, double>>& spots);
struct PuzzleSheet {
    Sprite base, picture, animal;
    std::vector<Sprite> pieces;  // piece k shows the cell of finalPos[k]
};
// Cuts the picture into one Voronoi cell per spot (board-local world units); each piece's pivot is
// its spot, so a piece placed at its spot on a board at the origin rebuilds the picture exactly.
PuzzleSheet CutPuzzle(const Image& picture, const std::vector<std::pair<double, double>>& spots);

// --- implementation of Fmt ---
namespace detail {
inline void Append(std::string& out, const std::string& v) {
    out += v;
}
inline void Append(std::string& out, std::string_view v) {
    out += v;
}
inline void Append(std::string& out, const char* v) {
    out += v;
}
inline void Append(std::string& out, double v) {
    out += Num(v);
}
inline void Append(std::string& out, int v) {
    out += std::to_string(v);
}
inline void Append(std::string& out, Color v) {
    out += v.Hex();
}
}  // namespace detail

template <typename... Args>
std::string Fmt(std::string_view pattern, const Args&... args) {
    std::string out;
    std::size_t pos = 0;
    auto next = [&](const auto& arg) {
        const std::size_t at = pattern.find('%', pos);
        out += pattern.substr(pos, at - pos);
        detail::Append(out, arg);
        pos = at + 1;
    };
    (next(args), ...);
    out += pattern.substr(pos);
    return out;
}

}  // namespace bake

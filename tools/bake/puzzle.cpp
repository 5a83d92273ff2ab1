// Puzzle pictures and their cut. Every pixel of the picture belongs to one piece: first the piece
// whose spot is nearest to the pixel's centre (ties go to the lower piece index), a Voronoi cut on
// the pixel grid; then, on every long enough edge between two pieces, a round knob of one piece
// reaches into the other, as on a jigsaw. A piece keeps its pixels unchanged and its pivot is its
// spot, so placing every piece at its spot on the board rebuilds the picture exactly.
#include <algorithm>
#include <cmath>
#include <limits>

#include "recipes.h"

namespace bake {

namespace {

// Picture and board sizes in world units; every finalPos of PuzzleInfos lies within +-2.0 of the centre.
constexpr double kPictureUnits = 4.4;
constexpr double kFrameUnits = 0.16;

}  // namespace

namespace {

// ---- where the animal goes: every piece must carry a part of it a child knows again

constexpr double kSmallestAnimal = 3.2;  // units across the animal's art, searched up to kLargestAnimal
constexpr double kLargestAnimal = 5.6;   // larger than the picture: the animal fills the frame
constexpr double kAnimalStep = 0.2;
constexpr double kMostCropped = 0.12;  // of the art's width or height that may lie past each edge
constexpr int kCoarse = 8;             // picture pixels per pixel of the placement search
constexpr float kOpaque = 0.5f;        // alpha from which a pixel counts as the animal's

struct Placement {
    double units = 0;       // the art's size
    double cx = 0, cy = 0;  // its centre in picture pixels
    bool mirrored = false;  // facing the other way
    double least = 0;       // the share of the animal in the piece with the least of it
};

// The size and place of the animal that give the piece with the least of it the most: a search over
// sizes and positions on a coarse grid, each piece being the Voronoi cell of its spot (the knobs move too
// few pixels to matter). The animal may reach a little past the picture's edges, as in a picture filled by
// its subject; of two placements within a hundredth of each other the smaller animal wins, then the one
// nearer the middle.
Placement PlaceAnimal(const Image& art, int size, const std::vector<std::pair<double, double>>& spots) {
    const int w = size / kCoarse;
    std::vector<std::size_t> owner(static_cast<std::size_t>(w) * w);
    std::vector<int> cellSize(spots.size());
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            const double px = (x + 0.5) * kCoarse, py = (y + 0.5) * kCoarse;
            std::size_t best = 0;
            double bestD = std::numeric_limits<double>::max();
            for (std::size_t k = 0; k < spots.size(); ++k) {
                const double sx = size / 2.0 + spots[k].first * kPpu,
                             sy = size / 2.0 - spots[k].second * kPpu;
                const double d = (px - sx) * (px - sx) + (py - sy) * (py - sy);
                if (d < bestD) best = k, bestD = d;
            }
            owner[static_cast<std::size_t>(y) * w + x] = best;
            ++cellSize[best];
        }
    Placement chosen;
    chosen.least = -1;
    double bestCentreGap = 0;
    for (const bool mirrored : {false, true})
        for (double units = kSmallestAnimal; units <= kLargestAnimal + 1e-9; units += kAnimalStep) {
            const Image largest = mirrored ? FlipHorizontal(art) : art;
            const double shrink = units / kLargestAnimal;
            const int mw = std::max(1, static_cast<int>(std::lround(largest.Width() * shrink / kCoarse)));
            const int mh = std::max(1, static_cast<int>(std::lround(largest.Height() * shrink / kCoarse)));
            const Image mask = Resize(largest, mw, mh);
            const int padX = static_cast<int>(mw * kMostCropped), padY = static_cast<int>(mh * kMostCropped);
            for (int oy = -padY; oy + mh <= w + padY; oy += 2)
                for (int ox = -padX; ox + mw <= w + padX; ox += 2) {
                    std::vector<int> animal(spots.size(), 0);
                    for (int y = std::max(0, -oy); y < mh && oy + y < w; ++y)
                        for (int x = std::max(0, -ox); x < mw && ox + x < w; ++x)
                            if (mask.At(x, y).a >= kOpaque)
                                ++animal[owner[static_cast<std::size_t>(oy + y) * w + ox + x]];
                    double least = 1;
                    for (std::size_t k = 0; k < spots.size(); ++k)
                        least =
                            std::min(least, cellSize[k] ? static_cast<double>(animal[k]) / cellSize[k] : 0.0);
                    const double cx = (ox + mw / 2.0) * kCoarse, cy = (oy + mh / 2.0) * kCoarse;
                    const double centreGap = std::hypot(cx - size / 2.0, cy - size / 2.0);
                    const bool clearlyBetter = least > chosen.least + 0.01;
                    const bool asGoodNearer = units == chosen.units && mirrored == chosen.mirrored &&
                                              least >= chosen.least && centreGap < bestCentreGap;
                    if (clearlyBetter || asGoodNearer) {
                        bestCentreGap = centreGap;
                        chosen = {units, cx, cy, mirrored, least};
                    }
                }
        }
    return chosen;
}

}  // namespace

PuzzleArtwork PuzzlePicture(Context& ctx, char32_t animal, Color sky,
                            const std::vector<std::pair<double, double>>& spots) {
    const int size = Px(kPictureUnits);
    Svg svg(440, 440);
    svg.LinearGradient("sky", sky.Lighter(-0.05f), sky.Lighter(0.55f));
    svg.Add("<rect x='0' y='0' width='440' height='440' rx='26' fill='url(#sky)'/>");
    svg.Add(Fmt("<circle cx='370' cy='70' r='34' fill='%'/>", Display(GameColor::YELLOW).Lighter(0.3f)));
    svg.Add(
        "<g fill='#fff' fill-opacity='0.9'><ellipse cx='90' cy='80' rx='46' ry='20'/><circle cx='76' cy='68' "
        "r='20'/>"
        "<circle cx='102' cy='62' r='24'/></g>");
    const Color grass = Display(GameColor::GREEN).Lighter(0.35f);
    svg.Add(
        Fmt("<path d='M0 330 Q110 300 220 330 T440 320 L440 414 Q440 440 414 440 L26 440 Q0 440 0 414 Z' "
            "fill='%'/>",
            grass));
    svg.Add(Fmt("<ellipse cx='220' cy='384' rx='130' ry='20' fill='%' fill-opacity='0.35'/>",
                grass.Lighter(-0.5f)));
    for (int i = 0; i < 6; ++i)
        svg.Add(Fmt("<circle cx='%' cy='%' r='7' fill='%'/>", 40.0 + i * 72, 410.0 - (i % 2) * 22,
                    Display(ColorAt(i)).Lighter(0.3f)));
    PuzzleArtwork artwork{Rasterise(svg, size, size), {}};
    artwork.animal = Image(artwork.picture.Width(), artwork.picture.Height());
    const Placement place =
        PlaceAnimal(Sticker(EmojiArt(ctx, animal, Px(kLargestAnimal)), 10.0f), size, spots);
    Image art = Sticker(EmojiArt(ctx, animal, Px(place.units)), 10.0f);
    if (place.mirrored) art = FlipHorizontal(art);
    const int left = static_cast<int>(std::lround(place.cx - art.Width() / 2.0));
    const int top = static_cast<int>(std::lround(place.cy - art.Height() / 2.0));
    DrawOver(artwork.picture, art, left, top);
    DrawOver(artwork.animal, art, left, top);
    // Keep the picture inside its rounded card: the sticker's shadow must not spill past it.
    const Image card = Rasterise(svg, size, size);
    for (Image* layer : {&artwork.picture, &artwork.animal}) {
        for (std::size_t i = 0; i < layer->Pixels().size(); ++i) {
            Rgba& p = layer->Pixels()[i];
            const float a = card.Pixels()[i].a;
            p = {p.r * a, p.g * a, p.b * a, p.a * a};
        }
    }
    return artwork;
}

PuzzleSheet CutPuzzle(const Image& picture, const std::vector<std::pair<double, double>>& spots) {
    const int w = picture.Width(), h = picture.Height();
    std::vector<std::pair<double, double>> px;  // spots in picture pixels, y down
    for (const auto& [x, y] : spots) px.emplace_back(w / 2.0 + x * kPpu, h / 2.0 - y * kPpu);
    const std::size_t n = px.size();
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    auto dist2 = [&](double x, double y, std::size_t k) {
        return (x - px[k].first) * (x - px[k].first) + (y - px[k].second) * (y - px[k].second);
    };

    // Voronoi owners, and for every pair of neighbours the midpoint of the edge they share.
    std::vector<int> owner(static_cast<std::size_t>(w) * h);
    std::vector<double> sumX(n * n), sumY(n * n), count(n * n);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            std::size_t best = 0, second = 0;
            double bestD = std::numeric_limits<double>::max(), secondD = bestD;
            for (std::size_t k = 0; k < n; ++k) {
                const double d = dist2(cx, cy, k);
                if (d < bestD) {
                    second = best, secondD = bestD;
                    best = k, bestD = d;
                } else if (d < secondD) {
                    second = k, secondD = d;
                }
            }
            owner[at(x, y)] = static_cast<int>(best);
            const double gap =
                std::hypot(px[second].first - px[best].first, px[second].second - px[best].second);
            if (n > 1 && (secondD - bestD) / (2 * gap) < 1.0) {
                const std::size_t pair = std::min(best, second) * n + std::max(best, second);
                sumX[pair] += cx, sumY[pair] += cy, count[pair] += 1;
            }
        }
    }
    // Knobs: a disc centred past the middle of an edge, given to one of its two pieces.
    struct Knob {
        double x, y;
        int from, into;
    };
    const double radius = 0.2 * kPpu;
    std::vector<Knob> knobs;
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            const std::size_t pair = a * n + b;
            // An edge shorter than three knobs keeps its straight cut (the count covers a 2 px band).
            if (count[pair] < 2 * 6 * radius) continue;
            const double mx = sumX[pair] / count[pair], my = sumY[pair] / count[pair];
            const double dx = px[b].first - px[a].first, dy = px[b].second - px[a].second;
            const double len = std::hypot(dx, dy);
            const bool aGives = (a + b) % 2 == 0;  // alternate which side has the knob
            const double sign = aGives ? 1.0 : -1.0;
            const Knob k{mx + sign * dx / len * radius * 0.7, my + sign * dy / len * radius * 0.7,
                         static_cast<int>(aGives ? a : b), static_cast<int>(aGives ? b : a)};
            const double margin = radius * 1.3;
            if (k.x < margin || k.y < margin || k.x > w - margin || k.y > h - margin) continue;
            knobs.push_back(k);
        }
    }
    for (const Knob& k : knobs) {
        for (int y = std::max(0, static_cast<int>(k.y - radius) - 1);
             y < std::min(h, static_cast<int>(k.y + radius) + 2); ++y)
            for (int x = std::max(0, static_cast<int>(k.x - radius) - 1);
                 x < std::min(w, static_cast<int>(k.x + radius) + 2); ++x) {
                const double ex = x + 0.5 - k.x, ey = y + 0.5 - k.y;
                // The knob takes only what belonged to the two pieces of its own edge.
                if (ex * ex + ey * ey < radius * radius && owner[at(x, y)] == k.into)
                    owner[at(x, y)] = k.from;
            }
    }

    PuzzleSheet sheet;
    sheet.picture = {picture};
    for (std::size_t k = 0; k < n; ++k) {
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (owner[static_cast<std::size_t>(y) * w + x] == static_cast<int>(k))
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        Image piece(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (owner[static_cast<std::size_t>(y) * w + x] == static_cast<int>(k))
                    piece.At(x - x0, y - y0) = picture.At(x, y);
        Sprite s{piece};
        s.pivotX = (px[k].first - x0) / piece.Width();
        s.pivotY = 1.0 - (px[k].second - y0) / piece.Height();
        sheet.pieces.push_back(std::move(s));
    }
    // The board: a frame, the picture faint, and the cut lines where the pieces meet.
    const int frame = Px(kFrameUnits);
    Svg svg(100, 100);
    svg.LinearGradient("wood", Color{255, 226, 170, 255}, Color{236, 190, 120, 255});
    svg.Add("<rect x='0' y='0' width='100' height='100' rx='8' fill='#fff'/>");
    svg.Add("<rect x='1.6' y='1.6' width='96.8' height='96.8' rx='7' fill='url(#wood)'/>");
    Image board = Rasterise(svg, w + 2 * frame, h + 2 * frame);
    Image inside(w, h);
    const Rgba paper = kCream.Premultiplied();
    for (std::size_t i = 0; i < inside.Pixels().size(); ++i) {
        const float a = picture.Pixels()[i].a;
        inside.Pixels()[i] = {paper.r * a, paper.g * a, paper.b * a, a};
    }
    Image faint = picture;
    Fade(faint, 0.28f);
    DrawOver(inside, faint, 0, 0);
    // Cut lines: pixels with a neighbour of another piece, grown into a smooth line.
    Image border(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int o = owner[at(x, y)];
            const bool edge =
                (x + 1 < w && owner[at(x + 1, y)] != o) || (y + 1 < h && owner[at(x, y + 1)] != o);
            if (edge) border.At(x, y) = Rgba{1, 1, 1, 1};
        }
    Image lines = Grown(border, 1.5f, kSlate);
    Fade(lines, 0.7f);
    for (std::size_t i = 0; i < lines.Pixels().size(); ++i) {
        Rgba& p = lines.Pixels()[i];
        const float a = picture.Pixels()[i].a;
        p = {p.r * a, p.g * a, p.b * a, p.a * a};
    }
    DrawOver(inside, lines, 0, 0);
    DrawOver(board, inside, frame, frame);
    sheet.base = {Shadowed(board)};
    return sheet;
}

}  // namespace bake

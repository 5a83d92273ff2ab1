#include "sdl_stretched_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sdl_direct_pixels.h"
#include "sdl_pixel_landing.h"
#include "sdl_pixel_lanes.h"

namespace platform {

namespace {

using lanes::U16x8;

// Texel positions are fixed point with 16 fractional bits; the filter weighs two neighbours in 128ths.
constexpr int kFraction = 16;
constexpr int kWeightBits = 7;
constexpr std::uint16_t kWeightOne = 1 << kWeightBits;

// Where the pixels along one axis sample: pixel p's centre lies at texel position origin + p × step (fixed
// point, texel centres at whole numbers), whatever part of the picture is drawn.
struct Axis {
    int first = 0, end = 0;  // the pixels whose centres lie in the drawn span
    std::int64_t origin = 0, step = 0;
    int lowest = 0, highest = 0;  // the texels shown
};

// A placement within 1/256 of a pixel of a whole one (the field's sums leave such crumbs) is taken as it.
float Snapped(float pixels) {
    const float whole = std::round(pixels);
    return std::fabs(pixels - whole) < 1.0f / 256 ? whole : pixels;
}

Axis AxisOf(float toStart, float toLength, int from, int fromSize, bool mirrored) {
    const float to = Snapped(toStart), toSize = Snapped(toStart + toLength) - to;
    Axis axis;
    axis.first = static_cast<int>(std::ceil(to - 0.5f));
    axis.end = static_cast<int>(std::ceil(to + toSize - 0.5f));
    const double scale = fromSize / static_cast<double>(toSize);
    const double fromNearEdge = (0.5 - to) * scale - 0.5;  // pixel 0's texel position, from the near edge
    const double origin = mirrored ? from + fromSize - 1 - fromNearEdge : from + fromNearEdge;
    axis.origin = std::llround(origin * (1 << kFraction));
    axis.step = std::llround((mirrored ? -scale : scale) * (1 << kFraction));
    axis.lowest = from;
    axis.highest = from + fromSize - 1;
    return axis;
}

// The texel pixel p samples first along an axis, and the weight of the one after it (0 at the far edge).
struct Tap {
    int texel;
    std::uint16_t weight;
};

Tap TapAt(const Axis& axis, int p) {
    const std::int64_t position =
        std::clamp(axis.origin + p * axis.step, std::int64_t{axis.lowest} << kFraction,
                   std::int64_t{axis.highest} << kFraction);
    return {static_cast<int>(position >> kFraction),
            static_cast<std::uint16_t>((position >> (kFraction - kWeightBits)) & (kWeightOne - 1))};
}

// A column's first texel (in the row's lanes) and its weights: the first texel's four lanes, then the next
// one's.
struct Column {
    U16x8 weights;
    int texel;
};

// One row of the picture blended down between two texel rows, in 16-bit lanes: the texels a row's pixels
// sample first, [first, last], and the one on each side, which past the picture's edge is the edge texel
// again (as clamping gives), so no pixel needs a test at the edges.
class RowLanes {
public:
    void Span(int first, int last, const Axis& across) {
        first_ = first;
        from_ = std::max(first - 1, across.lowest);
        to_ = std::min(last + 1, across.highest);
        padLeft_ = first - 1 < across.lowest;
        padRight_ = last + 1 > across.highest;
        const std::size_t count = static_cast<std::size_t>(last - first + 3) * 4;
        if (lanes_.size() < count) lanes_.resize(count);
    }
    void BlendDown(const std::uint8_t* nearRow, const std::uint8_t* farRow, std::uint16_t farWeight) {
        const U16x8 keepNear = lanes::Splat(static_cast<std::uint16_t>(kWeightOne - farWeight));
        const U16x8 takeFar = lanes::Splat(farWeight);
        auto blended = [&](U16x8 near, U16x8 far) {
            return (near * keepNear + far * takeFar + (kWeightOne / 2)) >> kWeightBits;
        };
        std::uint16_t* out = Slot(from_);
        const int to = to_;
        int texel = from_;
        for (; texel + 1 <= to; texel += 2, out += 8) {
            const U16x8 v = blended(lanes::LoadTwo(nearRow + texel * 4), lanes::LoadTwo(farRow + texel * 4));
            std::memcpy(out, &v, sizeof v);
        }
        if (texel == to) {
            const U16x8 v = blended(lanes::LoadOne(nearRow + texel * 4), lanes::LoadOne(farRow + texel * 4));
            std::memcpy(out, &v, 8);
        }
        if (padLeft_) std::memcpy(Slot(first_ - 1), Slot(first_), 8);
        if (padRight_) std::memcpy(Slot(to + 1), Slot(to), 8);
    }
    // The lanes of `texel` and the one after it, for texels [first − 1, last], from here on in steps of
    // four lanes a texel.
    const std::uint16_t* At(int texel) const {
        return lanes_.data() + static_cast<std::ptrdiff_t>(texel - first_ + 1) * 4;
    }

private:
    std::uint16_t* Slot(int texel) { return const_cast<std::uint16_t*>(At(texel)); }

    std::vector<std::uint16_t> lanes_;
    int first_ = 0, from_ = 0, to_ = 0;
    bool padLeft_ = false, padRight_ = false;
};

// Reused from draw to draw: a frame stretches many pictures.
thread_local RowLanes rowLanes;

// Across a row through a table of columns: any size, either way round.
class ColumnsAcross {
public:
    ColumnsAcross(const Axis& across, int x0, int x1) {
        columns_.clear();
        first_ = across.highest;
        last_ = across.lowest;
        for (int x = x0; x < x1; ++x) {
            const Tap tap = TapAt(across, x);
            const std::uint16_t keep = kWeightOne - tap.weight;
            columns_.push_back(
                {U16x8{keep, keep, keep, keep, tap.weight, tap.weight, tap.weight, tap.weight}, tap.texel});
            first_ = std::min(first_, tap.texel);
            last_ = std::max(last_, tap.texel);
        }
    }
    int First() const { return first_; }
    int Last() const { return last_; }
    void Draw(const RowLanes& row, const Landing& landing, std::uint8_t* out) const {
        const std::uint16_t* const texels = row.At(0);
        auto weighed = [texels](const Column& column) {
            return lanes::LoadLanes(texels + static_cast<std::ptrdiff_t>(column.texel) * 4) * column.weights;
        };
        // Each column's two weighed texels summed: the first four lanes of each, then the second four.
        auto sum = [](U16x8 a, U16x8 b) {
            const U16x8 firsts = __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
            const U16x8 seconds = __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
            return (firsts + seconds + (kWeightOne / 2)) >> kWeightBits;
        };
        const Column* column = columns_.data();
        const Column* const end = column + columns_.size();
        for (; column + 1 < end; column += 2, out += 8)
            landing.Two(sum(weighed(column[0]), weighed(column[1])), out);
        if (column < end) landing.One(sum(weighed(*column), weighed(*column)), out);
    }

private:
    // Reused from draw to draw: a frame stretches many pictures.
    static thread_local std::vector<Column> columns_;
    int first_ = 0, last_ = 0;
};
thread_local std::vector<Column> ColumnsAcross::columns_;

// Across a row of a picture drawn at twice its texels' width from a whole pixel (a background baked at half
// the screen's density): each texel makes two pixels, ¾ of it and ¼ of the texel beside, the weights the
// table would give; four pixels at a time from three overlapping pairs of texels.
class TwiceAcross {
public:
    static bool Fits(const Axis& across) {
        const std::int64_t quarter = std::int64_t{1} << (kFraction - 2);
        const std::int64_t frac = across.origin & ((std::int64_t{1} << kFraction) - 1);
        return across.step == 2 * quarter && (frac == quarter || frac == 3 * quarter);
    }
    TwiceAcross(const Axis& across, int x0, int x1) : x0_(x0), x1_(x1) {
        // Pixel x lies a quarter texel before or after its nearest texel's centre; the pixels whose centres
        // lie in the picture have their nearest texels in it.
        const std::int64_t position = across.origin + x0 * across.step;
        centre_ = static_cast<int>((position + (std::int64_t{1} << (kFraction - 1))) >> kFraction);
        startsAfter_ =
            (position & ((std::int64_t{1} << kFraction) - 1)) == (std::int64_t{1} << (kFraction - 2));
        lastCentre_ = centre_ + (x1 - 1 - x0 + (startsAfter_ ? 1 : 0)) / 2;
    }
    int First() const { return centre_; }
    int Last() const { return lastCentre_; }
    void Draw(const RowLanes& row, const Landing& landing, std::uint8_t* out) const {
        // ¾ of the nearest texel and ¼ of the one beside.
        auto beside = [](U16x8 nearest, U16x8 other) { return (nearest * 3 + other + 2) >> 2; };
        const std::uint16_t* nearest = row.At(centre_);  // the nearest texel's lanes
        int x = x0_;
        const int end = x1_;
        if (startsAfter_ && x < end) {
            landing.One(beside(lanes::LoadLanes(nearest), lanes::LoadLanes(nearest + 4)), out);
            ++x;
            nearest += 4;
            out += 4;
        }
        for (; x + 4 <= end; x += 4, nearest += 8, out += 16) {
            const U16x8 left = lanes::LoadLanes(nearest - 4), mid = lanes::LoadLanes(nearest),
                        right = lanes::LoadLanes(nearest + 4);
            const U16x8 befores = beside(mid, left), afters = beside(mid, right);
            landing.Four(__builtin_shufflevector(befores, afters, 0, 1, 2, 3, 8, 9, 10, 11),
                         __builtin_shufflevector(befores, afters, 4, 5, 6, 7, 12, 13, 14, 15), out);
        }
        for (bool after = false; x < end; ++x, out += 4, nearest += after ? 4 : 0, after = !after) {
            landing.One(
                beside(lanes::LoadLanes(nearest), lanes::LoadLanes(after ? nearest + 4 : nearest - 4)), out);
        }
    }

private:
    int x0_, x1_, centre_ = 0, lastCentre_ = 0;
    bool startsAfter_ = false;
};

}  // namespace

bool CanStretchFrom(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    return texture && SDL_QueryTexture(texture, &format, &access, &w, &h) == 0 &&
           access == SDL_TEXTUREACCESS_STREAMING &&
           (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && w > 0 && h > 0;
}

bool DrawStretchedPicture(const RectCopy& copy, SDL_Texture* texture, SDL_Surface* target,
                          const SDL_Rect& clip) {
    if (!CanStretchFrom(texture) || !IsScreenKind(target)) return false;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    const SDL_Rect from = copy.from;
    if (from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > w ||
        from.y + from.h > h || !(copy.to.w > 0) || !(copy.to.h > 0)) {
        return false;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    const Landing landing(copy.color, mode == SDL_BLENDMODE_NONE || format == SDL_PIXELFORMAT_RGB888);

    const Axis across = AxisOf(copy.to.x, copy.to.w, from.x, from.w, (copy.flip & SDL_FLIP_HORIZONTAL) != 0);
    const Axis down = AxisOf(copy.to.y, copy.to.h, from.y, from.h, (copy.flip & SDL_FLIP_VERTICAL) != 0);
    SDL_Rect area{0, 0, target->w, target->h};
    SDL_IntersectRect(&area, &clip, &area);
    const int x0 = std::max(area.x, across.first), x1 = std::min(area.x + area.w, across.end);
    const int y0 = std::max(area.y, down.first), y1 = std::min(area.y + area.h, down.end);
    if (x0 >= x1 || y0 >= y1) return true;

    const DirectPixels pixels(texture, target);
    if (!pixels) return false;
    auto drawRows = [&](const auto& acrossRow) {
        RowLanes& row = rowLanes;
        row.Span(acrossRow.First(), acrossRow.Last(), across);
        for (int y = y0; y < y1; ++y) {
            // The two texel rows this row samples, blended down once, then across.
            const Tap tap = TapAt(down, y);
            const auto* nearRow =
                pixels.Texels() + static_cast<std::ptrdiff_t>(tap.texel) * pixels.TexelPitch();
            row.BlendDown(nearRow, tap.texel < down.highest ? nearRow + pixels.TexelPitch() : nearRow,
                          tap.weight);
            acrossRow.Draw(row, landing, pixels.Row(y) + static_cast<std::ptrdiff_t>(x0) * 4);
        }
    };
    if (TwiceAcross::Fits(across)) {
        drawRows(TwiceAcross(across, x0, x1));
    } else {
        drawRows(ColumnsAcross(across, x0, x1));
    }
    return true;
}

}  // namespace platform

// Pixel operations on premultiplied float pictures. Every loop runs in a fixed order over a picture
// that one thread owns, so the same inputs always give the same bytes.
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace bake {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Rgba Scaled(Rgba p, float k) {
    return {p.r * k, p.g * k, p.b * k, p.a * k};
}

// Keeps a premultiplied pixel valid after filtering (no negative lobes, colour within alpha).
Rgba Valid(Rgba p) {
    // Alpha goes first, because the clamped value is the upper limit for the colours.
    p.a = Clamp01(p.a);
    p.r = std::clamp(p.r, 0.0f, p.a);
    p.g = std::clamp(p.g, 0.0f, p.a);
    p.b = std::clamp(p.b, 0.0f, p.a);
    return p;
}

// The windowed sinc, sinc(x) * sinc(x / 3), cut off at 3. Near zero the formula would be 0 / 0, so
// its limit 1 is returned.
float Lanczos3(float x) {
    x = std::fabs(x);
    if (x < 1e-6f) return 1.0f;
    if (x >= 3.0f) return 0.0f;
    const float px = std::numbers::pi_v<float> * x;
    return 3.0f * std::sin(px) * std::sin(px / 3.0f) / (px * px);
}

// One-dimensional resampling weights: for each output index, the first input index and its weights.
struct Taps {
    std::vector<int> first;
    std::vector<std::vector<float>> weights;
};

// Both sizes must be positive. The indices in `first` may be negative and the taps may run past
// the input's end, so the reader must use Image::Get, which returns transparent pixels there.
Taps MakeTaps(int inSize, int outSize) {
    Taps taps;
    const float scale = static_cast<float>(outSize) / static_cast<float>(inSize);
    // When reducing, the kernel is widened to cover all the input that falls into one output
    // pixel, otherwise fine detail would alias. From 100 to 50 pixels the scale is 0.5, so the
    // support is 6 input pixels and distances are halved before the kernel sees them. Enlarging
    // keeps the plain width of 3.
    const float support = scale < 1.0f ? 3.0f / scale : 3.0f;
    const float stretch = scale < 1.0f ? scale : 1.0f;
    for (int o = 0; o < outSize; ++o) {
        // Maps pixel centres, not corners. At scale 0.5, output 0 gives 0.5 / 0.5 - 0.5 = 0.5,
        // midway between inputs 0 and 1, and the taps then run from -6 to 7.
        const float centre = (static_cast<float>(o) + 0.5f) / scale - 0.5f;
        const int lo = static_cast<int>(std::floor(centre - support));
        const int hi = static_cast<int>(std::ceil(centre + support));
        std::vector<float> w;
        float sum = 0;
        for (int i = lo; i <= hi; ++i) {
            const float v = Lanczos3((static_cast<float>(i) - centre) * stretch);
            w.push_back(v);
            sum += v;
        }
        // Makes the weights add up to 1, so a flat area keeps its value.
        for (float& v : w) v /= sum;
        taps.first.push_back(lo);
        taps.weights.push_back(std::move(w));
    }
    return taps;
}

// A box blur of one row or column of `n` pixels with stride `step`, radius `r`, outside transparent.
void BoxLine(Rgba* data, int n, int step, int r, std::vector<Rgba>& tmp) {
    // Results go to `tmp` first, since the sliding window still needs the original values behind
    // the current pixel.
    tmp.resize(static_cast<std::size_t>(n));
    // The divisor stays 2r + 1 even where the window hangs over the end; the missing pixels count
    // as transparent and the picture fades there.
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    Rgba sum;
    auto add = [&](int i, float k) {
        if (i < 0 || i >= n) return;
        const Rgba& p = data[static_cast<std::ptrdiff_t>(i) * step];
        sum.r += k * p.r;
        sum.g += k * p.g;
        sum.b += k * p.b;
        sum.a += k * p.a;
    };
    // Fills the window for pixel 0; `add` ignores the positions before the line.
    for (int i = -r; i <= r; ++i) add(i, 1.0f);
    for (int i = 0; i < n; ++i) {
        // Valid removes the tiny negative values that repeated adding and subtracting can leave.
        tmp[static_cast<std::size_t>(i)] = Valid(Scaled(sum, inv));
        // Slides the window on to pixel i + 1, so the cost does not depend on r. With r = 1 and i
        // = 1, pixel 3 enters and pixel 0 leaves.
        add(i + r + 1, 1.0f);
        add(i - r, -1.0f);
    }
    for (int i = 0; i < n; ++i)
        data[static_cast<std::ptrdiff_t>(i) * step] = tmp[static_cast<std::size_t>(i)];
}

// Felzenszwalb-Huttenlocher squared Euclidean distance transform of one line of n values, in place.
// Pixels far from every seed carry kFar, a large finite value, as in the published algorithm.
constexpr double kFar = 1e20;

// Each position p stands for a parabola (q - p)^2 + f[p], and the result at q is the lowest of
// them. The first pass builds that lower envelope: `v` holds the positions of its parabolas, and
// z[k]..z[k + 1] is the range where number k is lowest. The second pass reads it off. Needs n >=
// 1; `f` may be longer than n, and the rest is left alone.
void Edt1d(std::vector<double>& f, int n, std::vector<double>& d, std::vector<int>& v,
           std::vector<double>& z) {
    d.resize(static_cast<std::size_t>(n));
    v.resize(static_cast<std::size_t>(n));
    z.resize(static_cast<std::size_t>(n) + 1);
    auto at = [](auto& vec, int i) -> auto& {
        return vec[static_cast<std::size_t>(i)];
    };
    // Where the parabolas of q and p meet; q must be greater than p. With f = 0 at 0 and f = 1 at
    // 3 this is (1 + 9) / 6, about 1.67: left of it position 0 is nearer, right of it position 3.
    auto cross = [&](int q, int p) {
        return ((at(f, q) + static_cast<double>(q) * q) - (at(f, p) + static_cast<double>(p) * p)) /
               static_cast<double>(2 * q - 2 * p);
    };
    int k = 0;
    at(v, 0) = 0;
    at(z, 0) = -std::numeric_limits<double>::infinity();
    at(z, 1) = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = cross(q, at(v, k));
        // If the new parabola wins from before the start of the last one's range, the last one is
        // never lowest and is dropped. z[0] is minus infinity, so the loop ends at k = 0 at the
        // latest.
        while (s <= at(z, k)) {
            --k;
            s = cross(q, at(v, k));
        }
        ++k;
        at(v, k) = q;
        at(z, k) = s;
        at(z, k + 1) = std::numeric_limits<double>::infinity();
    }
    // Since q only grows, k only moves forward, which keeps this pass linear; the infinite last
    // border stops it.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (at(z, k + 1) < static_cast<double>(q)) ++k;
        const int p = at(v, k);
        // Written to `d`, because later positions may still read f[p].
        at(d, q) = static_cast<double>(q - p) * (q - p) + at(f, p);
    }
    for (int q = 0; q < n; ++q) at(f, q) = at(d, q);
}

// Squared distance from every pixel to the nearest pixel where `seed` is true.
std::vector<float> DistanceTo(const std::vector<bool>& seed, int w, int h) {
    // The squared distance splits by axis, so two sets of line passes give the exact result. After
    // the columns a cell holds its squared vertical distance to a seed; the rows add the
    // horizontal part. For a lone seed 3 across and 4 down, the column pass leaves 16 in the
    // seed's column and the row pass makes it 9 + 16 = 25.
    std::vector<double> grid(seed.size());
    for (std::size_t i = 0; i < seed.size(); ++i) grid[i] = seed[i] ? 0.0 : kFar;
    // Sized for the longer side, as one buffer serves both columns and rows; `d`, `v` and `z` are
    // reused too, to save allocations.
    std::vector<double> line(static_cast<std::size_t>(std::max(w, h))), d, z;
    std::vector<int> v;
    auto cell = [&](int x, int y) -> double& { return grid[static_cast<std::size_t>(y) * w + x]; };
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) line[static_cast<std::size_t>(y)] = cell(x, y);
        Edt1d(line, h, d, v, z);
        for (int y = 0; y < h; ++y) cell(x, y) = line[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) line[static_cast<std::size_t>(x)] = cell(x, y);
        Edt1d(line, w, d, v, z);
        for (int x = 0; x < w; ++x) cell(x, y) = line[static_cast<std::size_t>(x)];
    }
    std::vector<float> out(grid.size());
    // With no seed at all the cells still hold huge values; the cap turns them into 1e12, a
    // distance of a million pixels.
    for (std::size_t i = 0; i < grid.size(); ++i) out[i] = static_cast<float>(std::min(grid[i], 1e12));
    return out;
}

}  // namespace

// `alpha` multiplies the colour's own alpha. Color{40, 30, 70, 255} at 0.28 gives a = 0.28 and r =
// 0.28 * 40 / 255, about 0.044.
Rgba Color::Premultiplied(float alpha) const {
    const float k = alpha * static_cast<float>(a) / 255.0f;
    return {k * static_cast<float>(r) / 255.0f, k * static_cast<float>(g) / 255.0f,
            k * static_cast<float>(b) / 255.0f, k};
}

std::string Color::Hex() const {
    static const char* kDigits = "0123456789abcdef";
    std::string s = "#";
    // High four bits first, then the low four, so 40 becomes "28". Alpha is not part of the text.
    for (std::uint8_t c : {r, g, b}) {
        s += kDigits[c >> 4];
        s += kDigits[c & 15];
    }
    return s;
}

Color Color::Lighter(float t) const {
    // A channel of 100 becomes 100 + 155 * 0.35 = 154.25, so 154, at t = 0.35, and 50 at t = -0.5.
    // Alpha is kept.
    auto mix = [&](std::uint8_t c) {
        const float v = static_cast<float>(c);
        const float out = t >= 0 ? v + (255.0f - v) * t : v * (1.0f + t);
        return static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 255.0f)));
    };
    return {mix(r), mix(g), mix(b), a};
}

// Negative sizes become 0. `pixels_` is sized from the clamped members, so they must stay declared
// before it in the class.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

// The filters and Crop read through this, so they need no edge cases of their own; At does no
// bounds check.
Rgba Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return At(x, y);
}

void DrawOver(Image& dst, const Image& src, int x, int y, float opacity) {
    // The overlap of both pictures, in dst coordinates. If they do not meet, the range is empty
    // and nothing is drawn.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.Width(), x + src.Width()), y1 = std::min(dst.Height(), y + src.Height());
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            const Rgba s = Scaled(src.At(i - x, j - y), opacity);
            Rgba& d = dst.At(i, j);
            // Premultiplied "over": dst shows through by what src leaves uncovered. Half alpha
            // over half alpha gives 0.5 + 0.5 * 0.5 = 0.75.
            const float k = 1.0f - s.a;
            d = Valid({s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k});
        }
    }
}

void DrawUnder(Image& dst, const Image& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.Width(), x + src.Width()), y1 = std::min(dst.Height(), y + src.Height());
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            const Rgba& s = src.At(i - x, j - y);
            Rgba& d = dst.At(i, j);
            // The roles are swapped against DrawOver: src only fills what dst leaves open, so
            // opaque pixels of dst do not change.
            const float k = 1.0f - d.a;
            d = Valid({d.r + s.r * k, d.g + s.g * k, d.b + s.b * k, d.a + s.a * k});
        }
    }
}

namespace {

// Averages k x k blocks: a cheap first step before a large reduction.
Image BoxShrink(const Image& src, int k) {
    // Rounded up, so a remainder gets a block of its own: 10 pixels with k = 4 give 3 blocks, the
    // last only 2 wide. `n` counts the pixels really read, so such a block is not darkened.
    Image out((src.Width() + k - 1) / k, (src.Height() + k - 1) / k);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            Rgba acc;
            int n = 0;
            for (int j = y * k; j < std::min(src.Height(), y * k + k); ++j) {
                for (int i = x * k; i < std::min(src.Width(), x * k + k); ++i) {
                    const Rgba& p = src.At(i, j);
                    acc.r += p.r;
                    acc.g += p.g;
                    acc.b += p.b;
                    acc.a += p.a;
                    ++n;
                }
            }
            out.At(x, y) = Scaled(acc, 1.0f / static_cast<float>(n));
        }
    }
    return out;
}

}  // namespace

Image Resize(const Image& src, int width, int height) {
    // An empty source gives a transparent picture of the requested size; a size of zero or less
    // gives an empty one.
    if (src.Empty() || width <= 0 || height <= 0) return Image(width, height);
    // The smaller ratio is used so that neither side falls below its target. From 1000 x 600 to
    // 100 x 100 the block is 6, giving 167 x 100, and the second call goes on to the filter.
    const int shrink = std::min(src.Width() / width, src.Height() / height);
    if (shrink >= 2) return Resize(BoxShrink(src, shrink), width, height);
    const Taps tx = MakeTaps(src.Width(), width);
    const Taps ty = MakeTaps(src.Height(), height);
    // Lanczos is separable: rows are filtered into `mid`, which already has the new width but
    // still the old height, then its columns into `out`.
    Image mid(width, src.Height());
    for (int y = 0; y < src.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba acc;
            const auto& w = tx.weights[static_cast<std::size_t>(x)];
            for (std::size_t t = 0; t < w.size(); ++t) {
                const Rgba p = src.Get(tx.first[static_cast<std::size_t>(x)] + static_cast<int>(t), y);
                acc.r += w[t] * p.r;
                acc.g += w[t] * p.g;
                acc.b += w[t] * p.b;
                acc.a += w[t] * p.a;
            }
            // Not clamped here: values below 0 or above 1 must still count in the vertical pass.
            // Valid runs once, at the end.
            mid.At(x, y) = acc;
        }
    }
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        const auto& w = ty.weights[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            Rgba acc;
            for (std::size_t t = 0; t < w.size(); ++t) {
                const Rgba p = mid.Get(x, ty.first[static_cast<std::size_t>(y)] + static_cast<int>(t));
                acc.r += w[t] * p.r;
                acc.g += w[t] * p.g;
                acc.b += w[t] * p.b;
                acc.a += w[t] * p.a;
            }
            out.At(x, y) = Valid(acc);
        }
    }
    return out;
}

Image ResizeToFit(const Image& src, int width, int height) {
    if (src.Empty()) return src;
    // The tighter side decides. The factor may exceed 1, so small pictures are enlarged.
    const double k =
        std::min(static_cast<double>(width) / src.Width(), static_cast<double>(height) / src.Height());
    // At least one pixel per side: 1000 x 2 fitted into 100 x 100 would otherwise round to a
    // height of 0.
    return Resize(src, std::max(1, static_cast<int>(std::lround(src.Width() * k))),
                  std::max(1, static_cast<int>(std::lround(src.Height() * k))));
}

Image FlipHorizontal(const Image& src) {
    Image out(src.Width(), src.Height());
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) out.At(x, y) = src.At(src.Width() - 1 - x, y);
    return out;
}

// Works backwards, from each output pixel to the source point it shows, so the result has no
// holes.
Image Rotate(const Image& src, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float w = static_cast<float>(src.Width()), h = static_cast<float>(src.Height());
    // The bounding box of the turned rectangle plus 2 pixels for the soft edge; even at 0 degrees
    // a 100 x 50 picture comes back as 102 x 52.
    const int ow = static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * s))) + 2;
    const int oh = static_cast<int>(std::ceil(std::fabs(w * s) + std::fabs(h * c))) + 2;
    Image out(ow, oh);
    const float ocx = static_cast<float>(ow) / 2, ocy = static_cast<float>(oh) / 2;
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            // Screen y points down, so a counter-clockwise turn on screen is clockwise in these axes.
            const float dx = static_cast<float>(x) + 0.5f - ocx, dy = static_cast<float>(y) + 0.5f - ocy;
            // Back from offsets around the centre to pixel indices. At 90 degrees sx follows -dy,
            // so the top of the output shows the right side of the source: a counter-clockwise
            // turn.
            const float sx = c * dx - s * dy + w / 2 - 0.5f;
            const float sy = s * dx + c * dy + h / 2 - 0.5f;
            // Floor, not a plain cast, which would round -0.3 to 0. It gives -1 with a fraction of
            // 0.7, so the edge blends with the transparent pixel outside.
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const float fx = sx - static_cast<float>(ix), fy = sy - static_cast<float>(iy);
            const Rgba p00 = src.Get(ix, iy), p10 = src.Get(ix + 1, iy);
            const Rgba p01 = src.Get(ix, iy + 1), p11 = src.Get(ix + 1, iy + 1);
            auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
            Rgba p;
            p.r = lerp(lerp(p00.r, p10.r, fx), lerp(p01.r, p11.r, fx), fy);
            p.g = lerp(lerp(p00.g, p10.g, fx), lerp(p01.g, p11.g, fx), fy);
            p.b = lerp(lerp(p00.b, p10.b, fx), lerp(p01.b, p11.b, fx), fy);
            p.a = lerp(lerp(p00.a, p10.a, fx), lerp(p01.a, p11.a, fx), fy);
            out.At(x, y) = Valid(p);
        }
    }
    return out;
}

Image Pad(const Image& src, int pad) {
    Image out(src.Width() + 2 * pad, src.Height() + 2 * pad);
    DrawOver(out, src, pad, pad);
    return out;
}

Image Crop(const Image& src, int x, int y, int width, int height) {
    // The result has the requested size even if the rectangle reaches past the source; that part
    // is transparent.
    Image out(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) out.At(i, j) = src.Get(x + i, y + j);
    return out;
}

Image Silhouette(const Image& src, Color color, float opacity) {
    Image out(src.Width(), src.Height());
    const Rgba c = color.Premultiplied(opacity);
    for (std::size_t i = 0; i < src.Pixels().size(); ++i) out.Pixels()[i] = Scaled(c, src.Pixels()[i].a);
    return out;
}

Image Blur(const Image& src, float radius) {
    Image out = src;
    // Three box passes come close to a Gaussian. Radius 6 gives r = 4, a window of 9 pixels, and a
    // total spread of 12. The minimum of 1 means that even radius 0 blurs a little.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    std::vector<Rgba> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < out.Height(); ++y) BoxLine(&out.At(0, y), out.Width(), 1, r, tmp);
        // The picture's width as the stride makes BoxLine walk down a column. The canvas does not
        // grow, so whatever spreads past its edge is lost; pad first, as WithShadow does.
        for (int x = 0; x < out.Width(); ++x) BoxLine(&out.At(x, 0), out.Height(), out.Width(), r, tmp);
    }
    return out;
}

void Fade(Image& img, float opacity) {
    for (Rgba& p : img.Pixels()) p = Scaled(p, opacity);
}

std::vector<float> SignedDistance(const Image& src) {
    const int w = src.Width(), h = src.Height();
    std::vector<bool> inside(src.Pixels().size()), outside(src.Pixels().size());
    for (std::size_t i = 0; i < src.Pixels().size(); ++i) {
        inside[i] = src.Pixels()[i].a >= 0.5f;
        outside[i] = !inside[i];
    }
    // In a picture with no inside pixel, every distance here is the cap, and the result is about a
    // million everywhere.
    const std::vector<float> toInside = DistanceTo(inside, w, h);
    const std::vector<float> toOutside = DistanceTo(outside, w, h);
    std::vector<float> sd(src.Pixels().size());
    for (std::size_t i = 0; i < sd.size(); ++i) {
        // Coverage refines only pixels beside the edge: alpha 0.75 there gives 0.5 - 0.75 = -0.25.
        // Partly transparent pixels farther away keep the measured distance.
        const float a = src.Pixels()[i].a;
        // The transform measures between pixel centres, while the edge lies halfway between two of
        // them. Neighbours across it are 1 apart and so get 0.5 and -0.5.
        float d = inside[i] ? -(std::sqrt(toOutside[i]) - 0.5f) : std::sqrt(toInside[i]) - 0.5f;
        // Edge pixels know better from their coverage where the edge crosses them.
        if (a > 0.0f && a < 1.0f && std::fabs(d) <= 1.0f) d = 0.5f - a;
        sd[i] = d;
    }
    return sd;
}

Image Grown(const Image& src, float grow, Color color) {
    const std::vector<float> sd = SignedDistance(src);
    Image out(src.Width(), src.Height());
    const Rgba c = color.Premultiplied();
    // A soft edge one pixel wide around the new outline. With grow = 3, distance 2.5 is fully
    // covered, 3 is half covered and 3.5 is empty. The canvas keeps its size, so growth past the
    // border is cut off.
    for (std::size_t i = 0; i < sd.size(); ++i) out.Pixels()[i] = Scaled(c, Clamp01(grow - sd[i] + 0.5f));
    return out;
}

Image WithShadow(const Image& src, float blur, float offsetY, float opacity) {
    // Room for the blur and the shift. Blur 6 with offset 4 gives ceil(13.2 + 4) + 1 = 19, more
    // than the blur's spread of 12 plus 4.
    const int pad = static_cast<int>(std::ceil(blur * 2.2f + std::fabs(offsetY))) + 1;
    Image out = Pad(src, pad);
    // Taken from the padded copy, so the blur has room and the shadow lines up with the picture.
    const Image shadow = Blur(Silhouette(out, Color{40, 30, 70, 255}, opacity), blur);
    DrawUnder(out, shadow, 0, static_cast<int>(std::lround(offsetY)));
    return out;
}

Box OpaqueBounds(const Image& src, float threshold) {
    // Starts as an inside-out box that the first hit replaces; x1 still -1 afterwards means
    // nothing was found.
    int x0 = src.Width(), y0 = src.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < src.Height(); ++y) {
        for (int x = 0; x < src.Width(); ++x) {
            // The default threshold, 1/512, is below one 8-bit step, so even alpha 1 of 255 counts
            // as ink.
            if (src.At(x, y).a <= threshold) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image FromSdlSurface(SDL_Surface* surface) {
    if (surface == nullptr) return {};
    // RGBA32 means bytes in the order R, G, B, A on any platform, as FromRgba8 reads them. The
    // caller's surface is freed even when the conversion fails.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return {};
    Image out = FromRgba8(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return out;
}

Image FromRgba8(const std::uint8_t* data, int width, int height, int pitch) {
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        // Steps by `pitch`, the row length in bytes, which may be more than width * 4 because of
        // padding.
        const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * 4;
            out.At(x, y) = Color{p[0], p[1], p[2], p[3]}.Premultiplied();
        }
    }
    return out;
}

Image LoadImage(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return {};
    // Brings palette, grey and RGB files to the one layout FromRgba8 reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return {};
    Image out = FromRgba8(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace bake

#include "sdl_turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "sdl_direct_pixels.h"
#include "sdl_pixel_landing.h"
#include "sdl_pixel_lanes.h"

namespace platform {

std::optional<TurnedPicture> AsTurnedPicture(SDL_Texture* texture, const SDL_Vertex* vertices,
                                             int vertexCount, const int* tri) {
    if (!texture || tri[3] != tri[0] || tri[4] != tri[2]) return std::nullopt;
    for (int k : {0, 1, 2, 5}) {
        if (tri[k] < 0 || tri[k] >= vertexCount) return std::nullopt;
    }
    const SDL_Vertex &a = vertices[tri[0]], &b = vertices[tri[1]], &c = vertices[tri[2]],
                     &d = vertices[tri[5]];
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) {
        return std::nullopt;
    }
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    // Screen to texel: t = M (p - a) + ta, from the edges a→b and a→d; c must close the parallelogram.
    const float ex = b.position.x - a.position.x, ey = b.position.y - a.position.y;
    const float fx = d.position.x - a.position.x, fy = d.position.y - a.position.y;
    const float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1e-3f) return std::nullopt;
    auto closes = [](float p, float q, float r, float s) { return std::fabs(p + q - r - s) < 0.01f; };
    if (!closes(b.position.x, d.position.x, a.position.x, c.position.x) ||
        !closes(b.position.y, d.position.y, a.position.y, c.position.y) ||
        !closes(b.tex_coord.x, d.tex_coord.x, a.tex_coord.x, c.tex_coord.x) ||
        !closes(b.tex_coord.y, d.tex_coord.y, a.tex_coord.y, c.tex_coord.y)) {
        return std::nullopt;
    }
    // SDL's triangles take texture coordinate 1 to the last texel (size − 1) and sample a pixel at its far
    // corner; so does this, or a turned picture would shift by a texel against how it looked.
    const float tw = static_cast<float>(w - 1), th = static_cast<float>(h - 1);
    const float du1 = (b.tex_coord.x - a.tex_coord.x) * tw, dv1 = (b.tex_coord.y - a.tex_coord.y) * th;
    const float du2 = (d.tex_coord.x - a.tex_coord.x) * tw, dv2 = (d.tex_coord.y - a.tex_coord.y) * th;
    // The inverse of the edge matrix [e f], then through the texel edges.
    const float ix = fy / det, iy = -fx / det, jx = -ey / det, jy = ex / det;
    TurnedPicture picture{};
    picture.ux = du1 * ix + du2 * jx;
    picture.uy = du1 * iy + du2 * jy;
    picture.vx = dv1 * ix + dv2 * jx;
    picture.vy = dv1 * iy + dv2 * jy;
    picture.u0 = a.tex_coord.x * tw - picture.ux * a.position.x - picture.uy * a.position.y;
    picture.v0 = a.tex_coord.y * th - picture.vx * a.position.x - picture.vy * a.position.y;
    picture.uMin = std::min({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, d.tex_coord.x}) * tw;
    picture.uMax = std::max({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, d.tex_coord.x}) * tw;
    picture.vMin = std::min({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, d.tex_coord.y}) * th;
    picture.vMax = std::max({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, d.tex_coord.y}) * th;
    if (picture.uMin < -0.01f || picture.vMin < -0.01f || picture.uMax > tw + 0.01f ||
        picture.vMax > th + 0.01f) {
        return std::nullopt;
    }
    picture.left = std::min({a.position.x, b.position.x, c.position.x, d.position.x});
    picture.right = std::max({a.position.x, b.position.x, c.position.x, d.position.x});
    picture.top = std::min({a.position.y, b.position.y, c.position.y, d.position.y});
    picture.bottom = std::max({a.position.y, b.position.y, c.position.y, d.position.y});
    picture.color = a.color;
    return picture;
}

namespace {

// One texel coordinate along a row of pixels: at pixel x it is `atZero + x × step` (fixed point), and the
// picture is there where it lies in [min, max).
struct RowAxis {
    std::int64_t atZero, step, min, max;
    bool Inside(int x) const {
        const std::int64_t at = atZero + x * step;
        return at >= min && at < max;
    }
};

// The pixels [from, to) of [x0, x1) where both coordinates lie in the picture: one run, as the picture is
// a parallelogram. Worked out, then made exact pixel by pixel at its two ends, so the loop over it needs no
// test.
std::pair<int, int> InsideSpan(const RowAxis& u, const RowAxis& v, int x0, int x1) {
    double from = x0, to = x1;
    for (const RowAxis& axis : {u, v}) {
        if (axis.step == 0) {
            if (!axis.Inside(x0)) return {x0, x0};
            continue;
        }
        double a = static_cast<double>(axis.min - axis.atZero) / static_cast<double>(axis.step);
        double b = static_cast<double>(axis.max - axis.atZero) / static_cast<double>(axis.step);
        if (a > b) std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    }
    from = std::clamp(from, static_cast<double>(x0), static_cast<double>(x1));
    to = std::clamp(to, from, static_cast<double>(x1));
    // A pixel of margin either side covers the rounding; then the ends move in to the first and last
    // pixels really inside.
    int first = std::max(x0, static_cast<int>(std::floor(from)) - 1);
    int end = std::min(x1, static_cast<int>(std::ceil(to)) + 1);
    auto inside = [&](int x) { return u.Inside(x) && v.Inside(x); };
    while (first < end && !inside(first)) ++first;
    while (end > first && !inside(end - 1)) --end;
    return {first, end};
}

}  // namespace

bool DrawTurnedPicture(const TurnedPicture& picture, SDL_Texture* texture, SDL_Surface* target,
                       const SDL_Rect& clip) {
    if (!IsScreenKind(target)) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect area{0, 0, target->w, target->h};
    SDL_IntersectRect(&area, &clip, &area);
    const int x0 = std::max(area.x, static_cast<int>(std::floor(picture.left)));
    const int x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(picture.right)));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(picture.top)));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(picture.bottom)));

    const DirectPixels direct(texture, target);
    if (!direct) return false;
    // Texel positions in fixed point (16 fractional bits), each pixel's from its own position, so a
    // clipped draw samples as a whole one does.
    constexpr double kOne = 1 << 16;
    auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); };
    const std::int64_t stepU = fixed(picture.ux), stepV = fixed(picture.vx);
    const std::int64_t uMin = fixed(picture.uMin), uMax = fixed(picture.uMax), vMin = fixed(picture.vMin),
                       vMax = fixed(picture.vMax);
    const std::int64_t lastU = std::int64_t{w - 1} << 16, lastV = std::int64_t{h - 1} << 16;
    const Landing landing(picture.color, false);
    const std::uint8_t* rows = direct.Texels();
    const int pitch = direct.TexelPitch();
    for (int y = y0; y < y1; ++y) {
        // A pixel is sampled at its far corner, as SDL's triangles sample it.
        const double py = static_cast<double>(y) + 1.0;
        const std::int64_t rowU = fixed(picture.uy * py + picture.u0),
                           rowV = fixed(picture.vy * py + picture.v0);
        const auto [from, to] = InsideSpan(
            {rowU + stepU, stepU, uMin, uMax}, {rowV + stepV, stepV, vMin, vMax}, x0, x1);
        std::int64_t u = rowU + (from + 1) * stepU, v = rowV + (from + 1) * stepV;
        auto next = [&]() -> std::uint32_t {
            std::uint32_t t;
            std::memcpy(&t,
                        rows + (std::clamp(v, std::int64_t{0}, lastV) >> 16) * pitch +
                            (std::clamp(u, std::int64_t{0}, lastU) >> 16) * 4,
                        4);
            u += stepU;
            v += stepV;
            return t;
        };
        auto* out = direct.Row(y);
        for (int x = from; x < to; x += 2) {
            const bool two = x + 1 < to;
            const std::uint32_t first = next();
            const std::uint32_t pair[2] = {first, two ? next() : 0};
            if ((pair[0] | pair[1]) >> 24 == 0) continue;  // nothing of the picture here
            std::uint8_t* at = out + static_cast<std::ptrdiff_t>(x) * 4;
            if (two) {
                landing.Two(lanes::LoadTwo(pair), at);
            } else {
                landing.One(lanes::LoadTwo(pair), at);
            }
        }
    }
    return true;
}

}  // namespace platform

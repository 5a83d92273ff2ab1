#include "sdl_turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// 255 × 255 scaled back to 255, rounded, without a division.
std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

}  // namespace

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

bool DrawTurnedPicture(const TurnedPicture& picture, SDL_Texture* texture, SDL_Surface* target,
                       const SDL_Rect& clip) {
    if (!target || target->format->BytesPerPixel != 4 || target->format->Rmask != 0x00FF0000 ||
        target->format->Gmask != 0x0000FF00 || target->format->Bmask != 0x000000FF) {
        return false;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect area{0, 0, target->w, target->h};
    SDL_IntersectRect(&area, &clip, &area);
    const int x0 = std::max(area.x, static_cast<int>(std::floor(picture.left)));
    const int x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(picture.right)));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(picture.top)));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(picture.bottom)));

    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const std::uint32_t modR = picture.color.r, modG = picture.color.g, modB = picture.color.b,
                        modA = picture.color.a;
    const int lastU = w - 1, lastV = h - 1;
    for (int y = y0; y < y1; ++y) {
        // Each pixel's texel from its own position, so a clipped draw samples as a whole one does.
        const float py = static_cast<float>(y) + 1.0f;
        const float rowU = picture.uy * py + picture.u0, rowV = picture.vy * py + picture.v0;
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target->pitch);
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 1.0f;
            const float u = picture.ux * px + rowU, v = picture.vx * px + rowV;
            if (u < picture.uMin || u >= picture.uMax || v < picture.vMin || v >= picture.vMax) continue;
            const int tu = std::min(static_cast<int>(u), lastU), tv = std::min(static_cast<int>(v), lastV);
            const std::uint32_t s = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(texels) + static_cast<std::ptrdiff_t>(tv) * pitch)[tu];
            const std::uint32_t sa = Mul255(s >> 24, modA);
            if (sa == 0) continue;
            const std::uint32_t keep = 255 - sa, dst = out[x];
            auto channel = [&](int shift, std::uint32_t mod) {
                const std::uint32_t blended =
                    Mul255(Mul255((s >> shift) & 0xFF, mod), sa) + Mul255((dst >> shift) & 0xFF, keep);
                return std::min(blended, 255u) << shift;
            };
            out[x] = (dst & 0xFF000000) | channel(16, modR) | channel(8, modG) | channel(0, modB);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace platform

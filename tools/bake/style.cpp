// The shared look: palette, sticker borders, shadows, solid pieces and their outlines.
#include "style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Rgba Mix(Color a, Color b, float t, float alpha) {
    const Rgba pa = a.Premultiplied(alpha), pb = b.Premultiplied(alpha);
    return {pa.r + (pb.r - pa.r) * t, pa.g + (pb.g - pa.g) * t, pa.b + (pb.b - pa.b) * t, alpha};
}

// Padding around a piece's mask: room for the white border before the shadow's own padding.
constexpr int kPiecePad = static_cast<int>(kPieceBorder) + 4;

}  // namespace

int Px(double units) {
    return static_cast<int>(std::lround(units * kPpu));
}

Color Display(GameColor color) {
    const vocabulary::ColorBytes display = vocabulary::ColorOf(color).display;
    return {display.r, display.g, display.b, 255};
}
Color ArtColor(GameColor color) {
    const vocabulary::ColorBytes art = vocabulary::ColorOf(color).art;
    return {art.r, art.g, art.b, 255};
}

std::string ColorName(GameColor color) {
    return std::string(vocabulary::ColorOf(color).name);
}
GameColor ColorAt(int index) {
    return static_cast<GameColor>(((index % kColorCount) + kColorCount) % kColorCount);
}

namespace {

struct Hsv {
    float h, s, v;  // degrees 0..360, 0..1, 0..1
};

Hsv ToHsv(float r, float g, float b) {
    const float max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
    float h = 0;
    if (d > 0) {
        if (max == r) {
            h = 60 * std::fmod((g - b) / d + 6, 6.0f);
        } else if (max == g) {
            h = 60 * ((b - r) / d + 2);
        } else {
            h = 60 * ((r - g) / d + 4);
        }
    }
    return {h, max > 0 ? d / max : 0, max};
}

void FromHsv(const Hsv& c, float& r, float& g, float& b) {
    const float h = std::fmod(c.h + 360.0f, 360.0f) / 60.0f;
    const float chroma = c.v * c.s, x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = c.v - chroma;
    const int sector = static_cast<int>(h) % 6;
    const float rs[] = {chroma, x, 0, 0, x, chroma}, gs[] = {x, chroma, chroma, x, 0, 0},
                bs[] = {0, 0, x, chroma, chroma, x};
    r = rs[sector] + m;
    g = gs[sector] + m;
    b = bs[sector] + m;
}

// From `from` to `to` the short way round, -180..180 degrees.
float HueTurn(float from, float to) {
    return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}

// Saturated, lit and opaque enough to be the colour a child names.
bool Coloured(const Rgba& p, const Hsv& c) {
    return p.a > 0.5f && c.s > 0.3f && c.v > 0.3f;
}

Hsv StraightHsv(const Rgba& p) {
    return p.a > 0 ? ToHsv(p.r / p.a, p.g / p.a, p.b / p.a) : Hsv{0, 0, 0};
}

// The hue most coloured pixels share: the circular mean of the fullest 10-degree bin and its neighbours.
float MainHue(const Image& art) {
    std::array<int, 36> bins{};
    for (const Rgba& p : art.Pixels()) {
        const Hsv c = StraightHsv(p);
        if (Coloured(p, c)) ++bins[static_cast<std::size_t>(c.h / 10) % 36];
    }
    const int peak = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    double sx = 0, sy = 0;
    for (const Rgba& p : art.Pixels()) {
        const Hsv c = StraightHsv(p);
        const int bin = static_cast<int>(c.h / 10) % 36;
        if (!Coloured(p, c) ||
            std::abs(HueTurn(static_cast<float>(bin * 10), static_cast<float>(peak * 10))) > 10)
            continue;
        sx += std::cos(c.h * std::numbers::pi / 180);
        sy += std::sin(c.h * std::numbers::pi / 180);
    }
    return static_cast<float>(std::fmod(std::atan2(sy, sx) * 180 / std::numbers::pi + 360, 360));
}

}  // namespace

float HueOf(Color color) {
    return ToHsv(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f).h;
}

Image TurnedToHue(const Image& art, float hue) {
    // Hues within kFull degrees of the main one turn all the way; the turn fades out by kNone degrees,
    // so a shaded edge between the main colour and another keeps no seam.
    constexpr float kFull = 30, kNone = 50;
    const float main = MainHue(art), turn = HueTurn(main, hue);
    Image out = art;
    for (Rgba& p : out.Pixels()) {
        Hsv c = StraightHsv(p);
        if (p.a <= 0 || c.s < 0.12f) continue;
        const float gap = std::fabs(HueTurn(c.h, main));
        const float k = std::clamp((kNone - gap) / (kNone - kFull), 0.0f, 1.0f);
        if (k <= 0) continue;
        // Towards `hue`, never past it: the shades of the main colour close up on it instead of one
        // of them swinging into a neighbour's hue.
        const float toTarget = HueTurn(c.h, hue);
        c.h += std::copysign(std::min(std::fabs(toTarget), std::fabs(turn)), toTarget) * k;
        float r, g, b;
        FromHsv(c, r, g, b);
        p = {r * p.a, g * p.a, b * p.a, p.a};
    }
    return out;
}

int ShadowPad() {
    return static_cast<int>(std::ceil(kShadowBlur * 2.2f + kShadowOffset)) + 1;
}

Image Shadowed(const Image& img) {
    return WithShadow(img, kShadowBlur, kShadowOffset);
}

Image Sticker(const Image& art, float border) {
    const Image padded = Pad(art, static_cast<int>(std::ceil(border)) + 3);
    Image out = Grown(padded, border, kWhite);
    DrawOver(out, padded, 0, 0);
    return Shadowed(out);
}

Image SolidPiece(const Image& mask, Color fill) {
    const Image m = Pad(mask, kPiecePad);
    const std::vector<float> sd = SignedDistance(m);
    const Box ink = OpaqueBounds(m, 0.5f);
    const Color top = fill.Lighter(0.22f), bottom = fill.Lighter(-0.10f), rim = fill.Lighter(-0.30f);
    constexpr float kRim = 5.0f;
    Image out(m.Width(), m.Height());
    for (int y = 0; y < m.Height(); ++y) {
        const float t = Clamp01(static_cast<float>(y - ink.y) / static_cast<float>(std::max(1, ink.height)));
        for (int x = 0; x < m.Width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * m.Width() + x;
            const float d = sd[i];
            const float border = Clamp01(kPieceBorder - d + 0.5f);
            const float body = m.At(x, y).a;
            Rgba p = kWhite.Premultiplied(border);
            if (body > 0) {
                const Rgba base = Mix(top, bottom, t, 1.0f);
                const float rimK = Clamp01((d + kRim) / 1.5f);
                const Rgba r = rim.Premultiplied();
                Rgba c{base.r + (r.r - base.r) * rimK, base.g + (r.g - base.g) * rimK,
                       base.b + (r.b - base.b) * rimK, 1.0f};
                const float k = 1.0f - body;
                p = {c.r * body + p.r * k, c.g * body + p.g * k, c.b * body + p.b * k, body + p.a * k};
            }
            out.At(x, y) = p;
        }
    }
    return Shadowed(out);
}

Image OutlineSlot(const Image& mask) {
    const Image m = Pad(mask, kPiecePad);
    const std::vector<float> sd = SignedDistance(m);
    constexpr float kGrow = kPieceBorder + 2.0f;
    constexpr float kRing = 7.0f;
    Image out(m.Width(), m.Height());
    const Rgba fill = kSlate.Premultiplied(0.26f);
    const Rgba ring = kSlate.Premultiplied(0.85f);
    for (std::size_t i = 0; i < sd.size(); ++i) {
        const float foot = Clamp01(kGrow - sd[i] + 0.5f);
        const float inner = Clamp01(kGrow - kRing - sd[i] + 0.5f);
        const float ringA = foot - inner;
        const float k = 1.0f - ringA;
        Rgba p{fill.r * inner, fill.g * inner, fill.b * inner, fill.a * inner};
        p = {ring.r * ringA + p.r * k, ring.g * ringA + p.g * k, ring.b * ringA + p.b * k,
             ring.a * ringA + p.a * k};
        out.Pixels()[i] = p;
    }
    return Pad(out, ShadowPad());
}

Image UpscaleCrisp(const Image& src, int width, int height) {
    Image out = Resize(src, width, height);
    const float scale = static_cast<float>(width) / static_cast<float>(std::max(1, src.Width()));
    if (scale <= 1.2f) return out;
    // The filtered edge is about `scale` pixels wide; steepen alpha so it is about 1.6 pixels.
    const float k = std::max(1.0f, scale / 1.6f);
    for (Rgba& p : out.Pixels()) {
        if (p.a <= 0.0f) continue;
        const float a = Clamp01((p.a - 0.5f) * k + 0.5f);
        const float f = a / p.a;
        p = {p.r * f, p.g * f, p.b * f, a};
    }
    // A gentle unsharp mask on colour brings back the inner lines of the drawing.
    const Image soft = Blur(out, scale * 0.6f);
    constexpr float kAmount = 0.45f;
    for (std::size_t i = 0; i < out.Pixels().size(); ++i) {
        Rgba& p = out.Pixels()[i];
        const Rgba& s = soft.Pixels()[i];
        if (p.a <= 0.0f) continue;
        // Compare colours, not premultiplied values, so the silhouette edge gets no halo.
        const float sa = std::max(s.a, 1e-4f);
        auto sharpen = [&](float c, float cs) {
            const float straight = c / p.a, blurred = cs / sa;
            return std::clamp(straight + kAmount * (straight - blurred), 0.0f, 1.0f) * p.a;
        };
        p = {sharpen(p.r, s.r), sharpen(p.g, s.g), sharpen(p.b, s.b), p.a};
    }
    return out;
}

Image FitCrisp(const Image& src, int size) {
    if (src.Empty()) return src;
    const double k = static_cast<double>(size) / std::max(src.Width(), src.Height());
    return UpscaleCrisp(src, std::max(1, static_cast<int>(std::lround(src.Width() * k))),
                        std::max(1, static_cast<int>(std::lround(src.Height() * k))));
}

}  // namespace bake

// The shared look: palette, sticker borders, shadows, solid pieces and their outlines.
#include "style.h"

#include <algorithm>
#include <cmath>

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
std::string ColorName(GameColor color) {
    return std::string(vocabulary::ColorOf(color).name);
}
GameColor ColorAt(int index) {
    return static_cast<GameColor>(((index % kColorCount) + kColorCount) % kColorCount);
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

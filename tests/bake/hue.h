// Reading a baked picture's colour as a child sees it: the hue that most of its coloured pixels share.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sprite_files.h"

namespace bake_test {

// A pixel counts as coloured when it is opaque, saturated and not dark: the white sticker border, the
// shadow, black outlines and grey highlights are left out.
inline constexpr float kOpaque = 0.9f, kMinSaturation = 0.3f, kMinValue = 0.3f;

// Hue in degrees [0, 360), saturation and value in 0..1 of an 8-bit colour.
struct Hsv {
    float h, s, v;
};
inline Hsv ToHsv(const std::uint8_t* rgb) {
    const float r = rgb[0] / 255.0f, g = rgb[1] / 255.0f, b = rgb[2] / 255.0f;
    const float max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
    float h = 0;
    if (d > 0) {
        if (max == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0f);
        else if (max == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    return {h, max > 0 ? d / max : 0, max};
}

// Distance between two hues around the circle, 0..180.
inline float HueGap(float a, float b) {
    return std::fabs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f);
}

struct HueReading {
    float dominant = -1;  // circular mean of the fullest 10-degree bin and its neighbours; -1: no colour
    float share = 0;      // part of the coloured pixels within 25 degrees of `dominant`
    int colouredPixels = 0;
};

inline HueReading ReadHue(const Pixels& picture) {
    std::array<int, 36> bins{};
    std::vector<float> hues;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            if (p[3] < kOpaque * 255) continue;
            const Hsv c = ToHsv(p);
            if (c.s < kMinSaturation || c.v < kMinValue) continue;
            hues.push_back(c.h);
            ++bins[static_cast<std::size_t>(c.h / 10) % 36];
        }
    HueReading out;
    out.colouredPixels = static_cast<int>(hues.size());
    if (hues.empty()) return out;
    const std::size_t peak =
        static_cast<std::size_t>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    double sx = 0, sy = 0;
    for (float h : hues) {
        const std::size_t bin = static_cast<std::size_t>(h / 10) % 36;
        if (bin != peak && bin != (peak + 1) % 36 && bin != (peak + 35) % 36) continue;
        sx += std::cos(h * std::numbers::pi / 180);
        sy += std::sin(h * std::numbers::pi / 180);
    }
    out.dominant = static_cast<float>(std::fmod(std::atan2(sy, sx) * 180 / std::numbers::pi + 360, 360));
    const auto near =
        std::count_if(hues.begin(), hues.end(), [&](float h) { return HueGap(h, out.dominant) <= 25; });
    out.share = static_cast<float>(near) / static_cast<float>(hues.size());
    return out;
}

}  // namespace bake_test

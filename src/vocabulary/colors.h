// The seven colours the games teach: their fixed order, names, display colours and narration rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "narration_row.h"

namespace vocabulary {

// The colour enumeration; its values index every colour table.
enum class GameColor : std::int32_t {
    BLUE = 0,
    GREEN = 1,
    PINK = 2,
    PURPLE = 3,
    RED = 4,
    YELLOW = 5,
    ORANGE = 6,
};

inline constexpr int kColorCount = 7;

struct ColorBytes {
    std::uint8_t r, g, b;
};
struct ColorFloats {
    float r, g, b;
};

struct ColorInfo {
    GameColor color;
    std::string_view name;  // the enumerator name, shown as the colour's text
    ColorBytes display;     // how the colour is drawn: each component ÷ 255, alpha 1
    ColorFloats highlight;  // the brighter variant a selected item takes, alpha 1
    // How pictures of the colour are drawn (balloons, the child's shirt, paint, the colour objects): the
    // display colour, except where that sits too near a neighbour's hue for a child; the display orange
    // (hue 13) reads as red in a picture, so orange art is drawn at hue 32.
    ColorBytes art;
};

// One row per colour, in GameColor order.
inline constexpr std::array<ColorInfo, kColorCount> kColors{{
    {GameColor::BLUE, "BLUE", {35, 119, 226}, {0.0122f, 0.0134f, 0.8679f}, {35, 119, 226}},
    {GameColor::GREEN, "GREEN", {59, 173, 54}, {0.226f, 0.349f, 0.181f}, {59, 173, 54}},
    {GameColor::PINK, "PINK", {231, 43, 138}, {0.9528f, 0.3011f, 0.836f}, {231, 43, 138}},
    {GameColor::PURPLE, "PURPLE", {133, 18, 223}, {0.4683f, 0.292f, 0.6886f}, {133, 18, 223}},
    {GameColor::RED, "RED", {232, 17, 33}, {0.8773f, 0.0041f, 0.0691f}, {232, 17, 33}},
    {GameColor::YELLOW, "YELLOW", {251, 227, 10}, {0.9495f, 0.9528f, 0.056f}, {251, 227, 10}},
    {GameColor::ORANGE, "ORANGE", {244, 61, 9}, {0.99609375f, 0.64453125f, 0}, {255, 136, 0}},
}};

// Row i is colour i: the enumeration indexes the table.
static_assert([] {
    for (std::size_t i = 0; i < kColors.size(); ++i)
        if (static_cast<std::size_t>(kColors[i].color) != i) return false;
    return true;
}());

constexpr const ColorInfo& ColorOf(GameColor color) {
    return kColors[static_cast<std::size_t>(color)];
}

// Where each colour's name is spoken in the colours' narration clip, in GameColor order.
inline constexpr std::array<NarrationRow, kColorCount> kColorTimings{{
    {0.07, 0.5},
    {1.05, 1.62},
    {2.18, 2.72},
    {3.28, 3.92},
    {4.43, 5.03},
    {5.51, 6.24},
    {6.78, 7.52},
}};

}  // namespace vocabulary

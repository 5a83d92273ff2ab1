// The eight shapes the games teach: their fixed order, names, the colour each is drawn in, and
// narration rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "colors.h"
#include "narration_row.h"

namespace vocabulary {

// The shape enumeration; its values index every shape table.
enum class GameShape : std::int32_t {
    CIRCLE = 0,
    CRESCENT = 1,
    HEART = 2,
    PENTAGON = 3,
    RECTANGLE = 4,
    SQUARE = 5,
    STAR = 6,
    TRIANGLE = 7,
};

inline constexpr int kShapeCount = 8;

struct ShapeInfo {
    GameShape shape;
    std::string_view name;  // the enumerator name, shown as the shape's text and used as its sprite name
    GameColor color;        // the shape is drawn in this colour's display colour
};

// One row per shape, in GameShape order. Yellow draws no shape.
inline constexpr std::array<ShapeInfo, kShapeCount> kShapes{{
    {GameShape::CIRCLE, "CIRCLE", GameColor::RED},
    {GameShape::CRESCENT, "CRESCENT", GameColor::ORANGE},
    {GameShape::HEART, "HEART", GameColor::PINK},
    {GameShape::PENTAGON, "PENTAGON", GameColor::BLUE},
    {GameShape::RECTANGLE, "RECTANGLE", GameColor::PURPLE},
    {GameShape::SQUARE, "SQUARE", GameColor::BLUE},
    {GameShape::STAR, "STAR", GameColor::ORANGE},
    {GameShape::TRIANGLE, "TRIANGLE", GameColor::GREEN},
}};

// Row i is shape i: the enumeration indexes the table.
static_assert([] {
    for (std::size_t i = 0; i < kShapes.size(); ++i)
        if (static_cast<std::size_t>(kShapes[i].shape) != i) return false;
    return true;
}());

// Where each shape's name is spoken in the shapes' narration clip, in GameShape order.
inline constexpr std::array<NarrationRow, kShapeCount> kShapeTimings{{
    {0, 0.79},
    {1.32, 2.14},
    {2.64, 3.36},
    {3.89, 4.89},
    {5.31, 6.34},
    {6.87, 7.61},
    {8.04, 8.82},
    {9.35, 10.18},
}};

}  // namespace vocabulary

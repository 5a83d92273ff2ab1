// The eight shapes the games teach, in their fixed order.
#pragma once

#include <cstdint>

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

inline constexpr int kGameShapeCount = 8;

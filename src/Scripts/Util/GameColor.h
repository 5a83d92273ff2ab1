// The seven colours the games teach, in their fixed order.
#pragma once

#include <cstdint>

enum class GameColor : std::int32_t {
    BLUE = 0,
    GREEN = 1,
    PINK = 2,
    PURPLE = 3,
    RED = 4,
    YELLOW = 5,
    ORANGE = 6,
};

inline constexpr int kGameColorCount = 7;

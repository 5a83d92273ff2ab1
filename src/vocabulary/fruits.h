// The fruit kinds of the fruit-basket game.
#pragma once

#include <array>
#include <string_view>

namespace vocabulary {

// Every fruit picture lives here, named after its kind.
inline constexpr std::string_view kFruitsPath = "Sprites/fruits";

// The nine kinds in the order the game loads them (natural name order): a kind's index here is its
// index among the fruit sprites.
inline constexpr std::array<std::string_view, 9> kFruits{"apple",  "banana", "cherries", "grapes",    "lemon",
                                                         "orange", "peach",  "pear",     "strawberry"};

}  // namespace vocabulary

// The letters and number words the games teach.
#pragma once

#include <array>
#include <string_view>

namespace vocabulary {

// Letters are the upper-case Latin alphabet: index 0 is 'A', index 25 is 'Z'.
inline constexpr int kLetterCount = 26;

// The number words; index 0 stands for the number one.
inline constexpr std::array<std::string_view, 10> kNumberWords{"One", "Two",   "Three", "Four", "Five",
                                                               "Six", "Seven", "Eight", "Nine", "Ten"};

}  // namespace vocabulary

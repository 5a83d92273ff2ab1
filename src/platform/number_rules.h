// Reading numbers people type (the command line, scenario scripts): one set of rules and one set of
// reasons, so a typo says the same thing wherever it is made. Every number must be written whole, be
// finite and lie within the range the reader gives; the limits below keep a wait or a loop finite.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Longest wait a script or the robot may ask for, in seconds of real or game time (a day).
inline constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// Most frames one command may run (a day at 60 frames a second).
inline constexpr long long kMaxFrames = 24LL * 60 * 60 * 60;
// Fastest clock a script may ask for: one frame then lasts at most ten seconds of game time.
inline constexpr double kMaxTimeScale = 100;

// A number read from text: its value, or the reason it was refused (one line, naming the text).
template <class T>
struct NumberRead {
    std::optional<T> value;
    std::string reason;  // "" when there is a value
};

// A finite decimal number from `min` to `max` ("nan is not a finite number", "-5 is below 0").
NumberRead<double> ReadDecimal(std::string_view text, double min, double max);
// A whole number from `min` to `max` ("1.5 is not a whole number", "0 is below 1").
NumberRead<long long> ReadWhole(std::string_view text, long long min, long long max);
// A random seed: a whole number from 0 to 18446744073709551615.
NumberRead<std::uint64_t> ReadSeed(std::string_view text);

}  // namespace platform

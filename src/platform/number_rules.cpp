#include "number_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// A limit as a person writes it: 86400, 0.0001, 100.
template <class T>
std::string Shown(T limit) {
    std::ostringstream text;
    text << limit;
    return text.str();
}

enum class Fit { Inside, Below, Above, NotANumber };

// Parses all of `text` as T ('+' allowed in front); Below and Above when it does not fit T at all.
template <class T>
Fit Parse(std::string_view text, T& value) {
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size()) return Fit::NotANumber;
    if (error == std::errc::result_out_of_range) return digits.starts_with('-') ? Fit::Below : Fit::Above;
    return error == std::errc() ? Fit::Inside : Fit::NotANumber;
}

// Reads a T from `min` to `max`; `kind` names what a number of this sort is ("a whole number").
template <class T>
NumberRead<T> ReadWithin(std::string_view text, T min, T max, std::string_view kind) {
    const std::string written = text.empty() ? std::string("an empty value") : std::string(text);
    T value{};
    Fit fit = Parse(text, value);
    if (fit == Fit::NotANumber && std::is_integral_v<T>) {
        // A decimal is a common slip for a count; say which rule it broke.
        double decimal = 0;
        if (Parse(text, decimal) == Fit::Inside && std::isfinite(decimal)) {
            return {std::nullopt, written + " is not a whole number"};
        }
    }
    if (fit == Fit::NotANumber) return {std::nullopt, written + " is not " + std::string(kind)};
    if constexpr (std::is_floating_point_v<T>) {
        if (fit == Fit::Inside && !std::isfinite(value))
            return {std::nullopt, written + " is not a finite number"};
    }
    if (fit == Fit::Inside && value < min) fit = Fit::Below;
    if (fit == Fit::Inside && value > max) fit = Fit::Above;
    if (fit == Fit::Below) return {std::nullopt, written + " is below " + Shown(min)};
    if (fit == Fit::Above) return {std::nullopt, written + " is above " + Shown(max)};
    return {value, {}};
}

}  // namespace

NumberRead<double> ReadDecimal(std::string_view text, double min, double max) {
    return ReadWithin(text, min, max, "a number");
}

NumberRead<long long> ReadWhole(std::string_view text, long long min, long long max) {
    return ReadWithin(text, min, max, "a whole number");
}

NumberRead<std::uint64_t> ReadSeed(std::string_view text) {
    // from_chars reads no sign into an unsigned number: a negative seed is named for what it is.
    double negative = 0;
    if (text.starts_with('-') && Parse(text, negative) != Fit::NotANumber) {
        return {std::nullopt, std::string(text) + " is below 0"};
    }
    return ReadWithin<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max(), "a whole number");
}

}  // namespace platform

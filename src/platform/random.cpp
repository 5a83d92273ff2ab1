// PCG32 (XSH RR, one fixed stream) with hand-written range mappings: std distributions differ between
// standard libraries, and a seed must replay the same game everywhere.
#include "random.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace platform {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// The value is 109. The low bit keeps the increment odd, which the generator needs for its full
// period of 2^64. Changing it, or the multiplier, changes the sequence of every seed.
constexpr std::uint64_t kIncrement = (54ULL << 1) | 1;  // stream 54, as in the generator's reference code
constexpr std::uint32_t kFloatSteps = (1U << 24) - 1;   // a float's mantissa; step kFloatSteps is max itself

// Floats are narrowed before printing so that the shortest form comes out: 0.1f held as a double
// would otherwise read 0.10000000149011612.
std::string FormatNumber(ScriptedDraw::Kind kind, double number) {
    std::array<char, 32> text{};
    const auto result =
        kind == ScriptedDraw::Kind::Int
            ? std::to_chars(text.data(), text.data() + text.size(), static_cast<long long>(number))
            : std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(number));
    return std::string(text.data(), result.ptr);
}

// An int draw from 0 to 10 reads "Range(int 0, 10)".
std::string DescribeCall(ScriptedDraw draw) {
    const char* kindName = draw.kind == ScriptedDraw::Kind::Int ? "int" : "float";
    return std::string("Range(") + kindName + " " + FormatNumber(draw.kind, draw.min) + ", " +
           FormatNumber(draw.kind, draw.max) + ")";
}

bool InAskedRange(ScriptedDraw asked, double value) {
    if (asked.kind == ScriptedDraw::Kind::Int) {
        if (asked.max <= asked.min) return value == asked.min;
        // For 0 to 10, 9 passes while 10 and 2.5 fail. The bounds are tested first, so the cast to
        // long long cannot overflow.
        return value >= asked.min && value < asked.max &&
               value == static_cast<double>(static_cast<long long>(value));
    }
    return value >= std::min(asked.min, asked.max) && value <= std::max(asked.min, asked.max);
}

}  // namespace

// The first step turns state 0 into kIncrement, the second mixes in the added seed; both outputs
// are thrown away. A running script is left as it is.
void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    // The output comes from the state before the step; its top five bits choose a rotation of 0 to
    // 31.
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // The mask turns the left shift of 32 at rotation 0, which would be undefined, into 0.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;  // nothing to draw, scripted or not
    if (scripted_) {
        double value = 0;
        if (TakeScripted(ScriptedDraw::Int(0, min, max), value)) return static_cast<int>(value);
    }
    // Widened first because max - min can overflow an int; the largest span, 2^32 - 1, still fits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejecting the lowest 2^32 mod span raw values leaves a whole number of copies of [0, span): unbiased.
    const std::uint32_t threshold = (0U - span) % span;
    std::uint32_t raw = Next();
    while (raw < threshold) raw = Next();
    return static_cast<int>(static_cast<std::int64_t>(min) + raw % span);
}

float Random::Range(float min, float max) {
    if (scripted_) {
        double value = 0;
        if (TakeScripted(ScriptedDraw::Float(0, min, max), value)) return static_cast<float>(value);
    }
    // The top 24 bits give 0 to kFloatSteps, so t reaches both 0 and 1. Equal bounds still use up
    // a draw here, unlike the int version.
    const double t = static_cast<double>(Next() >> 8U) / kFloatSteps;
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    // Rounding to float must not step outside the range.
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

void Random::Script(std::vector<ScriptedDraw> draws) {
    script_ = std::move(draws);
    next_ = 0;
    drawsAsked_ = 0;
    scripted_ = true;
    scriptErrors_.clear();
}

bool Random::TakeScripted(ScriptedDraw asked, double& value) {
    const std::string where = "draw " + std::to_string(++drawsAsked_) + ": ";
    if (next_ == script_.size()) {
        scriptErrors_.push_back(where + "script ran out, asked " + DescribeCall(asked));
        return false;
    }
    // Moves on even if the entry turns out not to fit, so later draws stay lined up with their own
    // entries.
    const ScriptedDraw& expected = script_[next_++];
    // A mismatch alone is only recorded. If the script has 3 for Range(0, 10) and the game asks
    // Range(0, 5), 3 is still returned; a 7 would add a second error and leave the answer to the
    // generator.
    if (expected.kind != asked.kind || expected.min != asked.min || expected.max != asked.max) {
        scriptErrors_.push_back(where + "expected " + DescribeCall(expected) + ", asked " +
                                DescribeCall(asked));
    }
    if (!InAskedRange(asked, expected.value)) {
        scriptErrors_.push_back(where + "value " + FormatNumber(expected.kind, expected.value) +
                                " is not a possible answer to " + DescribeCall(asked));
        return false;
    }
    value = expected.value;
    return true;
}

}  // namespace platform

/*
 * Checks what callers of Random can rely on: int draws leave out the upper bound, float draws can
 * reach both ends, and a seed fixes the sequence. The generator tests use fixed seeds, so a
 * failure repeats on the next run. The script tests replace the generator with a list of expected
 * draws: each Range call that needs a value takes the next entry, and its bounds are compared with
 * that entry's. A mismatch or an exhausted script does not stop the caller, who still gets a value
 * in range, while ScriptErrors keeps a numbered message.
 */
#include "platform/random.h"

#include <array>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace platform {
namespace {

struct IntBounds {
    int min, max;
};

TEST(Random, IntDrawsStayInsideTheHalfOpenRange) {
    const IntBounds cases[] = {{0, 0},
                               {5, 3},
                               {7, 8},
                               {-5, -4},
                               {-3, 3},
                               {0, 10},
                               {-10, -1},
                               {INT_MIN, INT_MIN + 3},
                               {INT_MAX - 2, INT_MAX},
                               {INT_MIN, INT_MAX}};
    Random random(1);
    for (const IntBounds& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            // An empty or reversed int range is no error and gives min: Range(5, 3) is 5.
            if (c.max <= c.min) {
                ASSERT_EQ(value, c.min);
            } else {
                ASSERT_GE(value, c.min);
                ASSERT_LT(value, c.max);
            }
            seen.insert(value);
        }
        // Small ranges show every value they hold, max never.
        const long long span = static_cast<long long>(c.max) - c.min;
        // With at most 10 possible values, 2000 draws leave practically no chance of missing one.
        // As the bounds were checked above, the count alone proves each value came up: Range(-3,
        // 3) must show 6.
        if (span > 0 && span <= 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(span));
        }
    }
}

TEST(Random, FloatDrawsStayInsideTheClosedRange) {
    const std::array<std::array<float, 2>, 5> cases = {{{0, 1}, {-2, -1}, {5, 5}, {3, 1}, {-1e30f, 1e30f}}};
    Random random(2);
    for (const auto& [min, max] : cases) {
        SCOPED_TRACE(::testing::Message() << "Range(" << min << "f, " << max << "f)");
        for (int i = 0; i < 2000; ++i) {
            const float value = random.Range(min, max);
            // For floats a reversed pair means the interval between the two numbers, so {3, 1} may
            // give anything from 1 to 3. Reversed ints, in contrast, always give min.
            ASSERT_GE(value, std::fmin(min, max));
            ASSERT_LE(value, std::fmax(min, max));
        }
    }
}

// Seeds whose first draw is the lowest and the highest of the 2^24 steps, found by trying every seed in turn.
TEST(Random, FloatDrawsReachBothEnds) {
    constexpr std::uint64_t kFirstDrawLowest = 7926344, kFirstDrawHighest = 72881006;
    Random random(kFirstDrawLowest);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.0f);
    // Only the first draw after seeding is known to be an extreme, so the generator is seeded
    // again before each check.
    random.Seed(kFirstDrawHighest);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 1.0f);
    random.Seed(kFirstDrawLowest);
    // Exact equality on purpose: scaling the extreme steps to another range must land on its ends
    // without a rounding error.
    EXPECT_EQ(random.Range(-3.5f, 2.25f), -3.5f);
    random.Seed(kFirstDrawHighest);
    EXPECT_EQ(random.Range(-3.5f, 2.25f), 2.25f);
}

TEST(Random, SameSeedReplaysTheSameDraws) {
    const auto draws = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            // Ints this small are exact as floats, so both kinds of draw fit in one list, and
            // mixing them shows that they replay together.
            values.push_back(static_cast<float>(random.Range(-100, 100)));
            values.push_back(random.Range(0.0f, 10.0f));
        }
        return values;
    };
    Random first(99), second(99), other(100);
    const std::vector<float> expected = draws(first);
    EXPECT_EQ(draws(second), expected);
    EXPECT_NE(draws(other), expected);
    // `other` is already 100 draws into its own sequence; seeding must discard that position
    // completely.
    other.Seed(99);
    EXPECT_EQ(draws(other), expected);
}

// The generator is PCG32 on stream 54; these are the reference outputs for seed 42, so any platform or
// library that changes the sequence shows here. Over the whole int range a draw is INT_MIN + the raw output.
TEST(Random, MatchesThePublishedGeneratorSequence) {
    const std::uint32_t reference[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                       0x83d2f293, 0xbfa4784b, 0xcbed606e};
    Random random(42);
    for (const std::uint32_t raw : reference) {
        // The sum is done in 64 bits because the raw value may exceed INT_MAX. The first is
        // 0xa15c02b7 = 2707161783, and less 2147483648 that is 559678135.
        EXPECT_EQ(random.Range(INT_MIN, INT_MAX), static_cast<int>(static_cast<long long>(INT_MIN) + raw));
    }
}

TEST(Random, DrawsAreEvenlySpread) {
    Random random(7);
    constexpr int kDraws = 60000;
    const auto chiSquare = [](const std::vector<int>& counts, double expected) {
        double sum = 0;
        // Each bucket adds its squared deviation over the expected count: 10100 hits where 10000
        // are expected add 1.
        for (const int count : counts) sum += (count - expected) * (count - expected) / expected;
        return sum;
    };
    std::vector<int> dice(6), tenths(10);
    for (int i = 0; i < kDraws; ++i) {
        ++dice[static_cast<std::size_t>(random.Range(1, 7) - 1)];
        // A draw of exactly 1.0 would give index 10, one past the end, so it is counted in the
        // last bucket.
        tenths[std::min(static_cast<std::size_t>(random.Range(0.0f, 1.0f) * 10), std::size_t{9})]++;
    }
    // Loose bounds, far above the 0.1 % critical values (20.5 for 5, 27.9 for 9 degrees of freedom).
    EXPECT_LT(chiSquare(dice, kDraws / 6.0), 30);
    EXPECT_LT(chiSquare(tenths, kDraws / 10.0), 40);

    // A span of 1.5 * 2^30 does not divide 2^32: a plain modulo would put 56 % of draws in the lower half.
    constexpr int kSpan = 3 << 29;
    int lowerHalf = 0;
    for (int i = 0; i < 20000; ++i) lowerHalf += random.Range(0, kSpan) < kSpan / 2 ? 1 : 0;
    // Chance alone moves the share by about 0.0035, so 0.02 leaves ample room and still catches
    // 0.56.
    EXPECT_NEAR(lowerHalf / 20000.0, 0.5, 0.02);
}

TEST(Random, ScriptAnswersMatchingDrawsInOrder) {
    Random random;
    // Each entry is the answer followed by the bounds the caller must ask with. The two float
    // answers sit on the ends of their ranges, which are allowed.
    random.Script({ScriptedDraw::Int(4, 0, 5), ScriptedDraw::Float(1.0f, 0.0f, 1.0f),
                   ScriptedDraw::Float(-2.5f, -2.5f, 4.0f)});
    EXPECT_FALSE(random.ScriptFinished());
    EXPECT_EQ(random.Range(0, 5), 4);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 1.0f);
    // The waiting float entry is not used up by this call; the next real draw still gets it.
    EXPECT_EQ(random.Range(3, 3), 3) << "an empty range draws nothing, scripted or not";
    EXPECT_FALSE(random.ScriptFinished());
    EXPECT_EQ(random.Range(-2.5f, 4.0f), -2.5f);
    EXPECT_TRUE(random.ScriptFinished());
    EXPECT_TRUE(random.ScriptErrors().empty());
}

struct ScriptFault {
    const char* what;
    ScriptedDraw scripted;
    bool askInt;
    // Held as floats to serve both kinds of draw; the int rows use small whole numbers, which
    // convert back exactly.
    float min, max;
    const char* error;
};

TEST(Random, ScriptRecordsEveryDrawThatGoesWrong) {
    const ScriptFault faults[] = {
        {"other int range", ScriptedDraw::Int(2, 0, 5), true, 0, 6,
         "draw 1: expected Range(int 0, 5), asked Range(int 0, 6)"},
        {"float asked for an int", ScriptedDraw::Int(2, 0, 5), false, 0, 5,
         "draw 1: expected Range(int 0, 5), asked Range(float 0, 5)"},
        {"other float range", ScriptedDraw::Float(0.5f, 0, 1), false, 0, 2.5f,
         "draw 1: expected Range(float 0, 1), asked Range(float 0, 2.5)"},
        {"excluded max scripted", ScriptedDraw::Int(5, 0, 5), true, 0, 5,
         "draw 1: value 5 is not a possible answer to Range(int 0, 5)"},
        {"value outside the asked range", ScriptedDraw::Float(3, 0, 2), false, 0, 2,
         "draw 1: value 3 is not a possible answer to Range(float 0, 2)"},
    };
    for (const ScriptFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        Random random;
        random.Script({fault.scripted});
        if (fault.askInt) {
            const int value = random.Range(static_cast<int>(fault.min), static_cast<int>(fault.max));
            // The scripted value may be impossible here, such as 5 for Range(0, 5), but the caller
            // must still receive one that fits what it asked.
            EXPECT_GE(value, fault.min);
            EXPECT_LT(value, fault.max);
        } else {
            const float value = random.Range(fault.min, fault.max);
            EXPECT_GE(value, fault.min);
            EXPECT_LE(value, fault.max);
        }
        ASSERT_FALSE(random.ScriptErrors().empty());
        EXPECT_EQ(random.ScriptErrors().front(), fault.error);
        // A faulty entry is used up all the same, so one mismatch does not shift the entries after
        // it.
        EXPECT_TRUE(random.ScriptFinished());
    }
}

TEST(Random, ScriptRunningOutFallsBackToTheGeneratorAndIsRecorded) {
    Random random;
    random.Script({ScriptedDraw::Int(1, 0, 3)});
    EXPECT_EQ(random.Range(0, 3), 1);
    // The fallback value itself is not fixed by the test, only its range. The messages count draws
    // from 1 and include the one that matched, so this is draw 2.
    const int fallback = random.Range(0, 3);
    EXPECT_GE(fallback, 0);
    EXPECT_LT(fallback, 3);
    const float fallbackFloat = random.Range(0.0f, 0.5f);
    EXPECT_GE(fallbackFloat, 0.0f);
    EXPECT_LE(fallbackFloat, 0.5f);
    EXPECT_EQ(random.ScriptErrors(),
              (std::vector<std::string>{"draw 2: script ran out, asked Range(int 0, 3)",
                                        "draw 3: script ran out, asked Range(float 0, 0.5)"}));

    // A new script clears the old errors. Even an empty one keeps scripting on, so the next draw
    // is recorded as running out.
    random.Script({});
    EXPECT_TRUE(random.ScriptErrors().empty());
    random.Range(0, 1);
    EXPECT_EQ(random.ScriptErrors().size(), 1u);
}

}  // namespace
}  // namespace platform

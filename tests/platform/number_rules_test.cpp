/*
 * Feeds text to the decimal, whole number and seed readers and checks the two halves of their
 * result: a value, and a reason for refusing it. Exactly one of them is filled, so the loops
 * derive the expected presence of a value from whether the reason is empty. Reasons are compared
 * word for word, which makes the wording part of what a change must keep. The seed reader takes no
 * bounds, since its range is that of an unsigned 64-bit integer.
 */
#include "platform/number_rules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

struct NumberCase {
    std::string text;
    std::string reason;  // "" if the text is read
};

TEST(NumberRules, DecimalsMustBeFiniteAndInRange) {
    // The form is judged before the range: -inf is refused as not finite, not as below 0. A number
    // too large for a double, such as 1e999, still counts as above the limit.
    const std::vector<NumberCase> cases = {
        {"0.5", ""},
        {"+2", ""},
        {"1e-4", ""},
        {"nan", "nan is not a finite number"},
        {"inf", "inf is not a finite number"},
        {"-inf", "-inf is not a finite number"},
        {"1e300", "1e300 is above 10"},
        {"1e999", "1e999 is above 10"},
        {"-5", "-5 is below 0"},
        {"", "an empty value is not a number"},
        {"1.5s", "1.5s is not a number"},
        {"0x10", "0x10 is not a number"},
    };
    for (const NumberCase& c : cases) {
        const auto read = ReadDecimal(c.text, 0, 10);
        EXPECT_EQ(read.reason, c.reason) << c.text;
        EXPECT_EQ(read.value.has_value(), c.reason.empty()) << c.text;
    }
}

TEST(NumberRules, WholeNumbersMustBeWholeAndInRange) {
    // Twenty digits overflow a 64-bit integer, yet the reason must still name the limit that was
    // passed, on the correct side for the sign.
    const std::vector<NumberCase> cases = {
        {"1", ""},
        {"1000", ""},
        {"0", "0 is below 1"},
        {"1001", "1001 is above 1000"},
        {"1.5", "1.5 is not a whole number"},
        {"99999999999999999999", "99999999999999999999 is above 1000"},
        {"-99999999999999999999", "-99999999999999999999 is below 1"},
        {"ten", "ten is not a whole number"},
    };
    for (const NumberCase& c : cases) {
        const auto read = ReadWhole(c.text, 1, 1000);
        EXPECT_EQ(read.reason, c.reason) << c.text;
        EXPECT_EQ(read.value.has_value(), c.reason.empty()) << c.text;
    }
}

TEST(NumberRules, SeedsFitSixtyFourBitsWithoutASign) {
    EXPECT_EQ(ReadSeed("0").value, 0u);
    // The largest accepted seed is 2^64 - 1; the first case below is one more and must be refused,
    // not wrapped round to 0.
    EXPECT_EQ(ReadSeed("18446744073709551615").value, 18446744073709551615u);
    const std::vector<NumberCase> cases = {
        {"18446744073709551616", "18446744073709551616 is above 18446744073709551615"},
        {"99999999999999999999", "99999999999999999999 is above 18446744073709551615"},
        {"-1", "-1 is below 0"},
        {"1.0", "1.0 is not a whole number"},
        {"seven", "seven is not a whole number"},
    };
    for (const NumberCase& c : cases) {
        const auto read = ReadSeed(c.text);
        EXPECT_EQ(read.reason, c.reason) << c.text;
        EXPECT_FALSE(read.value) << c.text;
    }
}

}  // namespace
}  // namespace platform

#include "platform/natural_order.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

TEST(NaturalLess, OrdersDigitRunsByValue) {
    // Each pair is in order: first before second, never the other way round.
    const std::pair<std::string, std::string> ordered[] = {
        {"2", "10"},
        {"a2", "a10"},
        {"item2_3", "item2_10"},
        {"x9y", "x10a"},
        {"99", "100000000000000000000000000000"},  // longer than any integer type
        {"a", "a1"},
        {"a1", "a1b"},
        {"", "a"},
        {"B", "a"},       // case-sensitive: capitals first, as in byte order
        {"01", "1"},      // equal by value: byte order decides
        {"a1a", "a01b"},  // ... but only once the rest of the name is equal too
        {"a9", "a\xc3\xa9"},
        {"file10.png", "file10a"},
    };
    for (const auto& [first, second] : ordered) {
        EXPECT_TRUE(NaturalLess(first, second)) << first << " < " << second;
        EXPECT_FALSE(NaturalLess(second, first)) << second << " !< " << first;
        EXPECT_FALSE(NaturalLess(first, first)) << first;
    }
}

TEST(NaturalLess, SortsSpriteNamesAsAPersonWould) {
    std::vector<std::string> names = {"10", "b", "a10", "A", "9", "a2", "1", "B", "a", "2", "002"};
    std::sort(names.begin(), names.end(), NaturalLess);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "002", "2", "9", "10", "A", "B", "a", "a2", "a10", "b"}));
}

}  // namespace
}  // namespace platform

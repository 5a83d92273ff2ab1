// Natural ordering of names: runs of digits compare by their number, so "2" comes before "10".
#pragma once

#include <string_view>

namespace platform {

// True if `a` sorts before `b`: digit runs by value, other bytes by their unsigned value (case-sensitive);
// names equal by value ("01" and "1") fall back to plain byte order, so the order is total.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace platform

// The seven colours the games teach, in their fixed order (the vocabulary's enumeration).
#pragma once

#include "vocabulary/colors.h"

using GameColor = vocabulary::GameColor;

inline constexpr int kGameColorCount = vocabulary::kColorCount;

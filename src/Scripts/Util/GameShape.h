// The eight shapes the games teach, in their fixed order (the vocabulary's enumeration).
#pragma once

#include "vocabulary/shapes.h"

using GameShape = vocabulary::GameShape;

inline constexpr int kGameShapeCount = vocabulary::kShapeCount;

// The sprite set of the matching game's current variant: numbers, shapes, else letters (the same level
// tests the manager makes at start), shared by the piece and its outline.
#pragma once

#include <array>
#include <cstddef>

#include "Util/Utils.h"
#include "platform/sprite.h"

// Entry `index` of the variant's set, or null when the index lies outside it.
template <std::size_t kLetters, std::size_t kNumbers, std::size_t kShapes>
const platform::Sprite* VariantSprite(const std::array<const platform::Sprite*, kLetters>& letters,
                                      const std::array<const platform::Sprite*, kNumbers>& numbers,
                                      const std::array<const platform::Sprite*, kShapes>& shapes, int index) {
    const auto pick = [index](const auto& set) -> const platform::Sprite* {
        return index >= 0 && static_cast<std::size_t>(index) < set.size()
                   ? set[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    if (Utils::IsLevelNumberOne()) return pick(numbers);
    if (Utils::IsLevelShapeOne()) return pick(shapes);
    return pick(letters);
}

// AnimalInfos: the kinds of animal pictures of "find the animals", with the pictures of each kind once
// loaded. The rows come from the shared vocabulary (the bake draws the same kinds).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/animals.h"

namespace platform {
class Resources;
struct Sprite;
}  // namespace platform

using AnimalType = vocabulary::AnimalType;

class AnimalInfo {
public:
    std::string title;       // the kind's plural as the child reads it ("Foxes")
    std::string spritePath;  // the sheet's name under "Sprites/animals/"
    int piecesCount = 0;     // pictures used from the sheet, 0 … piecesCount − 1
    AnimalType animalType = AnimalType::FILLERS;
    std::vector<const platform::Sprite*> sprites;  // empty until loaded

    AnimalInfo(std::string_view spritePath, int piecesCount, AnimalType type);

    // Takes the sheet's pictures from `resources`. The store keeps every path it read for its own life, so
    // taking them again costs nothing, and a table shared by every visit never holds the pictures of an
    // engine that is gone (each test builds its own).
    void LoadSprites(platform::Resources& resources);
    // Picture `index` of the sheet, or null (logged by the caller) when the sheet has fewer.
    const platform::Sprite* Picture(int index) const;
};

class AnimalInfos {
public:
    // One row per kind, in AnimalType order.
    static std::array<AnimalInfo, vocabulary::kAnimals.size()> infos;

    // The row of `type`, or null.
    static AnimalInfo* GetAnimalInfo(AnimalType type);
    // "Foxes" → "Fox"; any other plural loses its last letter ("Lions" → "Lion").
    static std::string Singular(std::string_view plural);
};

// The kinds of animal pictures of the find-the-animals game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vocabulary {

// The kind enumeration; its values index kAnimals. FILLERS is never a kind to find: its pictures
// only fill cells.
enum class AnimalType : std::int32_t {
    FILLERS = 0,
    FOXES = 1,
    GIRAFFES = 2,
    HORSES = 3,
    KOALAS = 4,
    LIONS = 5,
    RACOONS = 6,
    TIGERS = 7,
    ZEBRAS = 8,
};

// A kind's pictures all live under this path followed by its spritePath, named "1" … piecesCount.
inline constexpr std::string_view kAnimalsPath = "Sprites/animals/";

struct AnimalKind {
    AnimalType type;
    // The plural shown to the child: the enumerator name in title case, spelt as a reader learns it
    // where the enumerator is not (RACOONS reads "Raccoons").
    std::string_view title;
    std::string_view spritePath;  // the sheet's name under kAnimalsPath
    int piecesCount;              // pictures used from the sheet
    bool filler;                  // true only for FILLERS
};

// One row per kind, in AnimalType order.
inline constexpr std::array<AnimalKind, 9> kAnimals{{
    {AnimalType::FILLERS, "Fillers", "fillers", 5, true},
    {AnimalType::FOXES, "Foxes", "foxes", 5, false},
    {AnimalType::GIRAFFES, "Giraffes", "giraffes", 4, false},
    {AnimalType::HORSES, "Horses", "horses", 4, false},
    {AnimalType::KOALAS, "Koalas", "koalas", 4, false},
    {AnimalType::LIONS, "Lions", "lions", 4, false},
    {AnimalType::RACOONS, "Raccoons", "racoons", 5, false},
    {AnimalType::TIGERS, "Tigers", "tigers", 4, false},
    {AnimalType::ZEBRAS, "Zebras", "zebras", 4, false},
}};

// Row i is kind i: the enumeration indexes the table.
static_assert([] {
    for (std::size_t i = 0; i < kAnimals.size(); ++i)
        if (static_cast<std::size_t>(kAnimals[i].type) != i) return false;
    return true;
}());

}  // namespace vocabulary

/*
 * Builds one process-wide table of animal kinds from the shared vocabulary and answers lookups in
 * it. A caller finds a row by its type, loads the sheet through that row, and only then asks it
 * for pictures. The rows are shared, so a load is seen by every later user of the same kind.
 */
#include "Find_Animals_1/AnimalInfos.h"

#include <algorithm>
#include <utility>

#include "platform/resources.h"

namespace {

std::string TitleOf(AnimalType type) {
    const auto row = std::ranges::find(vocabulary::kAnimals, type, &vocabulary::AnimalKind::type);
    return row == vocabulary::kAnimals.end() ? std::string() : std::string(row->title);
}

// AnimalInfo has no default constructor, so the pack expansion builds each array element in place,
// in vocabulary order.
template <std::size_t... I>
std::array<AnimalInfo, sizeof...(I)> TableFromVocabulary(std::index_sequence<I...>) {
    return {AnimalInfo(vocabulary::kAnimals[I].spritePath, vocabulary::kAnimals[I].piecesCount,
                       vocabulary::kAnimals[I].type)...};
}

}  // namespace

AnimalInfo::AnimalInfo(std::string_view path, int count, AnimalType type)
    : title(TitleOf(type)), spritePath(path), piecesCount(count), animalType(type) {}

void AnimalInfo::LoadSprites(platform::Resources& resources) {
    sprites = resources.LoadAll(std::string(vocabulary::kAnimalsPath) + spritePath);
}

// Before LoadSprites the list is empty, so every index gives null.
const platform::Sprite* AnimalInfo::Picture(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < sprites.size()
               ? sprites[static_cast<std::size_t>(index)]
               : nullptr;
}

std::array<AnimalInfo, vocabulary::kAnimals.size()> AnimalInfos::infos =
    TableFromVocabulary(std::make_index_sequence<vocabulary::kAnimals.size()>{});

AnimalInfo* AnimalInfos::GetAnimalInfo(AnimalType type) {
    const auto row = std::ranges::find(infos, type, &AnimalInfo::animalType);
    return row == infos.end() ? nullptr : &*row;
}

std::string AnimalInfos::Singular(std::string_view plural) {
    // Dropping one letter would leave "Foxe".
    if (plural == "Foxes") return "Fox";
    return std::string(plural.substr(0, plural.empty() ? 0 : plural.size() - 1));
}

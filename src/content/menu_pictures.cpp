/*
 * Holds a fixed table that pairs mini-game names with sprite names, and answers lookups by a
 * linear search on the name.
 */
#include "content/menu_pictures.h"

#include <algorithm>
#include <array>

namespace content {

namespace {

// Names must match GameManager::CatalogueName exactly, or the lookup comes back empty. The array's
// size is deduced, so a new row needs no count changed.
constexpr std::array kMenuPictures{
    MenuPicture{"LETTER_1", "letter_on_outline"}, MenuPicture{"LETTER_2", "letter_balloon"},
    MenuPicture{"LETTER_3", "letter_bubble"},     MenuPicture{"NUMBER_1", "number_on_outline"},
    MenuPicture{"NUMBER_2", "counting_panels"},   MenuPicture{"NUMBER_3", "fruit_basket"},
    MenuPicture{"SHAPE_1", "shape_on_outline"},   MenuPicture{"SHAPE_2", "shape_balloon"},
    MenuPicture{"SHAPE_3", "twin_shapes"},        MenuPicture{"COLOR_1", "colour_panels"},
    MenuPicture{"COLOR_2", "colour_balloons"},    MenuPicture{"COLOR_3", "sorting_bin"},
    MenuPicture{"SAME_OBJECTS", "same_pictures"}, MenuPicture{"ANIMALS", "animal_in_cell"},
    MenuPicture{"PUZZLE", "jigsaw_piece"},        MenuPicture{"WORDS", "missing_letter"},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const MenuPicture> MenuPictures() {
    return kMenuPictures;
}

std::string_view MenuPictureOf(const GameManager::MiniGame& game) {
    const std::string_view name = GameManager::CatalogueName(game);
    if (name.empty()) return {};
    // Compares only the game field, and the first match wins: "PUZZLE" gives "jigsaw_piece", while
    // a second "PUZZLE" row would never be reached.
    const auto row = std::ranges::find(kMenuPictures, name, &MenuPicture::game);
    return row == kMenuPictures.end() ? std::string_view{} : row->sprite;
}

}  // namespace content

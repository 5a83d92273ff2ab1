// The picture of each mini-game on the menu (beside its caption on the sub-level panel, or on the card
// of a category with one game): one row per mini-game, by its catalogue name.
#pragma once

#include <span>
#include <string_view>

#include "GameManager.h"

namespace content {

struct MenuPicture {
    std::string_view game;    // GameManager::CatalogueName: "LETTER_1" … "SAME_OBJECTS"
    std::string_view sprite;  // its picture under kMenuPicturesPath
};

inline constexpr std::string_view kMenuPicturesPath = "Sprites/menu/games";

std::span<const MenuPicture> MenuPictures();
// The sprite name of the mini-game's picture; empty if it has none.
std::string_view MenuPictureOf(const GameManager::MiniGame& game);

}  // namespace content

// The desktop icon: three of the game's balloons on the logo's warm rays, drawn as vector art, so the
// menus of every desktop get it sharp at any size.
#pragma once

#include <filesystem>
#include <string>

#include "svg.h"

namespace bake {

// The pixel sizes of the icon theme's PNG folders (<size>x<size>/apps).
inline constexpr int kIconSizes[] = {48, 64, 128, 256, 512};

// The icon as one SVG document in a 256 x 256 box.
Svg AppIcon();

// Writes <dir>/hicolor/<size>x<size>/apps/playroom.png for every size and, last,
// <dir>/hicolor/scalable/apps/playroom.svg; false with one line in `error` if a file cannot be written.
bool BakeIcons(const std::filesystem::path& dir, std::string& error);

}  // namespace bake

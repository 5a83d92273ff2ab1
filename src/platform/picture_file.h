// Reading a baked picture (PNG) into RGBA pixels, shrunk row by row as it is read: a picture baked denser
// than the screen never exists in memory at its baked size; and writing one (a screenshot).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "draw_list.h"

namespace platform {

// The picture of `file` (any PNG colour type) as straight-alpha RGBA, its sides divided by `shrink` (a
// power of two; 1 keeps the size): each pixel the mean of a shrink × shrink block, a last part-block row or
// column left out. A picture smaller than a block is shrunk less, to one pixel at least. Id 0.
// nullopt, with the reason in `error`, if the file cannot be read or is not a whole PNG.
std::optional<PixelImage> ReadPicture(const std::filesystem::path& file, int shrink, std::string& error);
// Writes `width` × `height` straight-alpha RGBA pixels, rows `pitch` bytes apart, as a PNG file. False, with
// libpng's reason in `error`, if it cannot.
bool WritePicture(const std::filesystem::path& file, int width, int height, const void* rgba, int pitch,
                  std::string& error);

}  // namespace platform

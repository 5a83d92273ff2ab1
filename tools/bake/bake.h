// Baking the catalogue: every sprite made on a few threads, written as PNG with one index.json per
// resource path, and the contact sheet that shows them all.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue.h"

namespace bake {

// Writes <spritesDir>/<path>/<name>.png and <spritesDir>/<path>/index.json for every entry, using
// `threads` workers. Output does not depend on the number of threads.
bool BakeSprites(const std::vector<Entry>& entries, Context& ctx, const std::filesystem::path& spritesDir,
                 int threads, std::string& error);

// Draws every sprite of a baked sprites folder with its resource path and name on pages
// FILE.png, FILE-2.png, ... in catalogue order; returns the files written.
bool DrawContactSheet(const std::vector<Entry>& entries, Context& ctx,
                      const std::filesystem::path& spritesDir, const std::filesystem::path& file,
                      std::vector<std::filesystem::path>& written, std::string& error);

}  // namespace bake

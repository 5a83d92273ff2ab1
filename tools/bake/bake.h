// Baking the catalogue: every sprite made on a few threads, written as PNG with one index.json per
// resource path, and the contact sheet that shows them all.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue.h"

namespace bake {

// Where a bake writes its sprites, by who reads them: the game's into the assets, the pictures only the
// bake's own tests read into a folder beside them that is never installed. An empty folder: not baked.
struct SpriteFolders {
    std::filesystem::path game;
    std::filesystem::path checks;

    const std::filesystem::path& For(const Entry& e) const {
        return e.reader == Reader::Game ? game : checks;
    }
};

// Writes <folder>/<path>/<name>.png and <folder>/<path>/index.json for every entry with a folder, using
// `threads` workers. Output does not depend on the number of threads.
bool BakeSprites(const std::vector<Entry>& entries, Context& ctx, const SpriteFolders& folders, int threads,
                 std::string& error);

// Draws every baked sprite with its resource path and name on pages FILE.png, FILE-2.png, ... in
// catalogue order; returns the files written.
bool DrawContactSheet(const std::vector<Entry>& entries, Context& ctx, const SpriteFolders& folders,
                      const std::filesystem::path& file, std::vector<std::filesystem::path>& written,
                      std::string& error);

}  // namespace bake

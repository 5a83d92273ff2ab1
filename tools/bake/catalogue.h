// The catalogue: every sprite the game uses, by resource path and name, with what it shows and the
// recipe that makes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "recipes.h"

namespace bake {

// Who reads a baked picture.
enum class Reader {
    Game,        // the game loads it: baked into the assets and listed in its path's index
    BakeChecks,  // only the bake's own tests read it: baked beside the assets, never installed
};

struct Entry {
    std::string path;   // resource path, e.g. "Sprites/letters/solid"
    std::string name;   // name inside the path, e.g. "A"
    std::string shows;  // what the picture shows, for the contact sheet and docs/assets.md
    std::function<Sprite(Context&)> make;
    Reader reader = Reader::Game;
};

// Every entry, sorted by path and then by name in the natural order the game loads them in.
std::vector<Entry> Catalogue();

}  // namespace bake

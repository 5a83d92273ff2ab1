// Baked sprites by resource path, and where the baked sound clips are.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "log.h"
#include "sprite.h"

namespace platform {

// Sprites of resource path P live in <assets>/sprites/P/, listed by <assets>/sprites/P/index.json:
// {"sprites":[{"name":"A","file":"A.png","width":W,"height":H,"ppu":216,"pivot":[0.5,0.5]}, ...]}
// ("ppu" and "pivot" may be left out; they default as in Sprite). Each path is read once and kept.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsDir, Log& log);

    // Every sprite of the path, sorted by name in natural order. Empty, with one log line per path, if the
    // path has no index or its index is malformed. Pointers and list stay valid as long as this object.
    const std::vector<const Sprite*>& LoadAll(std::string_view resourcePath);
    // The sprite of that name under the path; null, with a log line, if there is none.
    const Sprite* Load(std::string_view resourcePath, std::string_view name);
    // The sprite of that name in `sprites`; null if there is none.
    static const Sprite* FindByName(const std::vector<const Sprite*>& sprites, std::string_view name);

    // The baked clip of that name: <assets>/audio/<clipName>.ogg where the bake compressed it (music,
    // narration), else <assets>/audio/<clipName>.wav.
    std::filesystem::path AudioFile(std::string_view clipName) const;
    // The folder every asset is read from.
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }

private:
    struct SpriteSet {
        std::vector<Sprite> sprites;        // filled once, never resized: the pointers below stay valid
        std::vector<const Sprite*> byName;  // natural order
    };

    // Reads the path's index into `sprites`; false (logged) if it is missing or malformed.
    bool ReadIndex(std::string_view resourcePath, std::vector<Sprite>& sprites);

    std::filesystem::path assetsDir_;
    Log& log_;
    std::map<std::string, SpriteSet, std::less<>> sets_;  // map nodes never move
};

}  // namespace platform

// Reading the bake tool's sprite index files. Everything in them is checked, so a bad index costs one log
// line and an empty list, never an exception or a half-read set.
#include "resources.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "natural_order.h"

namespace platform {

namespace {

using nlohmann::json;

// Bigger than any picture the bake tool makes; a larger size is a damaged index.
constexpr double kMaxPixels = 1 << 16;

// True if `path` stays inside the folder it is joined to: relative and without "..".
bool StaysInside(const std::filesystem::path& path) {
    // Both the resource path and each entry's file name pass through here. The absolute case
    // matters because joining a folder with an absolute path by `/` drops the folder altogether.
    // An empty path is refused too.
    if (path.empty() || !path.is_relative()) return false;
    // Compares whole path parts, so "a..b" passes, while "a/../b" is refused even though it would
    // end up inside.
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

// A number that fits a float; nullopt for anything else.
std::optional<float> ReadNumber(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // Checked before the cast, because a double beyond float's range has no defined float value:
    // 1e39 is a valid double but is turned away here. Written as a negated `<=` so that a NaN
    // would fail as well.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
}

// A whole, non-negative pixel count; nullopt for anything else.
std::optional<int> ReadPixels(const json& entry, const char* field) {
    const auto found = entry.find(field);
    // Goes by how the number is written: 64 is accepted, 64.0 and "64" are not.
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    // Read as a double so that the range check sees the true magnitude. Read straight into a
    // 32-bit int, 4294967360 could wrap to 64 and pass. Both 0 and 65536 are accepted.
    const auto pixels = found->get<double>();
    if (pixels < 0 || pixels > kMaxPixels) return std::nullopt;
    return static_cast<int>(pixels);
}

// Fills `sprite` from one entry of the index of `folder`; returns what is wrong with the entry, or "" if
// nothing is.
std::string ReadEntry(const json& entry, const std::filesystem::path& folder, Sprite& sprite) {
    // Stops at the first problem, which can leave `sprite` partly filled; ReadSprites then drops
    // it. The returned texts have no subject, since ReadSprites puts "entry N" in front of them.
    if (!entry.is_object()) return "is not an object";
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        return "has no \"name\" text";
    }
    sprite.name = name->get<std::string>();
    const auto file = entry.find("file");
    if (file == entry.end() || !file->is_string() || !StaysInside(file->get<std::string>())) {
        return "has no \"file\" inside the folder";
    }
    sprite.file = folder / file->get<std::string>();
    const auto width = ReadPixels(entry, "width"), height = ReadPixels(entry, "height");
    if (!width || !height) return "has no whole \"width\" and \"height\" in pixels";
    sprite.width = *width;
    sprite.height = *height;
    // Leaving the field out keeps Sprite's default, but a field that is present must be valid: a
    // null or a 0 here fails the entry instead of falling back to the default.
    if (const auto ppu = entry.find("ppu"); ppu != entry.end()) {
        const auto pixelsPerUnit = ReadNumber(*ppu);
        if (!pixelsPerUnit || !(*pixelsPerUnit > 0)) return "has a \"ppu\" that is not above 0";
        sprite.pixelsPerUnit = *pixelsPerUnit;
    }
    if (const auto pivot = entry.find("pivot"); pivot != entry.end()) {
        if (!pivot->is_array() || pivot->size() != 2) return "has a \"pivot\" that is not two numbers";
        const auto x = ReadNumber((*pivot)[0]), y = ReadNumber((*pivot)[1]);
        if (!x || !y) return "has a \"pivot\" that is not two numbers";
        sprite.pivot = {*x, *y};
    }
    return {};
}

// What is wrong with the index `root`, or "" after it filled `sprites` of `resourcePath` in `folder`.
std::string ReadSprites(const json& root, std::string_view resourcePath, const std::filesystem::path& folder,
                        std::vector<Sprite>& sprites) {
    // With exceptions turned off, the parser reports a syntax error by returning a discarded
    // value, so this has to be asked before anything else.
    if (root.is_discarded()) return "it is not valid JSON";
    // The order matters: `[]` on a const object requires the key to exist, so `contains` must come
    // first.
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        return "it has no \"sprites\" list";
    }
    const json& list = root["sprites"];
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Sprite sprite;
        sprite.resourcePath = resourcePath;
        std::string problem = ReadEntry(list[i], folder, sprite);
        // A name is recorded only once its entry has proved valid. A repeated name fails the whole
        // index, so a lookup by name has at most one match within a set.
        if (problem.empty() && !names.insert(sprite.name).second) {
            problem = "repeats the name \"" + sprite.name + "\"";
        }
        // Entries are counted from 0, so the third one gives a text like "entry 2 is not an
        // object". Sprites read before it are still in `sprites`; LoadAll clears them.
        if (!problem.empty()) return "entry " + std::to_string(i) + " " + problem;
        sprites.push_back(std::move(sprite));
    }
    return {};
}

}  // namespace

Resources::Resources(std::filesystem::path assetsDir, Log& log)
    : assetsDir_(std::move(assetsDir)), log_(log) {}

// Looks the path up in the cache first, and reads and sorts its index only the first time.
const std::vector<const Sprite*>& Resources::LoadAll(std::string_view resourcePath) {
    if (const auto found = sets_.find(resourcePath); found != sets_.end()) return found->second.byName;
    // The set is created before the index is read and stays even if reading fails. A bad path is
    // therefore remembered as an empty list, and later calls neither read the file nor log again.
    SpriteSet& set = sets_[std::string(resourcePath)];
    if (!ReadIndex(resourcePath, set.sprites)) set.sprites.clear();
    // Pointers are taken only now that `sprites` has its final size; growing the vector afterwards
    // would leave them dangling.
    for (const Sprite& sprite : set.sprites) set.byName.push_back(&sprite);
    std::sort(set.byName.begin(), set.byName.end(),
              [](const Sprite* a, const Sprite* b) { return NaturalLess(a->name, b->name); });
    return set.byName;
}

// Unlike the once-per-path messages of LoadAll, this warning repeats on every call that misses.
// The first Load from a path without a readable index logs both.
const Sprite* Resources::Load(std::string_view resourcePath, std::string_view name) {
    const Sprite* sprite = FindByName(LoadAll(resourcePath), name);
    if (sprite == nullptr) {
        log_.Warning("resources: no sprite \"" + std::string(name) + "\" under \"" +
                     std::string(resourcePath) + "\"");
    }
    return sprite;
}

// Scans linearly for an exact match, so it works on a list in any order.
const Sprite* Resources::FindByName(const std::vector<const Sprite*>& sprites, std::string_view name) {
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [name](const Sprite* sprite) { return sprite->name == name; });
    return found == sprites.end() ? nullptr : *found;
}

// Only the .ogg is looked for on disk; the .wav path is returned whether or not that file exists,
// so the caller has to cope with a missing one.
std::filesystem::path Resources::AudioFile(std::string_view clipName) const {
    const std::filesystem::path base = assetsDir_ / "audio" / std::string(clipName);
    std::filesystem::path compressed = base;
    // Appends to the name instead of replacing an extension, so a clip called "a.b" becomes
    // "a.b.ogg".
    compressed += ".ogg";
    std::error_code ec;
    // The error_code overload does not throw on a file system error; a failed check counts as "not
    // there" and leads to the .wav.
    if (std::filesystem::exists(compressed, ec)) return compressed;
    std::filesystem::path pcm = base;
    pcm += ".wav";
    return pcm;
}

bool Resources::ReadIndex(std::string_view resourcePath, std::vector<Sprite>& sprites) {
    const std::string quotedPath = "\"" + std::string(resourcePath) + "\"";
    // Checked before any path is built from it, so a refused path never touches the disk.
    if (!StaysInside(resourcePath)) {
        log_.Error("resources: refused resource path " + quotedPath +
                   " (it must stay inside the sprites folder)");
        return false;
    }
    const std::filesystem::path folder = assetsDir_ / "sprites" / resourcePath;
    const std::filesystem::path index = folder / "index.json";
    std::ifstream in(index, std::ios::binary);
    // An index that cannot be opened is only a warning, whereas a refused path or a malformed
    // index is logged as an error.
    if (!in) {
        log_.Warning("resources: no sprites under " + quotedPath + " (cannot read " + index.string() + ")");
        return false;
    }
    const std::string problem =
        ReadSprites(json::parse(in, nullptr, /*allow_exceptions=*/false), resourcePath, folder, sprites);
    if (!problem.empty()) {
        log_.Error("resources: malformed sprite index " + index.string() + ": " + problem +
                   "; no sprites under " + quotedPath);
        return false;
    }
    return true;
}

}  // namespace platform

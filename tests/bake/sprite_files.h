// Reading the baked sprites in tests: index files and PNG pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace bake_test {

// The sprites the game loads, and beside them, never installed, the pictures only these tests read.
inline const std::filesystem::path kSprites = std::filesystem::path(PLAYROOM_TEST_ASSETS_DIR) / "sprites";
inline const std::filesystem::path kCheckSprites =
    std::filesystem::path(PLAYROOM_TEST_BAKE_CHECKS_DIR) / "sprites";

// The parsed index.json of a resource path (a discarded value if missing or malformed).
inline nlohmann::json ReadIndex(const std::string& path, const std::filesystem::path& root = kSprites) {
    std::ifstream in(root / path / "index.json");
    if (!in) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(in, nullptr, false);
}

// The names listed in a path's index, in index order.
inline std::vector<std::string> Names(const std::string& path, const std::filesystem::path& root = kSprites) {
    std::vector<std::string> names;
    const nlohmann::json index = ReadIndex(path, root);
    if (!index.is_object() || !index.contains("sprites")) return names;
    for (const auto& s : index["sprites"]) names.push_back(s.value("name", ""));
    return names;
}

// 8-bit straight RGBA pixels, rows top to bottom.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

inline Pixels ReadPng(const std::filesystem::path& file) {
    Pixels out;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace bake_test

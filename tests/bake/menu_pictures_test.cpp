// The menu's pictures of the mini-games: one per game, each showing its game's things on the card (not a
// blank card), no two alike, baked at the size the menu shows them.
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "sprite_files.h"

namespace {

constexpr const char* kPath = "Sprites/menu/games";

// Share of the card's middle (its inner 70 %) drawn in a colour that is not the card's white.
double ArtShare(const bake_test::Pixels& png) {
    int art = 0, all = 0;
    for (int y = png.height * 15 / 100; y < png.height * 85 / 100; ++y) {
        for (int x = png.width * 15 / 100; x < png.width * 85 / 100; ++x) {
            const std::uint8_t* p = png.At(x, y);
            ++all;
            if (p[3] > 200 && (p[0] < 225 || p[1] < 225 || p[2] < 225)) ++art;
        }
    }
    return all ? static_cast<double>(art) / all : 0;
}

TEST(MenuPictures, EachShowsItsGameAtTheSizeTheMenuShowsIt) {
    const nlohmann::json index = bake_test::ReadIndex(kPath);
    ASSERT_TRUE(index.is_object());
    ASSERT_EQ(index["sprites"].size(), 16u) << "one picture per mini-game";
    std::set<std::vector<std::uint8_t>> seen;
    for (const auto& sprite : index["sprites"]) {
        const std::string name = sprite["name"];
        SCOPED_TRACE(name);
        // One pixel per canvas unit on a 1080-line screen: the menu shows them 160 units across.
        EXPECT_EQ(sprite["ppu"], 108);
        const bake_test::Pixels png = bake_test::ReadPng(bake_test::kSprites / kPath / (name + ".png"));
        ASSERT_EQ(png.width, 160);
        ASSERT_EQ(png.height, 160);
        EXPECT_GT(ArtShare(png), 0.12);
        EXPECT_TRUE(seen.insert(png.rgba).second) << "the same picture as another game's";
    }
}

}  // namespace

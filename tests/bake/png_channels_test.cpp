// The baked PNGs carry only the channels their pixels need: no alpha in an opaque picture (a background),
// one grey channel in a picture of shades of grey (the logo's white rays), so the game inflates fewer bytes
// before a scene's first frame; a reader still gets straight RGBA.
#include <array>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "sprite_files.h"

namespace {

namespace fs = std::filesystem;

// The colour type in a PNG's header (0 grey, 2 RGB, 4 grey and alpha, 6 RGBA); -1 if unreadable.
int ColourType(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 26> head{};
    if (!in.read(head.data(), head.size())) return -1;
    return static_cast<unsigned char>(head[25]);
}

TEST(BakedPng, StoresOnlyTheChannelsItsPixelsNeed) {
    struct Case {
        const char* file;
        int colourType;
    };
    for (const Case& c : {Case{"Sprites/backgrounds/logo.png", 2}, Case{"Sprites/logo/rays.png", 4},
                          Case{"Sprites/logo/sparkle.png", 4}, Case{"Sprites/logo/letter_1.png", 6}}) {
        EXPECT_EQ(ColourType(bake_test::kSprites / c.file), c.colourType) << c.file;
    }
}

TEST(BakedPng, APictureOfOneColourHasItInItsTransparentPixelsToo) {
    // The rays are white wherever they show; their transparent pixels are white too, so scaling them
    // before the game bleeds their edges fades them out instead of darkening them. A picture of several
    // colours keeps its transparent pixels black.
    const bake_test::Pixels rays = bake_test::ReadPng(bake_test::kSprites / "Sprites/logo/rays.png");
    ASSERT_GT(rays.width, 0);
    int shown = 0, hidden = 0;
    for (int y = 0; y < rays.height; ++y) {
        for (int x = 0; x < rays.width; ++x) {
            const std::uint8_t* p = rays.At(x, y);
            ++(p[3] == 0 ? hidden : shown);
            ASSERT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), (std::array<int, 3>{255, 255, 255}))
                << x << "," << y;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);

    const bake_test::Pixels letter = bake_test::ReadPng(bake_test::kSprites / "Sprites/logo/letter_1.png");
    ASSERT_GT(letter.width, 0);
    const std::uint8_t* corner = letter.At(0, 0);
    EXPECT_EQ((std::array<int, 4>{corner[0], corner[1], corner[2], corner[3]}),
              (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace

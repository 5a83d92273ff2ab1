// Puzzle pieces placed at their finalPos on the board rebuild the picture exactly, pixel for pixel,
// and the board and pieces have the names the jigsaw loads.
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "sprite_files.h"

namespace {

struct Sheet {
    const char* name;
    std::array<std::array<double, 2>, 5> finalPos;  // pieces "1" to "5", board-local world units
};

// The finalPos column of the PuzzleInfos table.
const std::array<Sheet, 10> kSheets{{
    {"Puzzle2_3_SpriteSheet",
     {{{-1.66, 0.945}, {-0.376, 0.32}, {0.87, -0.15}, {1.75, -0.8}, {-0.58, -1.16}}}},
    {"Puzzle2_1_SpriteSheet",
     {{{-1.081, 1.51}, {-0.97, -0.035}, {-0.18, 0.32}, {1.215, 1.17}, {0.89, -1.316}}}},
    {"Puzzle11_1_SpriteSheet", {{{-1.82, 0.99}, {-0.81, -0.8}, {0.97, -1.2}, {1.25, 0.81}, {-0.27, 1.31}}}},
    {"Puzzle5_6_SpriteSheet", {{{-0.52, 1.05}, {-1.21, -0.54}, {0.19, -0.32}, {1.24, 1.31}, {0.33, -1.55}}}},
    {"Puzzle8_1_SpriteSheet", {{{-1.5, 1.5}, {-0.69, 0.77}, {-0.64, -1.77}, {0.12, -0.931}, {1.38, -1.68}}}},
    {"Puzzle7_4_SpriteSheet", {{{-1.23, 1.48}, {-0.74, 0.1}, {-0.2, -0.71}, {1.158, -0.94}, {-0.63, -1.99}}}},
    {"Puzzle7_3_SpriteSheet",
     {{{-1.82, 1.26}, {-0.68, 0.96}, {1.63, -0.525}, {-0.64, -1.17}, {-0.14, -0.23}}}},
    {"Puzzle3_2_SpriteSheet", {{{-1.3, 1.53}, {-0.97, -0.22}, {-1.16, -1.49}, {0.31, -1.03}, {1.652, -1.9}}}},
    {"Puzzle3_6_SpriteSheet", {{{-1.53, 1.22}, {-1.12, 0.52}, {-0.57, -1.4}, {1.4, -0.87}, {0.34, -0.1}}}},
    {"Puzzle4_5_SpriteSheet", {{{-1.78, 0.69}, {-0.76, 0.16}, {-1.14, -0.9}, {0.47, -0.08}, {1.75, -0.13}}}},
}};

void PrintTo(const Sheet& sheet, std::ostream* os) {
    *os << sheet.name;
}

class PuzzleSheet : public testing::TestWithParam<Sheet> {};

TEST_P(PuzzleSheet, PiecesAtTheirSpotsRebuildThePicture) {
    const std::string path = std::string("Sprites/puzzles/") + GetParam().name;
    const nlohmann::json index = bake_test::ReadIndex(path);
    ASSERT_TRUE(index.is_object()) << path;
    auto entry = [&](const std::string& name) {
        for (const auto& s : index["sprites"])
            if (s["name"] == name) return s;
        return nlohmann::json();
    };
    const nlohmann::json pictureEntry = entry("picture"), baseEntry = entry("base");
    ASSERT_FALSE(pictureEntry.is_null()) << path;
    ASSERT_FALSE(baseEntry.is_null()) << path;
    const bake_test::Pixels picture = bake_test::ReadPng(bake_test::kSprites / path / "picture.png");
    ASSERT_GT(picture.width, 0);
    const double ppu = pictureEntry["ppu"];
    // The board stands at the board's origin with its pivot there; so does the picture, same centre.
    const double cx = pictureEntry["pivot"][0].get<double>() * picture.width;
    const double cy = (1.0 - pictureEntry["pivot"][1].get<double>()) * picture.height;

    bake_test::Pixels rebuilt{picture.width, picture.height,
                              std::vector<std::uint8_t>(picture.rgba.size(), 0)};
    std::vector<int> cover(static_cast<std::size_t>(picture.width) * picture.height, 0);
    for (int k = 0; k < 5; ++k) {
        const std::string name = std::to_string(k + 1);
        const nlohmann::json e = entry(name);
        ASSERT_FALSE(e.is_null()) << path << " lacks piece " << name;
        const bake_test::Pixels piece = bake_test::ReadPng(bake_test::kSprites / path / (name + ".png"));
        EXPECT_EQ(e["ppu"].get<double>(), ppu);
        // Where the piece's top-left corner lands in picture pixels when its pivot sits at finalPos.
        const double left = cx + GetParam().finalPos[static_cast<std::size_t>(k)][0] * ppu -
                            e["pivot"][0].get<double>() * piece.width;
        const double top = cy - GetParam().finalPos[static_cast<std::size_t>(k)][1] * ppu -
                           (1.0 - e["pivot"][1].get<double>()) * piece.height;
        ASSERT_NEAR(left, std::round(left), 1e-6) << path << " piece " << name << " is off the pixel grid";
        ASSERT_NEAR(top, std::round(top), 1e-6) << path << " piece " << name << " is off the pixel grid";
        const int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(top));
        ASSERT_GE(x0, 0);
        ASSERT_GE(y0, 0);
        ASSERT_LE(x0 + piece.width, picture.width);
        ASSERT_LE(y0 + piece.height, picture.height);
        for (int y = 0; y < piece.height; ++y) {
            for (int x = 0; x < piece.width; ++x) {
                const std::uint8_t* p = piece.At(x, y);
                if (p[3] == 0) continue;
                const std::size_t at = static_cast<std::size_t>(y0 + y) * picture.width + (x0 + x);
                ++cover[at];
                std::copy(p, p + 4, rebuilt.rgba.begin() + static_cast<std::ptrdiff_t>(at * 4));
            }
        }
    }
    int overlaps = 0, differences = 0;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        overlaps += cover[i] > 1;
        if (!std::equal(rebuilt.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4),
                        rebuilt.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4 + 4),
                        picture.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4)))
            ++differences;
    }
    EXPECT_EQ(overlaps, 0) << path;
    EXPECT_EQ(differences, 0) << path;
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSheet, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<Sheet>& sheet) {
                             return std::string(sheet.param.name);
                         });

}  // namespace

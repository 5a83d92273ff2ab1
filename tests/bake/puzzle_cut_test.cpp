// Puzzle pieces placed at their finalPos (the vocabulary's puzzle table) on the board rebuild the
// picture exactly, pixel for pixel, the board and pieces have the names the jigsaw loads, and every piece
// shows a good part of the animal. The whole picture and the animal alone are baked for these checks only,
// beside the assets (bake_test::kCheckSprites); the pieces are the game's own.
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "sprite_files.h"
#include "vocabulary/puzzles.h"

namespace {

using vocabulary::Puzzle;

// A sheet's index entry by name (null if it has none), from the game's sprites or the checks' pictures.
nlohmann::json SpriteEntry(const nlohmann::json& index, const std::string& name) {
    for (const auto& s : index["sprites"])
        if (s["name"] == name) return s;
    return nlohmann::json();
}

class PuzzleSheet : public testing::TestWithParam<Puzzle> {
protected:
    void SetUp() override {
        path = std::string(vocabulary::kPuzzlesPath) + std::string(GetParam().spritePath);
        game = bake_test::ReadIndex(path);
        checks = bake_test::ReadIndex(path, bake_test::kCheckSprites);
        ASSERT_TRUE(game.is_object()) << path;
        ASSERT_TRUE(checks.is_object()) << path << " has no pictures for the checks";
    }

    std::string path;
    nlohmann::json game, checks;
};

TEST_P(PuzzleSheet, PiecesAtTheirSpotsRebuildThePicture) {
    const nlohmann::json pictureEntry = SpriteEntry(checks, "picture"), baseEntry = SpriteEntry(game, "base");
    ASSERT_FALSE(pictureEntry.is_null()) << path;
    ASSERT_FALSE(baseEntry.is_null()) << path;
    const bake_test::Pixels picture = bake_test::ReadPng(bake_test::kCheckSprites / path / "picture.png");
    ASSERT_GT(picture.width, 0);
    const double ppu = pictureEntry["ppu"];
    // The board stands at the board's origin with its pivot there; so does the picture, same centre.
    const double cx = pictureEntry["pivot"][0].get<double>() * picture.width;
    const double cy = (1.0 - pictureEntry["pivot"][1].get<double>()) * picture.height;

    bake_test::Pixels rebuilt{picture.width, picture.height,
                              std::vector<std::uint8_t>(picture.rgba.size(), 0)};
    std::vector<int> cover(static_cast<std::size_t>(picture.width) * picture.height, 0);
    for (int k = 0; k < GetParam().piecesCount; ++k) {
        const std::string name = std::to_string(k + 1);
        const nlohmann::json e = SpriteEntry(game, name);
        ASSERT_FALSE(e.is_null()) << path << " lacks piece " << name;
        const bake_test::Pixels piece = bake_test::ReadPng(bake_test::kSprites / path / (name + ".png"));
        EXPECT_EQ(e["ppu"].get<double>(), ppu);
        // Where the piece's top-left corner lands in picture pixels when its pivot sits at finalPos.
        const double left = cx + GetParam().finalPos[static_cast<std::size_t>(k)].x * ppu -
                            e["pivot"][0].get<double>() * piece.width;
        const double top = cy - GetParam().finalPos[static_cast<std::size_t>(k)].y * ppu -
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

// A child must see a part of the animal on every piece, not only sky or grass: at least this share of
// a piece's pixels are the animal's (its art and its white sticker rim).
constexpr double kLeastAnimalShare = 0.2;

TEST_P(PuzzleSheet, EveryPieceShowsAPartOfTheAnimal) {
    const nlohmann::json animalEntry = SpriteEntry(checks, "animal");
    ASSERT_FALSE(animalEntry.is_null()) << path;
    const bake_test::Pixels animal = bake_test::ReadPng(bake_test::kCheckSprites / path / "animal.png");
    ASSERT_GT(animal.width, 0);
    const bake_test::Pixels picture = bake_test::ReadPng(bake_test::kCheckSprites / path / "picture.png");
    ASSERT_EQ(animal.width, picture.width) << "the animal lies on the picture, pixel for pixel";
    ASSERT_EQ(animal.height, picture.height);
    const double ppu = animalEntry["ppu"];
    const double cx = animalEntry["pivot"][0].get<double>() * animal.width;
    const double cy = (1.0 - animalEntry["pivot"][1].get<double>()) * animal.height;
    for (int k = 0; k < GetParam().piecesCount; ++k) {
        const std::string name = std::to_string(k + 1);
        const nlohmann::json e = SpriteEntry(game, name);
        ASSERT_FALSE(e.is_null()) << path << " lacks piece " << name;
        const bake_test::Pixels piece = bake_test::ReadPng(bake_test::kSprites / path / (name + ".png"));
        const auto spot = GetParam().finalPos[static_cast<std::size_t>(k)];
        const int x0 =
            static_cast<int>(std::lround(cx + spot.x * ppu - e["pivot"][0].get<double>() * piece.width));
        const int y0 = static_cast<int>(
            std::lround(cy - spot.y * ppu - (1.0 - e["pivot"][1].get<double>()) * piece.height));
        ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + piece.width <= animal.width &&
                    y0 + piece.height <= animal.height)
            << path << " piece " << name << " lies outside the picture";
        int pixels = 0, ofAnimal = 0;
        for (int y = 0; y < piece.height; ++y) {
            for (int x = 0; x < piece.width; ++x) {
                if (piece.At(x, y)[3] == 0) continue;
                ++pixels;
                ofAnimal += animal.At(x0 + x, y0 + y)[3] >= 128;
            }
        }
        ASSERT_GT(pixels, 0) << path << " piece " << name;
        EXPECT_GE(static_cast<double>(ofAnimal) / pixels, kLeastAnimalShare)
            << path << " piece " << name << " shows " << ofAnimal << " of " << pixels
            << " pixels of the animal";
    }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSheet, testing::ValuesIn(vocabulary::kPuzzles),
                         [](const testing::TestParamInfo<Puzzle>& puzzle) {
                             return std::string(puzzle.param.spritePath);
                         });

}  // namespace

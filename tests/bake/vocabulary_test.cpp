// The baked sprites follow the vocabulary the game reads: every resource path a table names holds the
// pictures the game indexes, under the names and in the order the table gives, drawn in its colours.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/natural_order.h"
#include "sprite_files.h"
#include "vocabulary/animals.h"
#include "vocabulary/colors.h"
#include "vocabulary/fruits.h"
#include "vocabulary/numbers.h"
#include "vocabulary/puzzles.h"
#include "vocabulary/shapes.h"
#include "vocabulary/words.h"

namespace {

using bake_test::Names;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Names as the game's resource store lists them.
std::vector<std::string> InLoadOrder(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return platform::NaturalLess(a, b); });
    return names;
}

std::vector<std::string> Counted(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(std::to_string(i));
    return names;
}

// Hue in degrees of an 8-bit colour: what survives the light and shade a picture adds.
double Hue(int r, int g, int b) {
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high == low) return 0;
    const double span = high - low;
    double hue = high == r ? (g - b) / span : high == g ? 2 + (b - r) / span : 4 + (r - g) / span;
    hue *= 60;
    return hue < 0 ? hue + 360 : hue;
}

// The palette colour whose hue is nearest to the one drawn at (x, y) of a baked sprite.
vocabulary::GameColor NearestColor(const bake_test::Pixels& pixels, int x, int y) {
    const std::uint8_t* p = pixels.At(x, y);
    const double drawn = Hue(p[0], p[1], p[2]);
    auto distance = [drawn](const vocabulary::ColorInfo& info) {
        const double d = std::abs(drawn - Hue(info.display.r, info.display.g, info.display.b));
        return std::min(d, 360 - d);
    };
    return std::min_element(vocabulary::kColors.begin(), vocabulary::kColors.end(),
                            [&](const auto& a, const auto& b) { return distance(a) < distance(b); })
        ->color;
}

TEST(BakedVocabulary, LettersAndNumbers) {
    std::vector<std::string> letters;
    for (int i = 0; i < vocabulary::kLetterCount; ++i) letters.emplace_back(1, static_cast<char>('A' + i));
    const std::vector<std::string> numbers = Counted(static_cast<int>(vocabulary::kNumberWords.size()));
    for (const char* path : {"Sprites/letters/solid", "Sprites/letters/outline", "Sprites/pictures/letters"})
        EXPECT_EQ(Names(path), letters) << path;
    for (const char* path :
         {"Sprites/numbers/solid", "Sprites/numbers/outline", "Sprites/numerals", "Sprites/counting/icons"})
        EXPECT_EQ(Names(path), numbers) << path;
}

TEST(BakedVocabulary, ShapesByNameInTheirColour) {
    std::vector<std::string> names;
    for (const vocabulary::ShapeInfo& shape : vocabulary::kShapes) names.emplace_back(shape.name);
    for (const char* path : {"Sprites/shapes/solid", "Sprites/shapes/outline", "Sprites/pictures/shapes"})
        EXPECT_EQ(Names(path), InLoadOrder(names)) << path;
    for (const vocabulary::ShapeInfo& shape : vocabulary::kShapes) {
        // The middle of a solid piece is its fill (the crescent's middle is bitten out: a point left of it).
        const bake_test::Pixels solid = bake_test::ReadPng(bake_test::kSprites / "Sprites/shapes/solid" /
                                                           (std::string(shape.name) + ".png"));
        ASSERT_GT(solid.width, 0) << shape.name;
        const int x = shape.shape == vocabulary::GameShape::CRESCENT ? solid.width / 3 : solid.width / 2;
        EXPECT_EQ(NearestColor(solid, x, solid.height / 2), shape.color) << shape.name;
    }
}

TEST(BakedVocabulary, ColoursByNameInTheirColour) {
    std::vector<std::string> names;
    for (const vocabulary::ColorInfo& color : vocabulary::kColors) names.emplace_back(color.name);
    for (const char* path : {"Sprites/balloons/color", "Sprites/kids", "Sprites/counting/colors"})
        EXPECT_EQ(Names(path), InLoadOrder(names)) << path;
    const nlohmann::json index = bake_test::ReadIndex("Sprites/balloons/color");
    for (const vocabulary::ColorInfo& color : vocabulary::kColors) {
        // Colour sorting loads at least three pictures of each colour from its lower-case name.
        EXPECT_GE(Names("Sprites/" + Lower(color.name)).size(), 3u) << color.name;
        const bake_test::Pixels balloon = bake_test::ReadPng(bake_test::kSprites / "Sprites/balloons/color" /
                                                             (std::string(color.name) + ".png"));
        ASSERT_GT(balloon.width, 0) << color.name;
        // The balloon's pivot is the middle of its body.
        for (const auto& sprite : index["sprites"]) {
            if (sprite["name"] != color.name) continue;
            const int x = static_cast<int>(sprite["pivot"][0].get<double>() * balloon.width);
            const int y = static_cast<int>((1.0 - sprite["pivot"][1].get<double>()) * balloon.height);
            EXPECT_EQ(NearestColor(balloon, x, y), color.color) << color.name;
        }
    }
}

TEST(BakedVocabulary, WordPicturesFollowTheWordIndices) {
    const std::vector<std::string> names = Names(std::string(vocabulary::kWordPicturesPath));
    ASSERT_EQ(names.size(), static_cast<std::size_t>(vocabulary::kWordPictureCount));
    EXPECT_EQ(names, InLoadOrder(names));
    for (int k = 0; k < vocabulary::kWordPictureCount; ++k) {
        EXPECT_EQ(names[static_cast<std::size_t>(k)].rfind(std::to_string(k) + "_", 0), 0u) << names[k];
    }
    for (const vocabulary::Word& word : vocabulary::kWords) {
        EXPECT_EQ(names[static_cast<std::size_t>(word.index)],
                  std::to_string(word.index) + "_" + Lower(word.title));
    }
}

TEST(BakedVocabulary, EachAnimalKindHoldsItsPieces) {
    for (const vocabulary::AnimalKind& kind : vocabulary::kAnimals) {
        const std::string path = std::string(vocabulary::kAnimalsPath) + std::string(kind.spritePath);
        EXPECT_EQ(Names(path), Counted(kind.piecesCount)) << path;
    }
}

TEST(BakedVocabulary, FruitsInTheirKindOrder) {
    const std::vector<std::string> fruits(vocabulary::kFruits.begin(), vocabulary::kFruits.end());
    EXPECT_EQ(Names(std::string(vocabulary::kFruitsPath)), fruits);
}

TEST(BakedVocabulary, EachPuzzleSheetHoldsItsBoardAndPieces) {
    for (const vocabulary::Puzzle& puzzle : vocabulary::kPuzzles) {
        const std::string path = std::string(vocabulary::kPuzzlesPath) + std::string(puzzle.spritePath);
        std::vector<std::string> expected = Counted(puzzle.piecesCount);
        expected.emplace_back("base");
        EXPECT_EQ(Names(path), expected) << path;
        // The whole picture and the animal alone, which the cut is checked against, lie beside the assets:
        // the game's index never lists them, so it never loads them.
        EXPECT_EQ(Names(path, bake_test::kCheckSprites), (std::vector<std::string>{"animal", "picture"}))
            << path;
        EXPECT_FALSE(std::filesystem::exists(bake_test::kSprites / path / "picture.png")) << path;
        EXPECT_FALSE(std::filesystem::exists(bake_test::kSprites / path / "animal.png")) << path;
    }
}

}  // namespace

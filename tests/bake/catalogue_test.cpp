// Every resource path the game loads exists with the count and names its manager needs.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "sprite_files.h"

namespace {

using bake_test::Names;

std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back(std::to_string(i));
    return v;
}

std::vector<std::string> Alphabet() {
    std::vector<std::string> v;
    for (char c = 'A'; c <= 'Z'; ++c) v.emplace_back(1, c);
    return v;
}

const std::vector<std::string> kShapes{"CIRCLE",    "CRESCENT", "HEART", "PENTAGON",
                                       "RECTANGLE", "SQUARE",   "STAR",  "TRIANGLE"};
const std::vector<std::string> kColors{"BLUE", "GREEN", "ORANGE", "PINK", "PURPLE", "RED", "YELLOW"};
const std::vector<std::string> kIcons{"back", "cancel", "exit",   "home",      "next",     "pause",
                                      "play", "replay", "resume", "sound_off", "sound_on", "yes"};

// A path whose index lists exactly these names, in this order.
struct Exact {
    std::string path;
    std::vector<std::string> names;
};

void PrintTo(const Exact& set, std::ostream* os) {
    *os << set.path;
}

// A test name from a resource path: "Sprites/letters/solid" gives "letters_solid".
std::string TestName(std::string path) {
    path.erase(0, std::string("Sprites/").size());
    for (char& c : path)
        if (c == '/') c = '_';
    return path;
}

class ExactSet : public testing::TestWithParam<Exact> {};

TEST_P(ExactSet, ListsExactlyTheNamesInNaturalOrder) {
    EXPECT_EQ(Names(GetParam().path), GetParam().names) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ExactSet,
    testing::Values(Exact{"Sprites/letters/solid", Alphabet()}, Exact{"Sprites/letters/outline", Alphabet()},
                    Exact{"Sprites/pictures/letters", Alphabet()},
                    Exact{"Sprites/numbers/solid", Range(1, 10)},
                    Exact{"Sprites/numbers/outline", Range(1, 10)}, Exact{"Sprites/numerals", Range(1, 10)},
                    Exact{"Sprites/counting/icons", Range(1, 10)}, Exact{"Sprites/shapes/solid", kShapes},
                    Exact{"Sprites/shapes/outline", kShapes}, Exact{"Sprites/pictures/shapes", kShapes},
                    Exact{"Sprites/balloons/color", kColors}, Exact{"Sprites/kids", kColors},
                    Exact{"Sprites/ui/icons", kIcons}, Exact{"Sprites/ui/stars", {"empty", "full"}},
                    Exact{"Sprites/scene", {"basket", "tree"}},
                    Exact{"Sprites/balloons/picture", {"letter", "shape"}}),
    [](const testing::TestParamInfo<Exact>& set) { return TestName(set.param.path); });

// A path that holds at least `count` sprites, every name of `required` among them.
struct AtLeast {
    std::string path;
    std::size_t count;
    std::vector<std::string> required;
};

void PrintTo(const AtLeast& set, std::ostream* os) {
    *os << set.path;
}

class SizedSet : public testing::TestWithParam<AtLeast> {};

TEST_P(SizedSet, HoldsEnoughPicturesAndTheNamedOnes) {
    const std::vector<std::string> names = Names(GetParam().path);
    EXPECT_GE(names.size(), GetParam().count) << GetParam().path;
    for (const std::string& n : GetParam().required) {
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << GetParam().path << " lacks " << n;
    }
}

std::vector<AtLeast> SizedSets() {
    std::vector<AtLeast> v = {
        // Words: 32 pictures in word-index order; similar objects: 25 pictures, five per round.
        {"Sprites/words/word_objects", 32, {}},
        {"Sprites/simillar_objects/Main", 25, {}},
        // Find the animals: piecesCount pictures per kind.
        {"Sprites/animals/fillers", 5, {}},
        {"Sprites/animals/foxes", 5, {}},
        {"Sprites/animals/giraffes", 4, {}},
        {"Sprites/animals/horses", 4, {}},
        {"Sprites/animals/koalas", 4, {}},
        {"Sprites/animals/lions", 4, {}},
        {"Sprites/animals/racoons", 5, {}},
        {"Sprites/animals/tigers", 4, {}},
        {"Sprites/animals/zebras", 4, {}},
        {"Sprites/fruits", 9, {}},
        {"Sprites/menu/slides", 3, {}},
        {"Sprites/ui/buttons", 12, kIcons},
        {"Sprites/ui", 1, {"hand"}},
        {"Sprites/menu/categories",
         8,
         {"LETTERS", "NUMBERS", "SHAPES", "COLORS", "SIMILLAR_OBJECTS", "ANIMALS", "PUZZLE", "WORDS"}},
        {"Sprites/logo", 8, {"letter_1", "letter_8", "logo"}},
        {"Sprites/backgrounds",
         14,
         {"menu", "logo", "scene_2", "scene_3", "scene_4", "scene_5", "scene_6", "scene_7", "scene_8",
          "scene_9", "scene_10", "scene_11", "scene_12", "scene_13", "sample", "scene_2_numbers",
          "scene_2_shapes", "scene_3_shapes", "scene_5_colors"}},
        {"Sprites/counting/colors", 6, {"RED", "YELLOW", "BLUE", "GREEN", "PURPLE", "ORANGE"}},
        {"Sprites/counting/panel", 2, {"color_icon", "color_caption"}},
        {"Sprites/sorting", 1, {"slot"}},
        {"Sprites/words", 1, {"slot"}},
        {"Sprites/bubbles", 1, {"bubble"}},
    };
    // Colour sorting: at least three pictures under "Sprites/" + each lower-case colour name.
    for (const char* c : {"blue", "green", "pink", "purple", "red", "yellow", "orange"})
        v.push_back({std::string("Sprites/") + c, 3, {}});
    // Jigsaw: each sheet holds "base" and "1" to "5".
    for (const char* sheet :
         {"Puzzle2_3_SpriteSheet", "Puzzle2_1_SpriteSheet", "Puzzle11_1_SpriteSheet", "Puzzle5_6_SpriteSheet",
          "Puzzle8_1_SpriteSheet", "Puzzle7_4_SpriteSheet", "Puzzle7_3_SpriteSheet", "Puzzle3_2_SpriteSheet",
          "Puzzle3_6_SpriteSheet", "Puzzle4_5_SpriteSheet"})
        v.push_back({std::string("Sprites/puzzles/") + sheet, 6, {"base", "1", "2", "3", "4", "5"}});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SizedSet, testing::ValuesIn(SizedSets()),
                         [](const testing::TestParamInfo<AtLeast>& set) { return TestName(set.param.path); });

TEST(WordPictures, FollowTheWordIndices) {
    // Sprite k of the natural order is the picture of word index k: its name starts with "k_".
    const std::vector<std::string> names = Names("Sprites/words/word_objects");
    ASSERT_GE(names.size(), 32u);
    for (std::size_t k = 0; k < 32; ++k) {
        EXPECT_EQ(names[k].rfind(std::to_string(k) + "_", 0), 0u) << names[k];
    }
}

TEST(SimilarObjects, AreTwentyFiveDifferentPicturesInRoundOrder) {
    const std::vector<std::string> names = Names("Sprites/simillar_objects/Main");
    ASSERT_EQ(names.size(), 25u);
    for (std::size_t k = 0; k < 25; ++k) {
        EXPECT_EQ(names[k].rfind(std::to_string(k) + "_", 0), 0u) << names[k];
    }
}

TEST(AnimalPictures, AreDistinctWithinEachKind) {
    for (const char* kind :
         {"fillers", "foxes", "giraffes", "horses", "koalas", "lions", "racoons", "tigers", "zebras"}) {
        const std::string path = std::string("Sprites/animals/") + kind;
        std::vector<std::vector<std::uint8_t>> seen;
        for (const std::string& name : Names(path)) {
            const bake_test::Pixels p = bake_test::ReadPng(bake_test::kSprites / path / (name + ".png"));
            ASSERT_GT(p.width, 0) << path << "/" << name;
            for (const auto& other : seen) {
                EXPECT_NE(other, p.rgba) << path << "/" << name << " repeats a picture";
            }
            seen.push_back(p.rgba);
        }
    }
}

}  // namespace

// Every resource path the game loads exists with the count and names its manager needs (the paths the
// vocabulary names are checked against its tables in vocabulary_test.cpp).
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "sprite_files.h"
#include "vocabulary/animals.h"

namespace {

using bake_test::Names;

// Serves two checks: the exact contents of "Sprites/ui/icons", where this order matters, and the
// names required in "Sprites/ui/buttons", where it does not.
const std::vector<std::string> kIcons{"back", "cancel", "exit",   "home",      "next",     "pause",
                                      "play", "replay", "resume", "sound_off", "sound_on", "yes"};

// A path whose index lists exactly these names, in this order.
struct Exact {
    std::string path;
    std::vector<std::string> names;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing parameter prints as
// its path instead of raw bytes.
void PrintTo(const Exact& set, std::ostream* os) {
    *os << set.path;
}

// A test name from a resource path: "Sprites/letters/solid" gives "letters_solid".
std::string TestName(std::string path) {
    // Drops the first eight characters without looking at them, so the path has to begin with
    // "Sprites/".
    path.erase(0, std::string("Sprites/").size());
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so a slash
    // left in would stop the suite from registering.
    for (char& c : path)
        if (c == '/') c = '_';
    return path;
}

class ExactSet : public testing::TestWithParam<Exact> {};

TEST_P(ExactSet, ListsExactlyTheNamesInNaturalOrder) {
    // Comparing whole vectors makes a missing, extra, repeated or misplaced name fail alike.
    EXPECT_EQ(Names(GetParam().path), GetParam().names) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ExactSet,
                         testing::Values(Exact{"Sprites/ui/icons", kIcons},
                                         Exact{"Sprites/ui/stars", {"empty", "full"}},
                                         Exact{"Sprites/scene", {"basket", "tree"}},
                                         Exact{"Sprites/balloons/picture", {"letter", "shape"}}),
                         [](const testing::TestParamInfo<Exact>& set) { return TestName(set.param.path); });

// A path that holds at least `count` sprites, every name of `required` among them.
struct AtLeast {
    std::string path;
    // A lower bound: pictures can be added to the folder without touching this table.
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
    // The expectation does not stop the loop, so one run reports every missing name of the set.
    for (const std::string& n : GetParam().required) {
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << GetParam().path << " lacks " << n;
    }
}

// Each row becomes one test named after its path, so no path may appear twice. A row with an empty
// name list checks the count alone.
std::vector<AtLeast> SizedSets() {
    std::vector<AtLeast> v = {
        // Similar objects: 25 pictures, five per round.
        {"Sprites/simillar_objects/Main", 25, {}},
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
        {"Sprites/counting/panel", 2, {"color_icon", "color_caption"}},
        {"Sprites/sorting", 1, {"slot"}},
        {"Sprites/words", 1, {"slot"}},
        {"Sprites/bubbles", 1, {"bubble"}},
    };
    return v;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SizedSet, testing::ValuesIn(SizedSets()),
                         [](const testing::TestParamInfo<AtLeast>& set) { return TestName(set.param.path); });

TEST(SimilarObjects, AreTwentyFiveDifferentPicturesInRoundOrder) {
    const std::vector<std::string> names = Names("Sprites/simillar_objects/Main");
    // Stops the test on a wrong count, since the loop below indexes names 0 to 24 unchecked.
    ASSERT_EQ(names.size(), 25u);
    for (std::size_t k = 0; k < 25; ++k) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The underscore keeps numbers apart: at k = 1 the prefix "1_" does not match
        // a name starting with "10_".
        EXPECT_EQ(names[k].rfind(std::to_string(k) + "_", 0), 0u) << names[k];
    }
}

TEST(AnimalPictures, AreDistinctWithinEachKind) {
    for (const vocabulary::AnimalKind& kind : vocabulary::kAnimals) {
        const std::string path = std::string(vocabulary::kAnimalsPath) + std::string(kind.spritePath);
        // Starts empty for each kind, so a picture shared by two kinds passes.
        std::vector<std::vector<std::uint8_t>> seen;
        for (const std::string& name : Names(path)) {
            const bake_test::Pixels p = bake_test::ReadPng(bake_test::kSprites / path / (name + ".png"));
            // A failure here leaves the whole test, so the remaining pictures and kinds go
            // unchecked.
            ASSERT_GT(p.width, 0) << path << "/" << name;
            // Compares the pixel bytes exactly, so two pictures differing in a single byte count
            // as distinct.
            for (const auto& other : seen) {
                EXPECT_NE(other, p.rgba) << path << "/" << name << " repeats a picture";
            }
            // Added only after the comparisons, or the picture would be reported as a repeat of
            // itself.
            seen.push_back(p.rgba);
        }
    }
}

}  // namespace

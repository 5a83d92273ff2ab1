// The art of each colour reads as that colour: its dominant hue lies in the colour's band, far from the
// bands of its neighbours, and the colour-sorting pictures of one colour are clearly different objects.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "hue.h"
#include "sprite_files.h"

namespace {

using bake_test::HueReading;
using bake_test::Names;
using bake_test::ReadHue;
using bake_test::ReadPng;

// Hue bands in degrees (`from` may pass 360 and wrap), with a gap of at least 10 degrees to the next
// band, so that no colour's art can be taken for its neighbour's: orange sits well away from red.
struct Band {
    const char* color;
    float from, to;
};
constexpr Band kBands[] = {
    {"RED", 348, 368},  {"ORANGE", 22, 40},   {"YELLOW", 47, 62}, {"GREEN", 85, 150},
    {"BLUE", 195, 230}, {"PURPLE", 260, 292}, {"PINK", 310, 338},
};

void PrintTo(const Band& band, std::ostream* os) {
    *os << band.color;
}

bool InBand(const Band& band, float hue) {
    return (hue >= band.from && hue <= band.to) || (hue + 360 >= band.from && hue + 360 <= band.to);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Most of a picture's coloured pixels share its dominant hue: a picture that is half one colour and
// half another does not read as either at a glance. A child figure shows its colour on the shirt and
// the shoes; face, hair and trousers take the rest.
constexpr float kMinShare = 0.5f, kMinShareOfFigure = 0.4f;

void ExpectReadsAs(const Band& band, const std::string& path, const std::string& name,
                   float minShare = kMinShare) {
    const bake_test::Pixels picture = ReadPng(bake_test::kSprites / path / (name + ".png"));
    ASSERT_GT(picture.width, 0) << path << "/" << name << " missing";
    const HueReading hue = ReadHue(picture);
    EXPECT_TRUE(InBand(band, hue.dominant)) << path << "/" << name << ": dominant hue " << hue.dominant
                                            << ", " << band.color << " is " << band.from << ".." << band.to;
    EXPECT_GE(hue.share, minShare) << path << "/" << name << ": only " << hue.share
                                   << " of its coloured pixels near its hue " << hue.dominant;
}

class ColourArt : public testing::TestWithParam<Band> {};

TEST_P(ColourArt, BalloonChildAndPaintReadAsTheColour) {
    const Band& band = GetParam();
    ExpectReadsAs(band, "Sprites/balloons/color", band.color);
    ExpectReadsAs(band, "Sprites/counting/colors", band.color);
    ExpectReadsAs(band, "Sprites/kids", band.color, kMinShareOfFigure);
}

TEST_P(ColourArt, EverySortingPictureReadsAsTheColour) {
    const Band& band = GetParam();
    const std::string path = "Sprites/" + Lower(band.color);
    const std::vector<std::string> names = Names(path);
    ASSERT_GE(names.size(), 3u) << path;
    for (const std::string& name : names) ExpectReadsAs(band, path, name);
}

// The part of two pictures' opaque areas they share, laid over each other by their centres.
float Overlap(const bake_test::Pixels& a, const bake_test::Pixels& b) {
    int both = 0, either = 0;
    const int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto opaque = [&](const bake_test::Pixels& p) {
                const int px = x - (w - p.width) / 2, py = y - (h - p.height) / 2;
                return px >= 0 && py >= 0 && px < p.width && py < p.height && p.At(px, py)[3] > 128;
            };
            const bool inA = opaque(a), inB = opaque(b);
            both += inA && inB;
            either += inA || inB;
        }
    return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

TEST_P(ColourArt, TheThreeSortingPicturesAreDifferentObjects) {
    // The sorting game takes the first three in the order the resources return them.
    const std::string path = "Sprites/" + Lower(GetParam().color);
    const std::vector<std::string> names = Names(path);
    ASSERT_GE(names.size(), 3u) << path;
    std::vector<bake_test::Pixels> pictures;
    for (std::size_t i = 0; i < 3; ++i)
        pictures.push_back(ReadPng(bake_test::kSprites / path / (names[i] + ".png")));
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j)
            EXPECT_LT(Overlap(pictures[i], pictures[j]), 0.85f)
                << path << ": " << names[i] << " and " << names[j] << " have nearly the same outline";
}

INSTANTIATE_TEST_SUITE_P(Bake, ColourArt, testing::ValuesIn(kBands),
                         [](const testing::TestParamInfo<Band>& band) {
                             return std::string(band.param.color);
                         });

}  // namespace

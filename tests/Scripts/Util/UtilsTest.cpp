// The vocabulary tables, the shuffle, the axis distance and the tablet test.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Util/AudioUtils.h"
#include "Util/Utils.h"
#include "platform/device.h"
#include "vocabulary/narration.h"

namespace {

// Checks the vocabulary tables, the narration lookups, the shuffle and two small helpers by direct
// calls, without an engine or a scene. Random draws come from a generator made in the test, either
// seeded or scripted, so each run repeats exactly.
TEST(Vocabulary, TextsAndColours) {
    EXPECT_EQ(Utils::GetLetter(0), "A");
    EXPECT_EQ(Utils::GetLetter(25), "Z");
    EXPECT_EQ(Utils::GetNumberText(0), "One");
    EXPECT_EQ(Utils::GetNumberText(9), "Ten");
    EXPECT_EQ(Utils::GetColorText(GameColor::PURPLE), "PURPLE");
    EXPECT_EQ(Utils::GetShapeText(7), "TRIANGLE");
    EXPECT_EQ(Utils::GetShapeColor(GameShape::SQUARE), Utils::GetDisplayColor(GameColor::BLUE));
    EXPECT_EQ(Utils::GetShapeColor(GameShape::CIRCLE), Utils::GetDisplayColor(GameColor::RED));
    EXPECT_EQ(Utils::GetDisplayColor(GameColor::YELLOW).r, 251.0f / 255.0f);
    EXPECT_EQ(Utils::GetHighlightDisplayColor(GameColor::ORANGE).g, 0.64453125f);
}

TEST(Vocabulary, EachNarrationLookupReadsItsOwnCategorysRows) {
    // The clips the bake speaks are cut by the same rows (checked on the baked clips).
    using vocabulary::NarrationCategory;
    const auto lookup = [](NarrationCategory category, int row) {
        switch (category) {
            case NarrationCategory::LETTERS:
                return AudioUtils::GetLetterSound(row);
            case NarrationCategory::NUMBERS:
                return AudioUtils::GetNumberSound(row);
            case NarrationCategory::SHAPES:
                return AudioUtils::GetShapeSound(row);
            case NarrationCategory::COLORS:
                return AudioUtils::GetColorSound(static_cast<GameColor>(row));
            case NarrationCategory::PUZZLES:
                return AudioUtils::GetPuzzleSound(row);
            case NarrationCategory::WORDS:
                return AudioUtils::GetWordSound(row);
        }
        // Reached when a category has no case above; the negative pair then fails the comparison
        // instead of passing unnoticed.
        return NarrationSegment{-1, -1};
    };
    for (const vocabulary::NarrationClip& clip : vocabulary::kNarrationClips) {
        for (std::size_t i = 0; i < clip.rows.size(); ++i) {
            const NarrationSegment expected{static_cast<float>(clip.rows[i].start),
                                            static_cast<float>(clip.rows[i].end)};
            EXPECT_EQ(lookup(clip.category, static_cast<int>(i)), expected) << clip.clipName << " row " << i;
        }
    }
}

// One cycle means no element keeps its place. For {1, 2, 0} the walk goes 0, 1, 2, 0 and takes 3
// steps, which is n; a permutation made of several cycles gets back to 0 too early. The bound on
// steps ends the walk if a repeated value keeps it from ever reaching 0.
TEST(Shuffle, IsOneCycleThroughAllPositions) {
    platform::Random random(7);
    for (int n = 2; n <= 9; ++n) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> list;
            for (int i = 0; i < n; ++i) list.push_back(i);
            Utils::Shuffle(list, random);
            // Following the permutation from 0 must visit every position before coming back.
            int steps = 0;
            int at = 0;
            do {
                at = list[static_cast<std::size_t>(at)];
                ++steps;
            } while (at != 0 && steps <= n);
            EXPECT_EQ(steps, n) << "n = " << n;
        }
    }
    std::vector<std::string> empty, one{"a"}, two{"a", "b"};
    EXPECT_TRUE(Utils::Shuffle(empty, random).empty());
    EXPECT_EQ(Utils::Shuffle(one, random), std::vector<std::string>{"a"});
    // Two elements have one possible cycle, so the swap is certain whatever the generator gives.
    EXPECT_EQ(Utils::Shuffle(two, random), (std::vector<std::string>{"b", "a"}));
}

TEST(Shuffle, DrawsFromTheExcludedUpperRange) {
    platform::Random random;
    using D = platform::ScriptedDraw;
    // Each entry is the value, the low end and the excluded high end. With i = 1, j = 0 turns a,
    // b, c into b, a, c; with i = 2, j = 1 turns that into b, c, a.
    random.Script({D::Int(0, 0, 1), D::Int(1, 0, 2)});  // the empty range of i = 0 draws nothing
    std::vector<char> list{'a', 'b', 'c'};
    Utils::Shuffle(list, random);
    EXPECT_TRUE(random.ScriptErrors().empty());
    EXPECT_TRUE(random.ScriptFinished());
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));
}

TEST(Utils, PositiveDistanceAndTabletTest) {
    // The distance is kept per axis and without sign: |1 − 4| = 3 and |5 − 2| = 3.
    EXPECT_EQ(Utils::GetPositiveDistance(platform::Vec2{1, 5}, platform::Vec2{4, 2}),
              (std::array<float, 2>{3, 3}));
    EXPECT_TRUE(Utils::IsIPad(platform::Device{"iPad8,1"}));
    // The match ignores case and may sit anywhere in the model name.
    EXPECT_TRUE(Utils::IsIPad(platform::Device{"My IPAD"}));
    EXPECT_FALSE(Utils::IsIPad(platform::Device{"Pixel 7"}));
    EXPECT_FALSE(Utils::IsIPad(platform::Device{""}));
}

}  // namespace

// The clip format: easing curves, keyframe sampling and clip length.
#include "platform/animation_clip.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(Easing, ValuesAtStartMiddleAndEnd) {
    // In is a cube, so half way gives 0.5³ = 0.125, and Out mirrors it as 1 − 0.125 = 0.875. Step
    // stays at 0 until the fraction reaches 1.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f}, {Ease::In, 0.125f},          {Ease::Out, 0.875f},
        {Ease::InOut, 0.5f},  {Ease::BackOut, 1.0876975f},  // past the end: the springy overshoot
        {Ease::Step, 0.0f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Eased(c.ease, 0), 0);
        EXPECT_NEAR(Eased(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_FLOAT_EQ(Eased(c.ease, 1), 1);
        EXPECT_FLOAT_EQ(Eased(c.ease, -1), 0) << "fractions are clamped";
        EXPECT_FLOAT_EQ(Eased(c.ease, 2), 1);
    }
}

TEST(Track, SamplesBetweenKeysWithTheArrivingKeysEase) {
    // A key's ease shapes the segment that leads up to it, not the one after it: the In on the
    // second key governs 0.1 to 0.3, and the Step on the third governs 0.3 to 0.5.
    const Track track = ScaleTrack{{0.1f, 2}, {0.3f, 4, Ease::In}, {0.5f, 0, Ease::Step}};
    struct Case {
        float time, value;
    };
    const Case cases[] = {
        {0, 2},         // before the first key: its value
        {0.1f, 2},      //
        {0.2f, 2.25f},  // halfway into an ease-in segment: 2 + 2 × 0.125
        {0.3f, 4},      //
        {0.45f, 4},     // a step keeps the earlier value …
        {0.5f, 0},      // … until its key's time
        {9, 0},         // after the last key: its value
    };
    for (const Case& c : cases) EXPECT_NEAR(track.Sample(c.time), c.value, 1e-5f) << "at " << c.time;
}

// The first argument stands in for the first key's value, and the second is the time. Starting
// from 0.4 and heading for 0, half way gives 0.2.
TEST(Track, SampleFromStartsTheFirstSegmentAtTheGivenValue) {
    const Track track = AlphaTrack{{0, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(track.SampleFrom(0.4f, 0), 0.4f);
    EXPECT_FLOAT_EQ(track.SampleFrom(0.4f, 0.5f), 0.2f);
    EXPECT_FLOAT_EQ(track.SampleFrom(0.4f, 1), 0);
    EXPECT_FLOAT_EQ(track.Sample(0.5f), 0.5f) << "the track itself is unchanged";
}

TEST(Track, WithoutKeysAnimatesNothing) {
    const Track empty{Property::Rotation, {}};
    EXPECT_EQ(empty.Sample(0.5f), 0);
    EXPECT_EQ(empty.EndTime(), 0);
}

TEST(AnimationClip, LengthIsTheDurationOrTheLatestKey) {
    // An explicit duration wins over the keys: this clip lasts 2 although its last key is at 1.
    // Without one, the latest key of any track decides, here 1.5 from the alpha track.
    const AnimationClip timed{.name = "a", .duration = 2, .tracks = {ScaleTrack{{0, 0}, {1, 1}}}};
    const AnimationClip untimed{.name = "b",
                                .tracks = {ScaleTrack{{0, 0}, {1, 1}}, AlphaTrack{{0, 0}, {1.5f, 1}}}};
    EXPECT_FLOAT_EQ(timed.Length(), 2);
    EXPECT_FLOAT_EQ(untimed.Length(), 1.5f);
    EXPECT_FLOAT_EQ(AnimationClip{}.Length(), 0);
}

TEST(AnimationClip, TrackAliasesNameTheirPropertyAndEnd) {
    const Track held = OffsetXTrack{{0, 1}};
    // Giving an end mode needs an extra pair of braces around the keys; with keys alone the track
    // holds its last value.
    const Track resting = RotationTrack{{{0, 0}, {1, 90}}, AtEnd::Rest};
    EXPECT_EQ(held.property, Property::OffsetX);
    EXPECT_EQ(held.atEnd, AtEnd::Hold);
    EXPECT_EQ(resting.property, Property::Rotation);
    EXPECT_EQ(resting.atEnd, AtEnd::Rest);
    EXPECT_EQ(resting.keys.size(), 2u);
}

}  // namespace
}  // namespace platform

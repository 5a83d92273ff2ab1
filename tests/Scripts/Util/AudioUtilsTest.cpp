// Playing one narration row: from its start, stopped on the audio clock after its length.
#include "Util/AudioUtils.h"
#include "game_fixture.h"
#include "platform/audio_library.h"
#include "platform/audio_source.h"

namespace {

using game_testing::GameTest;

// Plays one row of a narration clip through an AudioSource, then reads its play log to check the
// start offset and the end set on the audio clock.
class Narration : public GameTest {};

TEST_F(Narration, ARowPlaysFromItsStartUntilItsEnd) {
    auto& narration = engine().CreateObject("Narration").AddComponent<platform::AudioSource>();
    narration.clip = platform::LoadClip(engine(), "narration_letters");
    ASSERT_TRUE(narration.clip);
    StepSeconds(0.5);
    const NarrationSegment row = AudioUtils::GetLetterSound(5);  // F
    // No step runs between this reading and PlaySegment, so both use the same clock moment.
    const double now = engine().Audio().AudioClock();
    AudioUtils::PlaySegment(narration, row);

    const auto& play = narration.PlayLog().back();
    EXPECT_NEAR(play.from, row[0], 1e-6);
    ASSERT_TRUE(play.scheduledEnd.has_value());
    EXPECT_NEAR(*play.scheduledEnd, now + (row[1] - row[0]), 1e-6);
    // Stops 0.05 s short of the end; the next 0.1 s goes 0.05 s past it.
    StepSeconds(row[1] - row[0] - 0.05);
    EXPECT_TRUE(narration.IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(narration.IsPlaying()) << "the clip goes on past the row; the scheduled end stops it";
}

}  // namespace

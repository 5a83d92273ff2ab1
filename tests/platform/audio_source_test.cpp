// AudioSource through the headless engine: the narration segment rule, one-shots, delayed plays, volume,
// stopping with the object, and the play log.
#include "platform/audio_source.h"

#include <functional>
#include <vector>

#include "constant_clip.h"
#include "headless_fixture.h"
#include "platform/component_fields.h"

namespace platform {
namespace {

using testing::ConstantClip;
using testing::HeadlessTest;
using Kind = AudioSource::PlayKind;

// A base for tests that build one or two sources and then drive time by hand. The engine moves
// only when Step is called, one frame of 1/60 s at a time, so audio clock values can be worked out
// as frame counts divided by 60.
class AudioSourceTest : public HeadlessTest {
protected:
    // A source built the way content builds one: fields filled in before it wakes.
    AudioSource& MakeSource(const std::function<void(AudioSource&)>& fill = {},
                            const char* name = "speaker") {
        // The builder lambda below writes this pointer through its reference capture, and has run
        // by the time Instantiate returns. The fields that `fill` sets are therefore in place
        // before the source wakes, which playOnAwake depends on.
        AudioSource* made = nullptr;
        engine().Instantiate(Template(name,
                                      [&](SceneObject& root) {
                                          made = &root.AddComponent<AudioSource>();
                                          if (fill) fill(*made);
                                      }),
                             {0, 0, 0});
        return *made;
    }
    AudioMixer& mixer() { return engine().Audio(); }
    double clock() { return mixer().AudioClock(); }

    // At 10 s this outlasts the frames stepped in the tests that use it, so a narration voice that
    // goes silent was stopped or met its scheduled end, and did not simply run out.
    std::shared_ptr<const AudioClip> narration_ = ConstantClip("narration", 10);
    std::shared_ptr<const AudioClip> pop_ = ConstantClip("pop", 0.1);
};

TEST_F(AudioSourceTest, ANarrationSegmentPlaysExactlyFromStartUntilEnd) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    // Moves the clock off zero, to 10/60 s. With a clock of 0, an end time mistaken for a length
    // would still pass.
    Step(10);
    // The game's rule for the item whose row is {2.0, 2.5}.
    const double start = 2.0, end = 2.5;
    // Read before Play with no Step in between, so the logged start must equal this value exactly.
    const double now = clock();
    source.SetTime(start);
    source.Play();
    // The end is a time on the audio clock, not a position in the clip: here 10/60 + 0.5, about
    // 0.667, the moment at which the clip has reached 2.5. It has to follow Play, because with
    // nothing playing the call is ignored.
    source.SetScheduledEndTime(now + (end - start));

    ASSERT_EQ(source.PlayLog().size(), 1u);
    const auto& play = source.PlayLog()[0];
    EXPECT_EQ(play.clip, "narration");
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_DOUBLE_EQ(play.from, 2.0);
    EXPECT_DOUBLE_EQ(play.start, now);
    // The scheduled end is optional and is dereferenced on the next line, so the test has to stop
    // here if it is not set.
    ASSERT_TRUE(play.scheduledEnd);
    EXPECT_DOUBLE_EQ(*play.scheduledEnd, now + 0.5);
    EXPECT_EQ(play.volume, 1.0f);

    // 0.5 s is 30 frames of 1/60 s: playing through the 29th, over at the 30th.
    for (int frame = 1; frame < 30; ++frame) {
        Step();
        ASSERT_TRUE(source.IsPlaying()) << "frame " << frame;
        EXPECT_NEAR(source.Time(), start + frame / 60.0, 1e-6);
    }
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(clock(), now + 0.5);
    // A voice that reached its end leaves the position at 0, not at the 2.5 where the sound
    // stopped.
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_TRUE(mixer().Voices().empty());
}

TEST_F(AudioSourceTest, TheNarrationRuleWorksFromInsideAFrameWhilePausedToo) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    engine().Time().SetTimeScale(0);  // a paused level: the audio clock goes on
    // Runs the three calls while a frame is being handled, as game scripts would, where the other
    // tests make them between frames.
    engine().CreateObject("narrator").AddComponent<testing::RunOnce>([&] {
        source.SetTime(4);
        source.Play();
        source.SetScheduledEndTime(clock() + 0.25);
    });
    Step();  // plays in this frame's handling, at clock 0; 0.25 s is 15 frames
    EXPECT_DOUBLE_EQ(*source.PlayLog().at(0).scheduledEnd, 0.25);
    // With the Step above this makes 14 frames, or 0.233 s, still short of 0.25; the next Step is
    // the 15th and reaches the end exactly.
    Step(13);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLengthAndALoopingOneGoesOn) {
    AudioSource& once = MakeSource([&](AudioSource& s) { s.clip = ConstantClip("quarter", 0.25); });
    AudioSource& looping = MakeSource([&](AudioSource& s) {
        s.clip = ConstantClip("quarter", 0.25);
        s.SetLoop(true);
    });
    once.Play();
    looping.Play();
    // 14 frames are 0.233 s, just inside the 0.25 s clip; the 15th frame lands on its length, and
    // that already counts as over.
    Step(14);
    EXPECT_TRUE(once.IsPlaying());
    Step();
    EXPECT_FALSE(once.IsPlaying());
    Step(60);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Time(), 0.0, 1e-9);  // 75 frames = 1.25 s = five whole loops
}

TEST_F(AudioSourceTest, PlayOneShotPlaysOverTheMainVoiceAndLeavesIt) {
    AudioSource& source = MakeSource([&](AudioSource& s) {
        s.clip = narration_;
        s.SetVolume(0.8f);
    });
    source.Play();
    // Puts the one-shot's start at 0.05 s, so its log entry can be told from the main voice's
    // start at 0.
    Step(3);
    source.PlayOneShot(pop_, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(mixer().Voices().size(), 2u);
    // The one-shot's own scale is multiplied by the source volume: 0.5 × 0.8 = 0.4. Index 1 is the
    // later of the two voices, since the main one started first.
    EXPECT_FLOAT_EQ(mixer().Voices()[1].volume, 0.4f);

    ASSERT_EQ(source.PlayLog().size(), 2u);
    EXPECT_EQ(source.PlayLog()[1].clip, "pop");
    EXPECT_EQ(source.PlayLog()[1].kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(source.PlayLog()[1].volume, 0.4f);
    EXPECT_DOUBLE_EQ(source.PlayLog()[1].start, 3 / 60.0);

    // Stop ends the main voice only; the one-shot finishes on its own (0.1 s = 6 frames).
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(mixer().Voices().size(), 1u);
    EXPECT_EQ(mixer().Voices()[0].clip->Name(), "pop");
    Step(6);
    EXPECT_TRUE(mixer().Voices().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOther) {
    // No clip is set on the source: a one-shot brings its own and does not need the field.
    AudioSource& source = MakeSource();
    source.PlayOneShot(pop_);
    source.PlayOneShot(pop_);
    Step();
    source.PlayOneShot(pop_);
    // The first two are one frame old, 0.017 s of their 0.1 s, so all three sound together and
    // none has replaced another.
    EXPECT_EQ(mixer().Voices().size(), 3u);
    EXPECT_FALSE(source.IsPlaying());  // no main voice
}

TEST_F(AudioSourceTest, PlayDelayedStartsAfterTheDelayOnTheAudioClock) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    Step(5);
    engine().Time().SetTimeScale(0);  // the delay is not game time
    const double now = clock();
    source.PlayDelayed(0.5f);
    // A main voice still waiting for its start already counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(source.PlayLog().size(), 1u);
    EXPECT_EQ(source.PlayLog()[0].kind, Kind::Delayed);
    // The log holds the moment the sound will begin, not the moment of the call.
    EXPECT_DOUBLE_EQ(source.PlayLog()[0].start, now + 0.5);

    Step(30);  // the clock reaches the start: the voice begins there
    EXPECT_EQ(mixer().Voices()[0].state, VoiceInfo::State::Playing);
    EXPECT_EQ(source.Time(), 0.0);
    Step();
    EXPECT_NEAR(source.Time(), 1 / 60.0, 1e-9);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsWithoutSound) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = pop_; });
    source.PlayDelayed(0.5f);
    // 29 frames are 0.483 s, one frame short of the 0.5 s delay.
    Step(29);
    EXPECT_EQ(mixer().Voices()[0].state, VoiceInfo::State::Waiting);
    // Two channels of 100 frames, interleaved, so 200 floats.
    std::vector<float> out(2 * 100);
    mixer().Mix(out.data(), 100);
    for (float s : out) EXPECT_EQ(s, 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceFromThePlayPosition) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    source.Play();
    Step(30);
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    source.Play();  // again: from 0, the one voice replaced
    // Play starts from the position set with SetTime, which is still 0 here, and not from the 0.5
    // s the old voice had reached.
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(mixer().Voices().size(), 1u);
    source.SetTime(3);  // while playing: moves the voice
    EXPECT_DOUBLE_EQ(source.Time(), 3.0);
    source.SetTime(99);  // clamped to the clip
    EXPECT_DOUBLE_EQ(source.Time(), 10.0);
    source.Stop();
    EXPECT_EQ(source.Time(), 0.0);
    // Only the two Play calls are logged; moving a playing voice with SetTime adds no entry.
    ASSERT_EQ(source.PlayLog().size(), 2u);
    EXPECT_EQ(source.PlayLog()[1].from, 0.0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    source.Play();
    Step(6);
    source.Pause();
    // A paused voice reports as not playing, yet unlike a stopped one it keeps its position.
    EXPECT_FALSE(source.IsPlaying());
    Step(60);
    EXPECT_NEAR(source.Time(), 0.1, 1e-9);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Step(6);
    // 0.1 s before the pause plus 6 frames after it; the 60 paused frames add nothing.
    EXPECT_NEAR(source.Time(), 0.2, 1e-9);
}

// One row of the table: the value given to SetVolume, and the value expected both from the source
// and from its voice.
struct SourceVolumeCase {
    float set;
    float expected;
};

class AudioSourceVolume : public HeadlessTest, public ::testing::WithParamInterface<SourceVolumeCase> {};

TEST_P(AudioSourceVolume, IsClampedToZeroToOne) {
    AudioSource* source = nullptr;
    engine().Instantiate(
        Template("s", [&](SceneObject& root) { source = &root.AddComponent<AudioSource>(); }), {0, 0, 0});
    source->clip = ConstantClip("c", 1);
    // The voice starts before the volume is set, so the test also shows that a change reaches a
    // voice already playing.
    source->Play();
    source->SetVolume(GetParam().set);
    EXPECT_EQ(source->Volume(), GetParam().expected);
    EXPECT_EQ(engine().Audio().Voices()[0].volume, GetParam().expected);
}

// The rows 1.05 and -0.05 overstep the limits by one fade step of 0.05. NAN must give 0: every
// ordered comparison with it is false, so a clamp made only of comparisons can let it through to
// the mixer.
INSTANTIATE_TEST_SUITE_P(Table, AudioSourceVolume,
                         ::testing::Values(SourceVolumeCase{0.5f, 0.5f}, SourceVolumeCase{0, 0},
                                           SourceVolumeCase{1, 1}, SourceVolumeCase{1.05f, 1},
                                           SourceVolumeCase{-0.05f, 0}, SourceVolumeCase{40, 1},
                                           SourceVolumeCase{NAN, 0}));

TEST_F(AudioSourceTest, AMusicFadeStepsAtTheVolumeLimits) {
    // SoundManager's fade-out: subtract 0.05 per frame while the volume is at least 0.
    AudioSource& music = MakeSource([&](AudioSource& s) {
        s.clip = narration_;
        s.SetVolume(0.3f);
        s.SetLoop(true);
        s.playOnAwake = true;
    });
    EXPECT_TRUE(music.IsPlaying());
    // Six steps of 0.05 bring 0.3 down to about 0, and the rest push below it. The clamp holds the
    // volume at exactly 0, so the condition stays true and each later frame subtracts and clamps
    // again.
    for (int frame = 0; frame < 10; ++frame) {
        if (music.Volume() >= 0) music.SetVolume(music.Volume() - 0.05f);
        Step();
    }
    EXPECT_EQ(music.Volume(), 0.0f);
    EXPECT_TRUE(music.IsPlaying());  // silent, still playing
    EXPECT_EQ(mixer().Voices()[0].volume, 0.0f);
}

TEST_F(AudioSourceTest, OneShotsFollowTheSourceVolume) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(pop_, 0.5f);
    source.SetVolume(0.2f);
    // The one-shot keeps its scale of 0.5 and follows the source's present volume: 0.5 × 0.2 =
    // 0.1.
    EXPECT_FLOAT_EQ(mixer().Voices()[0].volume, 0.1f);
}

TEST_F(AudioSourceTest, TheListenerVolumeMutesEverySourceWhileTheyPlayOn) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    source.Play();
    mixer().SetListenerVolume(0);
    std::vector<float> out(2 * 1024);
    mixer().Mix(out.data(), 1024);  // the gain ramp falls to silence
    // Overwrites the buffer that held the ramp, so the check below sees only samples mixed after
    // the gain reached 0.
    mixer().Mix(out.data(), 1024);
    for (float s : out) EXPECT_EQ(s, 0.0f);
    Step(10);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsAllItsVoices) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    source.Play();
    source.PlayOneShot(pop_);
    ASSERT_EQ(mixer().Voices().size(), 2u);
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(mixer().Voices().empty());

    // An inactive source plays nothing and logs why.
    source.Play();
    source.PlayOneShot(pop_);
    EXPECT_TRUE(mixer().Voices().empty());
    // Still the two plays from before the deactivation: a refused play goes to the engine's log,
    // not to the play log.
    EXPECT_EQ(source.PlayLog().size(), 2u);
    EXPECT_TRUE(engine().GetLog().Contains("AudioSource on \"speaker\": Play plays nothing"));
}

TEST_F(AudioSourceTest, DeactivatingAParentOrDisablingTheSourceStopsIt) {
    SceneObject& parent = engine().CreateObject("parent");
    AudioSource& child = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    child.Object().SetParent(&parent);
    child.Play();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsPlaying());
    // The parent has to be active again before the next Play. Otherwise that Play would be
    // refused, and the checks after SetEnabled would pass without testing it.
    parent.SetActive(true);

    child.Play();
    child.SetEnabled(false);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(mixer().Voices().empty());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsVoicesAtOnce) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = narration_; });
    source.Play();
    source.PlayOneShot(pop_);
    // From here on the test asks only the mixer, since the reference may no longer be valid. One
    // frame is too short for either clip to end by itself, so an empty voice list comes from the
    // destruction.
    engine().Destroy(&source.Object());
    Step();
    EXPECT_TRUE(mixer().Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEachActivation) {
    AudioSource& music = MakeSource([&](AudioSource& s) {
        s.clip = narration_;
        s.playOnAwake = true;
    });
    EXPECT_TRUE(music.IsPlaying());
    music.Object().SetActive(false);
    music.Object().SetActive(true);
    EXPECT_TRUE(music.IsPlaying());
    // One play from waking when it was instantiated and one from being activated again.
    EXPECT_EQ(music.PlayLog().size(), 2u);
}

TEST_F(AudioSourceTest, NothingToPlayIsLoggedNotPlayed) {
    AudioSource& source = MakeSource();
    source.Play();
    source.PlayOneShot(nullptr);
    source.SetScheduledEndTime(5);  // nothing playing: ignored
    EXPECT_TRUE(mixer().Voices().empty());
    EXPECT_TRUE(source.PlayLog().empty());
    EXPECT_TRUE(engine().GetLog().Contains("there is no clip"));
}

TEST_F(AudioSourceTest, ThePlayLogKeepsTheLatestPlays) {
    AudioSource& source = MakeSource([&](AudioSource& s) { s.clip = pop_; });
    for (std::size_t i = 0; i < AudioSource::kMaxPlayLog + 10; ++i) {
        // Start positions cycle through 0.00 to 0.09, all inside the 0.1 s clip, so none is
        // clamped.
        source.SetTime(static_cast<double>(i % 10) / 100);
        source.Play();
    }
    source.SetScheduledEndTime(clock() + 0.05);
    ASSERT_EQ(source.PlayLog().size(), AudioSource::kMaxPlayLog);
    EXPECT_TRUE(source.PlayLog().back().scheduledEnd);
    // The scheduled end belongs to the latest play only; earlier entries keep theirs unset.
    EXPECT_FALSE(source.PlayLog()[source.PlayLog().size() - 2].scheduledEnd);
    // The last index is 265, and 265 % 10 = 5 gives 5 / 100 = 0.05, which shows that the oldest
    // entries were dropped and not the newest.
    EXPECT_DOUBLE_EQ(source.PlayLog().back().from, 0.05);  // the 266th play
}

TEST_F(AudioSourceTest, InspectShowsClipVolumePlayingTimeAndTheLastPlays) {
    AudioSource& source = MakeSource([&](AudioSource& s) {
        s.clip = narration_;
        s.SetVolume(0.5f);
    });
    source.SetTime(1.5);
    source.Play();
    source.SetScheduledEndTime(clock() + 0.25);
    // 6 frames are 0.1 s, so the voice is at 1.5 + 0.1 = 1.6 and has not yet reached its end at
    // 0.25.
    Step(6);
    Inspector inspector;
    source.Inspect(inspector);
    const auto& json = inspector.Json();
    EXPECT_EQ(json["clip"], "narration");
    EXPECT_EQ(json["volume"], 0.5f);
    EXPECT_EQ(json["playing"], true);
    EXPECT_NEAR(json["time"].get<double>(), 1.6, 1e-9);
    ASSERT_EQ(json["plays"].size(), 1u);
    EXPECT_EQ(json["plays"][0], "play \"narration\" from 1.500 s, volume 0.50, at 0.000, until 0.250");
}

}  // namespace
}  // namespace platform

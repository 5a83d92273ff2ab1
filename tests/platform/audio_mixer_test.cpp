// AudioMixer: what Mix writes (volumes, sums, listener volume, ends, loops, delays), and the audio clock.
#include "platform/audio_mixer.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A mono clip holding `value` in every one of `frames` frames.
std::shared_ptr<const AudioClip> Constant(float value, int frames = 48000, const char* name = "dc") {
    // One channel at the mixer's rate, so the samples are kept exactly and tests can compare the
    // output with `value`. The default of 48000 frames is one second.
    return AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(frames), value), 1);
}

// Mixes `frames` frames and returns them (interleaved stereo).
std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
    // -9 lies outside the output range, so a sample that Mix leaves unwritten, or adds to instead
    // of overwriting, shows up in the comparison.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// The left channel of interleaved stereo.
std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left;
    // Even indexes are left, odd ones right.
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

// ---- output

struct MixerVolumeCase {
    float value;
    float volume;
    float listener;
    // Equals value * volume * listener once both volumes are clamped to 0..1: 0.5 * 0.5 * 0.5 =
    // 0.125, while a volume of 3 counts as 1 and leaves 0.5.
    float expected;
};

class AudioMixerVolume : public ::testing::TestWithParam<MixerVolumeCase> {};

TEST_P(AudioMixerVolume, ScalesTheClipByVoiceAndListenerVolume) {
    const MixerVolumeCase& c = GetParam();
    AudioMixer mixer;
    // Set before anything is mixed, so the volume holds from the first frame; the check below
    // covers all 512 frames and would fail on a ramp.
    mixer.SetListenerVolume(c.listener);
    mixer.StartVoice({.clip = Constant(c.value), .volume = c.volume});
    for (float s : MixFrames(mixer, 512)) EXPECT_FLOAT_EQ(s, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioMixerVolume,
                         ::testing::Values(MixerVolumeCase{0.25f, 1, 1, 0.25f},
                                           MixerVolumeCase{0.25f, 0.5f, 1, 0.125f},
                                           MixerVolumeCase{0.5f, 1, 0.5f, 0.25f},
                                           MixerVolumeCase{0.5f, 0.5f, 0.5f, 0.125f},
                                           MixerVolumeCase{0.5f, 0, 1, 0}, MixerVolumeCase{0.5f, 1, 0, 0},
                                           MixerVolumeCase{0.5f, 3, 1, 0.5f},  // voice volume clamped to 1
                                           MixerVolumeCase{0.5f, -1, 1, 0},    // and to 0
                                           MixerVolumeCase{0.5f, 1, 7, 0.5f},  // listener volume clamped to 1
                                           MixerVolumeCase{-0.5f, 1, 1, -0.5f}));

TEST(AudioMixer, StereoClipsKeepTheirChannelsAndMonoGoesToBoth) {
    AudioMixer mixer;
    mixer.StartVoice({.clip = AudioClip::FromSamples("lr", {0.1f, -0.2f, 0.1f, -0.2f}, 2)});
    mixer.StartVoice({.clip = AudioClip::FromSamples("m", {0.3f, 0.3f}, 1)});
    const auto out = MixFrames(mixer, 2);
    // Left is 0.1 + 0.3 = 0.4 and right is -0.2 + 0.3 = 0.1, the mono clip adding the same 0.3 to
    // both.
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
    EXPECT_FLOAT_EQ(out[2], 0.4f);
    EXPECT_FLOAT_EQ(out[3], 0.1f);
}

TEST(AudioMixer, TwoVoicesSumAndTheOutputStaysFiniteAndInRange) {
    AudioMixer mixer;
    mixer.StartVoice({.clip = Constant(0.25f)});
    mixer.StartVoice({.clip = Constant(0.5f)});
    for (float s : MixFrames(mixer, 256)) EXPECT_FLOAT_EQ(s, 0.75f);

    // The first two voices are still sounding, 256 of their 48000 frames used, so the sum is 0.75
    // + 0.9 - 0.1 = 1.55.
    mixer.StartVoice({.clip = Constant(0.9f)});
    mixer.StartVoice({.clip = Constant(-0.1f)});
    for (float s : MixFrames(mixer, 256)) {
        ASSERT_TRUE(std::isfinite(s));
        EXPECT_FLOAT_EQ(s, 1.0f);  // 1.55 clipped
    }
}

TEST(AudioMixer, ListenerVolumeZeroSilencesTheOutputWhileVoicesGoOn) {
    AudioMixer mixer;
    const VoiceId id = mixer.StartVoice({.clip = Constant(0.5f)});
    // Gets the voice sounding at full volume first, so that the change of volume has something to
    // ramp down from.
    MixFrames(mixer, 100);
    mixer.SetListenerVolume(0);
    EXPECT_EQ(mixer.ListenerVolume(), 0.0f);
    // The change is spread over kGainRampFrames, falling steadily, then the output is silent.
    const auto ramp = Left(MixFrames(mixer, AudioMixer::kGainRampFrames));
    // The fall begins with the first frame after the change, not one frame later.
    EXPECT_LT(ramp.front(), 0.5f);
    for (std::size_t i = 1; i < ramp.size(); ++i) EXPECT_LE(ramp[i], ramp[i - 1]);
    for (float s : MixFrames(mixer, 1000)) EXPECT_EQ(s, 0.0f);
    const auto voice = mixer.FindVoice(id);
    ASSERT_TRUE(voice);
    // Silent frames use up the clip like audible ones, so the position counts all the frames mixed
    // since the start.
    EXPECT_NEAR(voice->position, (100 + AudioMixer::kGainRampFrames + 1000) / 48000.0, 1e-9);

    mixer.SetListenerVolume(1);
    // Raising the volume is ramped too, so these frames are passed over before the level is
    // checked.
    MixFrames(mixer, AudioMixer::kGainRampFrames);
    for (float s : MixFrames(mixer, 100)) EXPECT_FLOAT_EQ(s, 0.5f);
}

TEST(AudioMixer, ListenerVolumeIsClamped) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.ListenerVolume(), 1.0f);
    mixer.SetListenerVolume(-2);
    EXPECT_EQ(mixer.ListenerVolume(), 0.0f);
    mixer.SetListenerVolume(2);
    EXPECT_EQ(mixer.ListenerVolume(), 1.0f);
    // NaN needs its own handling: its comparisons are all false, so an ordinary clamp would let it
    // through. It counts as silence.
    mixer.SetListenerVolume(NAN);
    EXPECT_EQ(mixer.ListenerVolume(), 0.0f);
    mixer.SetListenerVolume(0.3f);
    EXPECT_EQ(mixer.ListenerVolume(), 0.3f);
}

TEST(AudioMixer, AClipEndsAtItsLastFrameAndLoopingWraps) {
    AudioMixer mixer;
    const auto clip = AudioClip::FromSamples("abc", {0.1f, 0.2f, 0.3f}, 1);
    const VoiceId once = mixer.StartVoice({.clip = clip});
    // The clip ends inside the block, and the rest of the block must be zeros.
    EXPECT_EQ(Left(MixFrames(mixer, 5)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0, 0}));
    EXPECT_FALSE(mixer.FindVoice(once));

    const VoiceId looping = mixer.StartVoice({.clip = clip, .loop = true});
    // Seven frames are two full passes and one frame, with no gap at the seam. The next frame due
    // is the second one, 0.2.
    EXPECT_EQ(Left(MixFrames(mixer, 7)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    // Turning looping off does not cut the voice: it plays the current pass to its end, 0.2 and
    // 0.3, and then finishes.
    mixer.SetVoiceLoop(looping, false);
    EXPECT_EQ(Left(MixFrames(mixer, 4)), (std::vector<float>{0.2f, 0.3f, 0, 0}));
    EXPECT_FALSE(mixer.FindVoice(looping));
}

TEST(AudioMixer, StartsFromAPositionAndCanBeMoved) {
    AudioMixer mixer;
    const auto clip = AudioClip::FromSamples("ramp", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 1);
    // Positions are in seconds, so 2 / 48000.0 starts at the third sample, 0.3.
    const VoiceId id = mixer.StartVoice({.clip = clip, .from = 2 / 48000.0});
    EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<float>{0.3f, 0.4f}));
    mixer.SetVoicePosition(id, 0);
    EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<float>{0.1f, 0.2f}));
    mixer.SetVoicePosition(id, 99);  // clamped to the end: the voice ends
    EXPECT_EQ(Left(MixFrames(mixer, 1)), (std::vector<float>{0}));
    EXPECT_FALSE(mixer.FindVoice(id));
}

TEST(AudioMixer, ADelayedVoiceWaitsOnTheClockThenPlays) {
    AudioMixer mixer;
    MixFrames(mixer, 7);  // the clock is not at 0
    const VoiceId id = mixer.StartVoice({.clip = Constant(0.5f, 10), .delay = 3 / 48000.0});
    auto voice = mixer.FindVoice(id);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->state, VoiceInfo::State::Waiting);
    // The start time is on the mixer's clock, not relative to the call: 7 frames already delivered
    // plus a delay of 3 give frame 10.
    EXPECT_DOUBLE_EQ(voice->startTime, 10 / 48000.0);
    // The voice starts in the middle of a block, at its exact frame, rather than waiting for the
    // next block.
    EXPECT_EQ(Left(MixFrames(mixer, 5)), (std::vector<float>{0, 0, 0, 0.5f, 0.5f}));
    // Only 2 of the clip's 10 frames have been played, so the voice is still there to be found.
    EXPECT_EQ(mixer.FindVoice(id)->state, VoiceInfo::State::Playing);
}

TEST(AudioMixer, AScheduledEndStopsTheVoiceAtThatClockFrame) {
    AudioMixer mixer;
    // Looping, so nothing but the scheduled end can stop this voice.
    const VoiceId id = mixer.StartVoice({.clip = Constant(0.5f), .loop = true});
    // The end is an absolute time on the clock, which is still at 0 here. The first block stops
    // short of frame 5, and the second plays frames 3 and 4 and then goes silent.
    mixer.SetVoiceEndTime(id, 5 / 48000.0);
    EXPECT_DOUBLE_EQ(*mixer.FindVoice(id)->endTime, 5 / 48000.0);
    EXPECT_EQ(Left(MixFrames(mixer, 3)), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(mixer.FindVoice(id));
    EXPECT_EQ(Left(MixFrames(mixer, 4)), (std::vector<float>{0.5f, 0.5f, 0, 0}));
    EXPECT_FALSE(mixer.FindVoice(id));

    // An end already passed stops the voice at once.
    const VoiceId late = mixer.StartVoice({.clip = Constant(0.5f)});
    // The clock stands at 7 frames by now, so an end time of 0 lies in the past.
    mixer.SetVoiceEndTime(late, 0);
    EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<float>{0, 0}));
    EXPECT_FALSE(mixer.FindVoice(late));
}

TEST(AudioMixer, APausedVoiceHoldsItsPosition) {
    AudioMixer mixer;
    const auto clip = AudioClip::FromSamples("ramp", {0.1f, 0.2f, 0.3f, 0.4f}, 1);
    const VoiceId id = mixer.StartVoice({.clip = clip});
    MixFrames(mixer, 1);
    mixer.SetVoicePaused(id, true);
    EXPECT_EQ(mixer.FindVoice(id)->state, VoiceInfo::State::Paused);
    EXPECT_EQ(Left(MixFrames(mixer, 3)), (std::vector<float>{0, 0, 0}));
    mixer.SetVoicePaused(id, false);
    // Playback resumes at the second sample: the three frames mixed during the pause used up none
    // of the clip.
    EXPECT_EQ(Left(MixFrames(mixer, 3)), (std::vector<float>{0.2f, 0.3f, 0.4f}));
}

TEST(AudioMixer, StopEndsAVoiceAtOnceAndUnknownIdsAreIgnored) {
    AudioMixer mixer;
    const VoiceId id = mixer.StartVoice({.clip = Constant(0.5f)});
    mixer.StopVoice(id);
    EXPECT_FALSE(mixer.FindVoice(id));
    EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<float>{0, 0}));
    // Stopping an ended voice, or an id that was not handed out, must do nothing.
    mixer.StopVoice(id);
    mixer.StopVoice(12345);
    // 0 is what StartVoice returns when it refuses, so callers may pass it on to the other methods
    // without checking.
    mixer.SetVoiceVolume(0, 1);
    EXPECT_FALSE(mixer.FindVoice(0));
}

TEST(AudioMixer, RefusesAVoiceWithoutAClipOrBeyondTheLimit) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.StartVoice({}), 0u);
    const auto clip = Constant(0.01f);
    for (std::size_t i = 0; i < AudioMixer::kMaxVoices; ++i) ASSERT_NE(mixer.StartVoice({.clip = clip}), 0u);
    // A full mixer refuses the newcomer instead of dropping an older voice; the count below stays
    // at the limit.
    EXPECT_EQ(mixer.StartVoice({.clip = clip}), 0u);
    EXPECT_EQ(mixer.Voices().size(), AudioMixer::kMaxVoices);
    // A finished voice frees its place.
    mixer.StopVoice(mixer.Voices().front().id);
    EXPECT_NE(mixer.StartVoice({.clip = clip}), 0u);
}

TEST(AudioMixer, VoicesListsTheLiveOnesOldestFirst) {
    AudioMixer mixer;
    const VoiceId a = mixer.StartVoice({.clip = Constant(0.1f, 10, "a"), .volume = 0.5f});
    const VoiceId b = mixer.StartVoice({.clip = Constant(0.1f, 20, "b"), .loop = true});
    const VoiceId c = mixer.StartVoice({.clip = Constant(0.1f, 30, "c")});
    // Removes the middle voice, so the check on `a` and then `c` shows that the others keep their
    // order.
    mixer.StopVoice(b);
    const auto voices = mixer.Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].id, a);
    EXPECT_EQ(voices[0].clip->Name(), "a");
    EXPECT_EQ(voices[0].volume, 0.5f);
    EXPECT_EQ(voices[1].id, c);
    EXPECT_FALSE(voices[1].endTime);
}

// ---- the clock

TEST(AudioMixer, TheClockCountsFramesDelivered) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.AudioClock(), 0.0);
    MixFrames(mixer, 480);
    EXPECT_EQ(mixer.AudioClockFrames(), 480);
    EXPECT_DOUBLE_EQ(mixer.AudioClock(), 0.01);
}

TEST(AudioMixer, WithoutADeviceFramesAdvanceTheClock) {
    AudioMixer mixer;
    // Each step is 48000 / 60 = 800 frames. In single precision 1/60 is slightly off, yet sixty
    // steps must still land on exactly one second.
    for (int i = 0; i < 60; ++i) mixer.AdvanceFrame(static_cast<float>(1.0 / 60), true);
    EXPECT_EQ(mixer.AudioClockFrames(), 48000);
    // Not headless but no device either (no sound hardware): still frame time.
    mixer.AdvanceFrame(0.5, false);
    // Half a second adds 24000 frames to the 48000 already counted.
    EXPECT_EQ(mixer.AudioClockFrames(), 72000);
    // A device drives it: frames leave it alone, Mix moves it.
    mixer.SetDeviceDrivesClock(true);
    mixer.AdvanceFrame(0.5, false);
    EXPECT_EQ(mixer.AudioClockFrames(), 72000);
    MixFrames(mixer, 100);
    EXPECT_EQ(mixer.AudioClockFrames(), 72100);
}

TEST(AudioMixer, FrameTimeNotAWholeNumberOfSamplesDoesNotDrift) {
    AudioMixer mixer;
    // The fraction has to be carried from step to step. Dropping it would count 685 * 7000 =
    // 4795000 frames instead of 4800000, a tenth of a second lost in 100 seconds.
    for (int i = 0; i < 7000; ++i) mixer.AdvanceFrame(1.0 / 70, true);  // 685.71… frames each
    EXPECT_EQ(mixer.AudioClockFrames(), 100 * 48000);
}

TEST(AudioMixer, VoicesEndAtTheSameClockTimeWithADeviceAndWithout) {
    // One mixer is pulled by a "device" in blocks of 441 frames, the other advanced by frames of 1/60 s.
    AudioMixer pulled, framed;
    pulled.SetDeviceDrivesClock(true);
    for (AudioMixer* m : {&pulled, &framed}) {
        // Waiting 480 frames and then playing the 3900 left after `from` would end at frame 4380,
        // so the end time of 0.05 s, frame 2400, comes first.
        const VoiceId id =
            m->StartVoice({.clip = Constant(0.5f, 4000), .from = 100 / 48000.0, .delay = 0.01});
        m->SetVoiceEndTime(id, 0.05);  // the clip would last until 0.01 s + 3900 frames
    }
    std::vector<float> block(441 * 2);
    // Steps until no voice is left and returns the clock at that point. It relies on the voice
    // ending; otherwise the loop would not finish.
    const auto endOf = [](AudioMixer& m, auto step) {
        while (!m.Voices().empty()) step();
        return m.AudioClockFrames();
    };
    // Five blocks reach frame 2205, before the end, and the sixth reaches 2646.
    const auto pulledEnd = endOf(pulled, [&] { pulled.Mix(block.data(), 441); });
    // Three steps of 800 frames land exactly on 2400, so an end that falls on the boundary itself
    // already counts as reached.
    const auto framedEnd = endOf(framed, [&] { framed.AdvanceFrame(1.0 / 60, true); });
    // Each noticed the end at the first block or frame boundary at or after 0.05 s (frame 2400).
    EXPECT_EQ(pulledEnd, 441 * 6);
    EXPECT_EQ(framedEnd, 800 * 3);
}

TEST(AudioMixer, MixOnAnotherThreadWhileTheMainThreadChangesVoices) {
    AudioMixer mixer;
    mixer.SetDeviceDrivesClock(true);
    // Both flags are shared by the two threads and so are atomic. Failures are gathered in
    // `finite` and checked once, after the join.
    std::atomic<bool> done{false};
    std::atomic<bool> finite{true};
    // The thread uses the mixer and the flags by reference, so it must be joined before they go
    // out of scope.
    std::thread device([&] {
        std::vector<float> block(256 * 2);
        while (!done) {
            mixer.Mix(block.data(), 256);
            for (float s : block) {
                // The finite check is needed beside the range check, as NaN is neither below -1
                // nor above 1.
                if (!std::isfinite(s) || s < -1 || s > 1) finite = false;
            }
        }
    });
    const auto clip = Constant(0.3f, 500);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
        // Varies the delay over 0, 1 and 2 ms and loops every other voice, so waiting, looping and
        // ending voices meet in the mix. Looping ones can fill the mixer; the id is then 0 and the
        // calls below must cope with it.
        const VoiceId id = mixer.StartVoice({.clip = clip, .delay = (i % 3) * 0.001, .loop = i % 2 == 0});
        mixer.SetVoiceVolume(id, static_cast<float>(i % 10) / 10);
        mixer.SetListenerVolume(static_cast<float>(i % 7) / 7);
        // This id may belong to a live voice, an ended one or none at all.
        if (i % 4 == 0) mixer.StopVoice(id - 1);
        if (i % 5 == 0) mixer.SetVoiceEndTime(id, mixer.AudioClock() + 0.002);
        // Called as in a frame loop. With the device driving, it must leave the clock to Mix on
        // the other thread.
        mixer.AdvanceFrame(1.0 / 60, false);
        (void)mixer.Voices();
    }
    // Must come before the join, which would otherwise wait for a loop that does not end.
    done = true;
    device.join();
    EXPECT_TRUE(finite);
    // Only Mix moves the clock here, so this shows that the device thread really ran.
    EXPECT_GT(mixer.AudioClockFrames(), 0);
}

}  // namespace
}  // namespace platform

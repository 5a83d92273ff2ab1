// VideoPlayer through the headless engine: muted direct audio tracks, time on game time, the end and looping.
#include "platform/video_player.h"

#include <vector>

#include "constant_clip.h"
#include "headless_fixture.h"
#include "platform/component_fields.h"

namespace platform {
namespace {

using testing::ConstantClip;
using testing::HeadlessTest;

// Mutes a track in its start handling, as the start-up scene's logo manager does.
class MuteTrackOnStart : public Component {
public:
    MuteTrackOnStart(VideoPlayer& video, int track) : video_(video), track_(track) {}

protected:
    // By now MakeVideo's build function has added both tracks, so the index names a real one.
    void Start() override { video_.SetDirectAudioMute(track_, true); }

private:
    // A component on the same object, referred to and not owned.
    VideoPlayer& video_;
    int track_;
};

// Builds the video from a template and keeps each time it reports, so tests can compare the
// pictures shown with Time() and with the mixer's voices. Neither the voices nor the reported
// times appear until a frame is stepped.
class VideoPlayerTest : public HeadlessTest {
protected:
    // The logo: a 0.5 s video with two tracks (track 0 holds 0.5, track 1 holds 0.25), built as a scene is.
    VideoPlayer& MakeVideo(bool muteTrack0OnStart, bool looping = false) {
        // Filled in by the build function while Instantiate runs, which is why it can be
        // dereferenced right after.
        VideoPlayer* made = nullptr;
        engine().Instantiate(Template("logo",
                                      [&](SceneObject& root) {
                                          made = &root.AddComponent<VideoPlayer>();
                                          made->length = 0.5;
                                          made->isLooping = looping;
                                          made->AddAudioTrack(ConstantClip("logo-music", 0.5, 0.5f));
                                          made->AddAudioTrack(ConstantClip("logo-voice", 0.5, 0.25f));
                                          // Captures only the fixture, because this callback
                                          // outlives the call and the local pointer made does not.
                                          made->onFrame = [this](float time) { shown_.push_back(time); };
                                          if (muteTrack0OnStart)
                                              root.AddComponent<MuteTrackOnStart>(*made, 0);
                                      }),
                             {0, 0, 0});
        return *made;
    }
    std::vector<float> MixFrames(int frames) {
        // Two floats a frame, for interleaved stereo: 256 frames give 512 samples.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        engine().Audio().Mix(out.data(), frames);
        return out;
    }

    // One entry for each onFrame call, in order, so its size counts the frames shown.
    std::vector<float> shown_;
};

TEST_F(VideoPlayerTest, AMutedTrackPlaysNoAudibleVoiceWhileTheOtherDoes) {
    VideoPlayer& video = MakeVideo(true);
    EXPECT_TRUE(engine().Audio().Voices().empty());  // tracks start in the first effects step
    Step();
    EXPECT_TRUE(video.IsAudioTrackMuted(0));
    EXPECT_FALSE(video.IsAudioTrackMuted(1));
    const auto voices = engine().Audio().Voices();
    // A muted track still has its voice, at volume 0. Voices come in track order, which the
    // indices here and in the later tests rely on.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip->Name(), "logo-music");
    EXPECT_EQ(voices[0].volume, 0.0f);
    EXPECT_EQ(voices[1].volume, 1.0f);
    // What a device would hear: track 1 alone, from its first sample on.
    for (float s : MixFrames(256)) EXPECT_FLOAT_EQ(s, 0.25f);
}

TEST_F(VideoPlayerTest, AMutedTrackKeepsTimeAndUnmutingResumesItInStep) {
    VideoPlayer& video = MakeVideo(true);
    Step(13);
    const auto muted = engine().Audio().Voices()[0];
    // The mixer moves on in the first frame too, so 13 steps give 13/60 s, while Time() would be
    // at 12/60.
    EXPECT_NEAR(muted.position, 13 / 60.0, 1e-9);
    video.SetDirectAudioMute(0, false);
    // The volume changes at once, with no frame stepped in between.
    EXPECT_EQ(engine().Audio().Voices()[0].volume, 1.0f);
    // Equal positions show that the unmuted track goes on where the other one is and does not
    // start again from 0.
    EXPECT_NEAR(engine().Audio().Voices()[0].position, engine().Audio().Voices()[1].position, 1e-9);
}

TEST_F(VideoPlayerTest, TimeAdvancesWithGameTimeAndOnFrameShowsIt) {
    VideoPlayer& video = MakeVideo(false);
    EXPECT_TRUE(video.IsPlaying());  // playOnAwake
    Step();
    // The first frame shows time 0, so n steps from the start bring the time to (n - 1) / 60.
    EXPECT_EQ(video.Time(), 0.0);
    Step(6);
    EXPECT_NEAR(video.Time(), 0.1, 1e-6);
    engine().Time().SetTimeScale(0.5f);
    Step(7);  // the new scale applies from the next frame's delta
    EXPECT_NEAR(video.Time(), 0.1 + 7 / 120.0, 1e-6);
    // 1 + 6 + 7 frames, one report each: a slower time scale reports as often, in smaller steps.
    ASSERT_EQ(shown_.size(), 14u);
    EXPECT_EQ(shown_.front(), 0.0f);
    EXPECT_FLOAT_EQ(shown_.back(), static_cast<float>(video.Time()));
}

TEST_F(VideoPlayerTest, StopsAtTheEndUnlessLooping) {
    VideoPlayer& video = MakeVideo(false);
    Step(30);  // times 0 … 29/60
    EXPECT_TRUE(video.IsPlaying());
    Step();  // 30/60: the end
    EXPECT_FALSE(video.IsPlaying());
    // Time() goes back to 0 at the end, though the last time reported to onFrame is 0.5.
    EXPECT_EQ(video.Time(), 0.0);
    EXPECT_FLOAT_EQ(shown_.back(), 0.5f);  // the last picture stays
    EXPECT_TRUE(engine().Audio().Voices().empty());
    Step(5);
    // 30 + 1 frames were shown; the five after the end report nothing.
    EXPECT_EQ(shown_.size(), 31u);
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsOverWithItsTracks) {
    VideoPlayer& video = MakeVideo(false, true);
    // The tracks are one frame ahead of Time (the mixer advances after the effects step); a loop keeps that.
    Step(7);
    // After 7 steps the voice is at 7/60 and Time() at 6/60, so the lead is 1/60 s.
    const double lead = engine().Audio().Voices()[0].position - video.Time();
    // 31 steps in all: the last one reaches 30/60, the length, and wraps to 0.
    Step(24);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_NEAR(video.Time(), 0.0, 1e-6);
    Step(6);
    EXPECT_NEAR(video.Time(), 0.1, 1e-6);
    const auto voices = engine().Audio().Voices();
    // Still two voices, so looping leaves no second copy of a track playing.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NEAR(voices[0].position - video.Time(), lead, 1e-6);
    EXPECT_NEAR(voices[1].position - video.Time(), lead, 1e-6);
}

TEST_F(VideoPlayerTest, LengthDefaultsToTheLongestTrack) {
    VideoPlayer& video = MakeVideo(false);
    // Zero drops the 0.5 that MakeVideo set, so the length comes from the tracks: the longest of
    // 0.5, 0.5 and 2 s.
    video.length = 0;
    video.AddAudioTrack(ConstantClip("long", 2, 0.1f));
    EXPECT_DOUBLE_EQ(video.Length(), 2.0);
    EXPECT_EQ(video.AudioTrackCount(), 3);
}

TEST_F(VideoPlayerTest, StopAndDeactivationEndTheVideoAndItsTracks) {
    VideoPlayer& video = MakeVideo(false);
    Step(3);
    video.Stop();
    EXPECT_FALSE(video.IsPlaying());
    // The voices are gone as soon as Stop returns, before another frame.
    EXPECT_TRUE(engine().Audio().Voices().empty());
    video.Play();
    // Tracks start in a frame's effects step, so Play alone would not show voices yet.
    Step(3);
    EXPECT_EQ(engine().Audio().Voices().size(), 2u);
    video.Object().SetActive(false);
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_TRUE(engine().Audio().Voices().empty());
    video.Object().SetActive(true);  // playOnAwake: plays again from 0
    EXPECT_TRUE(video.IsPlaying());
    // Frames had run since Play, so 0 shows a restart and not a resumed video.
    EXPECT_EQ(video.Time(), 0.0);
}

TEST_F(VideoPlayerTest, AMissingTrackIsLoggedAndReadsAsMuted) {
    VideoPlayer& video = MakeVideo(false);
    // The video has tracks 0 and 1 only; the call logs the bad index and the video carries on.
    video.SetDirectAudioMute(5, true);
    EXPECT_TRUE(engine().GetLog().Contains("no audio track 5 to mute (it has 2)"));
    EXPECT_TRUE(video.IsAudioTrackMuted(5));
    // A negative index is answered like one past the end.
    EXPECT_TRUE(video.IsAudioTrackMuted(-1));
}

TEST_F(VideoPlayerTest, InspectShowsPlayingTimeAndTrackMutes) {
    VideoPlayer& video = MakeVideo(true);
    // Seven steps put the time at 6/60 = 0.1 s, and let the start handling mute track 0.
    Step(7);
    Inspector inspector;
    video.Inspect(inspector);
    EXPECT_EQ(inspector.Json()["playing"], true);
    EXPECT_NEAR(inspector.Json()["time"].get<double>(), 0.1, 1e-6);
    // One entry per track, in index order.
    EXPECT_EQ(inspector.Json()["audioTrackMuted"], nlohmann::json::parse("[true, false]"));
}

}  // namespace
}  // namespace platform

// ClipAnimation: a looping clip over and over, a single one once, Stop back to rest, playing when enabled.
#include "platform/clip_animation.h"

#include "headless_fixture.h"
#include "platform/animation_clips.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// The hand sweeps 2 units right over one second and jumps back.
AnimationClip Sweep() {
    // The x offset runs from 0 at time 0 to 2 at time 1 and is added to where the hand rests, so
    // half a second into a round a hand resting at x = 3 stands at 4.
    return {.name = "sweep", .duration = 1, .tracks = {OffsetXTrack{{0, 0}, {1, 2}}}, .loop = true};
}

class ClipAnimationTest : public HeadlessTest {
protected:
    // The base class constructor has already built the engine when this initializer runs, so each
    // test starts with a fresh hand at the origin.
    SceneObject& hand_ = engine().CreateObject("hand");
};

TEST_F(ClipAnimationTest, LoopsUntilStoppedAndStopReturnsToRest) {
    hand_.SetLocalPosition({3, 1, 0});
    auto& animation = hand_.AddComponent<ClipAnimation>(Sweep());
    Step(5);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(hand_.LocalPosition(), (Vec3{3, 1, 0})) << "nothing moves before Play";

    animation.Play();
    // The first frame after Play shows the clip at time 0, so n further frames of 1/60 s bring it
    // to n/60 s. The frame counts below rely on this one extra step.
    Step();
    EXPECT_FLOAT_EQ(hand_.LocalPosition().x, 3);
    Step(30);  // 0.5 s
    EXPECT_NEAR(hand_.LocalPosition().x, 4, 1e-4f);
    Step(60);  // 1.5 s: halfway through the second round
    EXPECT_NEAR(hand_.LocalPosition().x, 4, 1e-3f);
    EXPECT_TRUE(animation.IsPlaying());

    animation.Stop();
    // No frame runs between Stop and this check, so Stop itself has to put the rest position back.
    EXPECT_EQ(hand_.LocalPosition(), (Vec3{3, 1, 0})) << "back at rest at once";
    EXPECT_FALSE(animation.IsPlaying());
    Step(10);
    EXPECT_EQ(hand_.LocalPosition(), (Vec3{3, 1, 0}));
}

TEST_F(ClipAnimationTest, AClipThatDoesNotLoopPlaysOnceAndHolds) {
    auto& animation = hand_.AddComponent<ClipAnimation>(clips::PopIn(0.3f));
    animation.Play();
    EXPECT_TRUE(animation.IsPlaying());
    // 0.3 s is 18 frames, but the first one shows time 0: after 18 steps the clip stands at 17/60
    // s and still plays, and the 19th step brings it to 18/60 s and ends it.
    Step(18);
    EXPECT_TRUE(animation.IsPlaying());
    Step();
    EXPECT_FALSE(animation.IsPlaying());
    Step(30);
    EXPECT_EQ(hand_.LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(ClipAnimationTest, PlayStartsOverFromTheBeginning) {
    auto& animation = hand_.AddComponent<ClipAnimation>(clips::Beat(0.5f, 1));
    animation.Play();
    // 16 steps put the clip at 15/60 = 0.25 s.
    Step(16);
    const float swollen = hand_.LocalScale().x;
    ASSERT_GT(swollen, 1.2f);
    animation.Play();
    Step();
    EXPECT_FLOAT_EQ(hand_.LocalScale().x, swollen) << "a restart eases over from where it was";
    Step(75);  // 1.25 s: in the second round, where the first one stood when restarted
    EXPECT_NEAR(hand_.LocalScale().x, swollen, 1e-3f) << "then runs the clip from its start";
}

TEST_F(ClipAnimationTest, PlaysAutomaticallyEachTimeItIsEnabled) {
    SceneObject& guide = engine().CreateObject("guide");
    guide.SetActive(false);
    // The hand goes under the inactive guide before the component is added, so adding it does not
    // enable it and the later SetActive is what starts the clip.
    hand_.SetParent(&guide);
    auto& automatic = hand_.AddComponent<ClipAnimation>(Sweep(), true);
    SceneObject& other = engine().CreateObject("other", &guide);
    auto& manual = other.AddComponent<ClipAnimation>(Sweep());
    Step(5);
    EXPECT_FALSE(automatic.IsPlaying());

    guide.SetActive(true);
    EXPECT_TRUE(automatic.IsPlaying());
    EXPECT_FALSE(manual.IsPlaying());
    Step(31);
    EXPECT_NEAR(hand_.LocalPosition().x, 1, 1e-4f);
    EXPECT_EQ(other.LocalPosition().x, 0);
}

TEST_F(ClipAnimationTest, GameTimeClipStandsStillWhilePaused) {
    auto& animation = hand_.AddComponent<ClipAnimation>(Sweep());
    animation.updateMode = UpdateMode::GameTime;
    animation.Play();
    engine().Time().SetTimeScale(0);
    Step(30);
    EXPECT_EQ(hand_.LocalPosition().x, 0);
    engine().Time().SetTimeScale(1);
    // 30 steps are enough for 0.5 s here, not 31, because the frame that shows time 0 already
    // passed during the pause.
    Step(30);
    EXPECT_NEAR(hand_.LocalPosition().x, 1, 1e-4f);
}

}  // namespace
}  // namespace platform

// Animator: the trigger log, clip timing, hold and rest ends, take-overs, clocks, presses on hidden objects
// and game code moving an animated object.
#include "platform/animator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/animation_clips.h"
#include "platform/component_fields.h"
#include "platform/press_area.h"

namespace platform {
namespace {

using testing::HeadlessTest;
using testing::RunOnce;
using Triggers = std::vector<std::string>;

// The length of one step in seconds. A trigger's first step shows time 0, so N steps after it
// reach (N − 1) × kFrame.
constexpr float kFrame = 1.0f / 60;

// Counts the presses that reach its object, which shows whether the press area on the same object
// let them through.
class PressCounter : public Component {
public:
    int presses = 0;

protected:
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

// Moves its object by `step` every frame handling, as game code moving a balloon does.
class Mover : public Component {
public:
    explicit Mover(Vec3 perFrame) : step(perFrame) {}
    Vec3 step;

protected:
    // The position read here already includes whatever the animation added, and it is written back
    // with the step on top. The animator has to tell the two apart.
    void Update() override { Object().SetLocalPosition(Object().LocalPosition() + step); }
};

class AnimatorTest : public HeadlessTest {
protected:
    // These initialisers run while the fixture is constructed, so the engine must exist by then.
    // The object is declared first because the animator is added to it.
    SceneObject& object_ = engine().CreateObject("panel");
    Animator& animator_ = object_.AddComponent<Animator>();
};

TEST_F(AnimatorTest, LogsEveryTriggerAndOnlyTriggersWithAClipPlay) {
    animator_.AddClip("show", clips::PopIn());
    Step();
    animator_.SetTrigger("show");
    Step(3);
    animator_.SetTrigger("wave");  // no clip: only logged
    Step();
    ASSERT_NE(animator_.CurrentClip(), nullptr);
    // The clip keeps its own name, PopIn, while State gives the trigger it was added under, show.
    EXPECT_EQ(animator_.CurrentClip()->name, "PopIn") << "a trigger without a clip leaves the clip playing";
    EXPECT_EQ(animator_.State(), "show");
    animator_.SetTrigger("show");
    animator_.SetTrigger("hide");
    // No step comes between the last two triggers and this check: the log is written at once and
    // keeps repeats.
    EXPECT_EQ(animator_.TriggerLog(), (Triggers{"show", "wave", "show", "hide"}));

    SceneObject& bare = engine().CreateObject("bare");
    auto& clipless = bare.AddComponent<Animator>();
    clipless.SetTrigger("matched");
    Step();
    EXPECT_EQ(clipless.TriggerLog(), (Triggers{"matched"}));
    EXPECT_FALSE(clipless.IsPlaying());
    EXPECT_EQ(bare.LocalScale(), (Vec3{1, 1, 1}))
        << "an animator with nothing to play leaves its object alone";
}

TEST_F(AnimatorTest, TheLogKeepsTheNewestTriggers) {
    // Five more than the log can hold, so t0 to t4 drop out and t5 becomes the oldest.
    for (std::size_t i = 0; i < Animator::kMaxTriggerLog + 5; ++i) {
        std::string trigger = std::to_string(i);
        trigger.insert(0, 1, 't');
        animator_.SetTrigger(trigger);
    }
    EXPECT_EQ(animator_.TriggerLog().size(), Animator::kMaxTriggerLog);
    EXPECT_EQ(animator_.TriggerLog().front(), "t5");
    EXPECT_EQ(animator_.TriggerLog().back(), "t" + std::to_string(Animator::kMaxTriggerLog + 4));
}

TEST_F(AnimatorTest, ShowReachesItsEndOnTheRightFrameAndHolds) {
    // A rest scale other than 1 shows that the clip's values are factors: its end value of 1 gives
    // 2 here.
    object_.SetLocalScale({2, 2, 1});
    animator_.AddClip("show", clips::PopIn(0.35f));
    // RunOnce sets the trigger from inside a frame, as game code would, so the step below is the
    // trigger's own frame.
    object_.AddComponent<RunOnce>([this] { animator_.SetTrigger("show"); });
    Step();
    EXPECT_EQ(object_.LocalScale(), (Vec3{0, 0, 1})) << "the trigger's own frame shows the clip's time 0";
    EXPECT_TRUE(animator_.IsPlaying());

    Step(20);  // 0.333 s
    EXPECT_TRUE(animator_.IsPlaying());
    EXPECT_GT(object_.LocalScale().x, 2) << "the springy overshoot just before the end";
    // The clip lasts 0.35 × 60 = 21 frames, so this step is the one that ends it.
    Step();  // 0.35 s
    EXPECT_FALSE(animator_.IsPlaying());
    EXPECT_EQ(animator_.CurrentClip(), nullptr);
    // Compared exactly, because a held pose with a small leftover error would stay on the object
    // for good.
    EXPECT_EQ(object_.LocalScale(), (Vec3{2, 2, 1})) << "the end value times the rest scale, exactly";
    Step(30);
    EXPECT_EQ(object_.LocalScale(), (Vec3{2, 2, 1}));
}

TEST_F(AnimatorTest, TracksHoldTheirLastValueOrReturnToRest) {
    object_.SetLocalRotation(10);
    object_.SetLocalPosition({1, 1, 0});
    animator_.AddClip("matched", {.name = "matched",
                                  .tracks = {ScaleTrack{{0, 1}, {0.2f, 0.5f}},
                                             RotationTrack{{{0, 0}, {0.1f, 30}, {0.2f, 20}}, AtEnd::Rest},
                                             OffsetYTrack{{0, 0}, {0.1f, 1}}}});
    animator_.SetTrigger("matched");
    // The first step shows time 0 and six more make 0.1 s, where the rotation key of 30 adds to
    // the rest angle of 10.
    Step(7);  // 0.1 s
    EXPECT_NEAR(object_.LocalRotation(), 40, 1e-3f);
    Step(6);
    EXPECT_FALSE(animator_.IsPlaying());
    EXPECT_FLOAT_EQ(object_.LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(object_.LocalRotation(), 10) << "a resting track gives the rest value back";
    // The offset of 1 is added to the rest height of 1. It holds from its last key at 0.1 s,
    // although the clip runs on to 0.2 s.
    EXPECT_FLOAT_EQ(object_.LocalPosition().y, 2);
}

TEST_F(AnimatorTest, AReplacingClipStartsFromTheCurrentValue) {
    animator_.AddClip("show", {.name = "show",
                               .tracks = {ScaleTrack{{0, 0}, {0.5f, 1}}, RotationTrack{{0, 0}, {0.5f, 40}}}});
    // This clip has no rotation track, so it shows what becomes of a value that only the replaced
    // clip was animating.
    animator_.AddClip("hide", {.name = "hide", .tracks = {ScaleTrack{{0, 1}, {0.25f, 0}}}});
    animator_.SetTrigger("show");
    Step(16);  // 0.25 s: halfway
    const float midway = object_.LocalScale().x;
    const float turned = object_.LocalRotation();
    ASSERT_NEAR(midway, 0.5f, 1e-3f);

    animator_.SetTrigger("hide");
    Step();
    // The scale runs from the current 0.5 down to 0 over the first segment, in place of the 1
    // written in the key.
    EXPECT_FLOAT_EQ(object_.LocalScale().x, midway) << "no jump back to the hide clip's first key";
    EXPECT_FLOAT_EQ(object_.LocalRotation(), turned) << "nor to rest";
    float previous = midway;
    // Fifteen frames are the clip's full 0.25 s, and the scale must shrink in every one of them,
    // without a pause or a rebound.
    for (int i = 0; i < 15; ++i) {
        Step();
        EXPECT_LT(object_.LocalScale().x, previous);
        previous = object_.LocalScale().x;
    }
    EXPECT_FLOAT_EQ(object_.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(object_.LocalRotation(), 0) << "what only the replaced clip animated is back at rest";

    animator_.SetTrigger("show");  // from the held 0, which is also show's own start
    Step(31);
    EXPECT_FLOAT_EQ(object_.LocalScale().x, 1);
}

TEST_F(AnimatorTest, AnEndedClipGivesWayToTheNextClipsStart) {
    animator_.AddClip("exit",
                      clips::Together("exit", {clips::SlideOut({-5, 0}, 0.5f), clips::FadeOut(0.5f)}));
    animator_.AddClip("enter", clips::Together("enter", {clips::SlideIn({5, 0}, 0.5f), clips::FadeIn(0.5f)}));
    animator_.SetTrigger("exit");
    // The clip is over after 0.5 s, so it has ended and is merely holding its values. That is the
    // difference from a take-over in mid-play, where the next clip starts from the current value.
    StepSeconds(1);
    ASSERT_FLOAT_EQ(object_.LocalPosition().x, -5);
    animator_.SetTrigger("enter");
    Step();
    EXPECT_FLOAT_EQ(object_.LocalPosition().x, 5) << "in from the right, where enter begins";
    EXPECT_FLOAT_EQ(object_.Alpha(), 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(object_.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(object_.Alpha(), 1);
}

TEST_F(AnimatorTest, GameTimeStandsStillAtTimeScaleZeroWhileUnscaledGoesOn) {
    SceneObject& piece = engine().CreateObject("piece");
    auto& gameTimed = piece.AddComponent<Animator>();
    gameTimed.updateMode = UpdateMode::GameTime;
    // Both animators get the same clip and trigger, so the update mode is the only thing that sets
    // them apart.
    for (Animator* a : {&animator_, &gameTimed}) {
        a->AddClip("show", clips::PopIn(0.35f));
        a->SetTrigger("show");
    }
    engine().Time().SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(object_.LocalScale().x, 1) << "the default, unscaled, goes on while paused";
    // The clip's time 0 is still shown while game time is frozen, so the piece sits at PopIn's
    // starting scale of 0, not at rest.
    EXPECT_EQ(piece.LocalScale().x, 0);
    EXPECT_TRUE(gameTimed.IsPlaying());

    engine().Time().SetTimeScale(1);
    StepSeconds(0.4);
    EXPECT_EQ(piece.LocalScale().x, 1);
}

TEST_F(AnimatorTest, AnObjectAnimatedToScaleOrAlphaZeroTakesNoPress) {
    struct Case {
        AnimationClip hide, show;
    };
    const Case cases[] = {{clips::PopOut(), clips::PopIn()}, {clips::FadeOut(), clips::FadeIn()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hide.name);
        SceneObject& button = engine().CreateObject("button");
        auto& animator = button.AddComponent<Animator>();
        button.AddComponent<PressArea>(AreaShape::Box({2, 2}));
        auto& counter = button.AddComponent<PressCounter>();
        animator.AddClip("hide", c.hide);
        animator.AddClip("show", c.show);
        animator.SetTrigger("hide");
        StepSeconds(0.5);
        // The press is aimed at the origin, where the 2 × 2 box lies. It is queued and takes
        // effect in the next step, and it is released so that the later one counts as a new press.
        PointerDown({0, 0});
        Step();
        PointerUp({0, 0});
        Step();
        EXPECT_EQ(counter.presses, 0);

        animator.SetTrigger("show");
        StepSeconds(0.5);
        PointerDown({0, 0});
        Step();
        PointerUp({0, 0});
        Step();
        // This press lands, which proves the area and the counter work, so the 0 above came from
        // the hiding alone.
        EXPECT_EQ(counter.presses, 1);
        // The next case puts its button in the same place, so this one must go first.
        engine().Destroy(&button);
    }
}

TEST_F(AnimatorTest, DefaultStateAppliesBeforeTheFirstPressAndEntryPlaysUnlogged) {
    object_.AddComponent<PressArea>(AreaShape::Box({2, 2}));
    auto& counter = object_.AddComponent<PressCounter>();
    animator_.AddClip("hide", clips::PopOut());
    animator_.defaultState = "hide";
    // Queued before the first step, so the default state has to be applied ahead of that frame's
    // pointer handling.
    PointerDown({0, 0});
    Step();
    EXPECT_EQ(counter.presses, 0) << "hidden from the first frame's pointer step";
    EXPECT_EQ(object_.LocalScale().x, 0);
    EXPECT_EQ(animator_.State(), "hide");
    // A default state jumps straight to the clip's end pose, unlike the entry state below, which
    // plays from time 0.
    EXPECT_FALSE(animator_.IsPlaying());

    SceneObject& slide = engine().CreateObject("slide");
    auto& entering = slide.AddComponent<Animator>();
    entering.AddClip("enter", clips::SlideIn({-4, 0}, 0.5f));
    entering.entryState = "enter";
    Step();
    EXPECT_FLOAT_EQ(slide.LocalPosition().x, -4);
    EXPECT_TRUE(entering.IsPlaying());
    EXPECT_TRUE(entering.TriggerLog().empty());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(slide.LocalPosition().x, 0);
}

TEST_F(AnimatorTest, GameCodeMovingTheObjectAddsToTheAnimation) {
    object_.SetLocalPosition({1, 0, 0});
    object_.AddComponent<Mover>(Vec3{0.1f, 0, 0});
    animator_.AddClip("idle", clips::Float(0.5f, 1));
    animator_.SetTrigger("idle");
    float highest = 0;
    // At 60 steps per second this is two full rounds of the one-second float, enough to show an
    // offset that builds up from round to round.
    for (int i = 0; i < 120; ++i) {
        Step();
        highest = std::max(highest, object_.LocalPosition().y);
        ASSERT_GE(object_.LocalPosition().y, -1e-4f) << "frame " << i;
    }
    // Each of the 120 steps adds 0.1 to the starting 1, giving 13.
    EXPECT_NEAR(object_.LocalPosition().x, 1 + 120 * 0.1f, 1e-3f) << "the game's motion is kept";
    EXPECT_NEAR(highest, 0.5f, 1e-3f) << "and the offset does not pile up";
}

TEST_F(AnimatorTest, PlacingTheObjectRightAfterATriggerPlacesItsRest) {
    object_.SetLocalScale({0.5f, 0.5f, 1});
    animator_.AddClip("enter", clips::Together("enter", {clips::SlideIn({-3, 0}, 0.3f), clips::PopIn(0.3f)}));
    object_.AddComponent<RunOnce>([this] {
        animator_.SetTrigger("enter");
        // Written after the trigger but before the clip's first pose is applied, so the values
        // become the rest. The slide then starts at 5 − 3 = 2 and ends at 5, and the scale ends at
        // 1, not 0.5.
        object_.SetLocalPosition({5, 1, -1});
        object_.SetLocalScale({1, 1, 1});
    });
    Step();
    EXPECT_EQ(object_.LocalPosition(), (Vec3{2, 1, -1}));
    StepSeconds(0.3);
    EXPECT_EQ(object_.LocalPosition(), (Vec3{5, 1, -1}));
    EXPECT_EQ(object_.LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(AnimatorTest, AnInactiveAnimatorStandsStill) {
    animator_.AddClip("show", clips::PopIn(0.5f));
    animator_.SetTrigger("show");
    Step(10);  // 0.15 s in
    const Vec3 paused = object_.LocalScale();
    object_.SetActive(false);
    Step(60);
    EXPECT_EQ(object_.LocalScale(), paused);
    object_.SetActive(true);
    // Ten steps before the pause and twenty after it make 29 frames past time 0, or 0.483 s. One
    // more reaches the clip's 0.5 s, so the 60 inactive steps counted for nothing.
    Step(20);  // 0.483 s
    EXPECT_TRUE(animator_.IsPlaying()) << "no time passed for it while inactive";
    Step();
    EXPECT_FALSE(animator_.IsPlaying());
    EXPECT_EQ(object_.LocalScale().x, 1);
}

TEST_F(AnimatorTest, PartsGetEveryLaterTriggerAndAnswerWithTheirOwnClips) {
    SceneObject& lid = engine().CreateObject("lid", &object_);
    SceneObject& caption = engine().CreateObject("caption", &object_);
    auto& lidAnimator = lid.AddComponent<Animator>();
    auto& captionAnimator = caption.AddComponent<Animator>();
    lidAnimator.AddClip("reveal", clips::PopOut(0.2f));
    captionAnimator.AddClip("reveal", clips::PopIn(0.2f));
    captionAnimator.AddClip("exit", clips::FadeOut(0.2f));
    animator_.AddClip("reveal", clips::Pulse(0.2f, 0.2f));
    animator_.SetTrigger("before");  // not passed on: the parts are not added yet
    // Being a child object does not pass triggers on; a part has to be added. It then receives the
    // trigger's name and looks it up among its own clips.
    animator_.AddPart(lidAnimator);
    animator_.AddPart(captionAnimator);
    Step();
    animator_.SetTrigger("reveal");
    StepSeconds(0.25);
    EXPECT_EQ(lidAnimator.TriggerLog(), Triggers{"reveal"});
    EXPECT_EQ(captionAnimator.TriggerLog(), Triggers{"reveal"});
    EXPECT_EQ(lid.LocalScale().x, 0) << "the lid answered with its own clip";
    EXPECT_EQ(caption.LocalScale().x, 1);
    EXPECT_EQ(object_.LocalScale().x, 1) << "the pulse returns to rest";

    engine().Destroy(&lid);
    Step();
    // The parent has no clip for this trigger either, yet the caption still fades: passing on does
    // not depend on the parent having something to play.
    animator_.SetTrigger("exit");  // the lid is gone: skipped
    StepSeconds(0.25);
    EXPECT_EQ(captionAnimator.TriggerLog(), (Triggers{"reveal", "exit"}));
    EXPECT_EQ(caption.Alpha(), 0);
    EXPECT_EQ(animator_.TriggerLog(), (Triggers{"before", "reveal", "exit"}));
}

TEST_F(AnimatorTest, InspectShowsTheLogAndTheClipPlaying) {
    animator_.AddClip("show", clips::PopIn());
    animator_.SetTrigger("show");
    animator_.SetTrigger("wave");
    // Two steps show time 0 and then one frame, which is the time expected below. The wave trigger
    // has no clip, so it appears in the log but changes neither the state nor the clip.
    Step(2);
    Inspector inspector;
    animator_.Inspect(inspector);
    EXPECT_EQ(inspector.Json()["triggerLog"], nlohmann::json::array({"show", "wave"}));
    EXPECT_EQ(inspector.Json()["playing"], "PopIn");
    EXPECT_EQ(inspector.Json()["state"], "show");
    EXPECT_NEAR(inspector.Json()["time"].get<float>(), kFrame, 1e-6f);
}

}  // namespace
}  // namespace platform

// The stock clips, played by an animator: where each starts, where it ends, and which keep looping.
#include "platform/animation_clips.h"

#include <cmath>

#include "headless_fixture.h"
#include "platform/animator.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// The defaults describe the object at rest, so a case spells out only what differs: {rest, 0} is
// the rest position at scale 0.
struct Pose {
    Vec2 position;
    float scale = 2;  // the object's rest scale is 2
    float rotation = 0;
    float alpha = 1;
};

struct StockCase {
    AnimationClip clip;
    Pose start, end;  // end: after the clip's length (whole rounds for a looping clip)
    bool loops = false;
};

// Rotation gets a wider tolerance than the other values, being in degrees and so larger in size.
// Depth is not compared.
void ExpectPose(const SceneObject& object, const Pose& pose) {
    EXPECT_NEAR(object.LocalPosition().x, pose.position.x, 1e-4f);
    EXPECT_NEAR(object.LocalPosition().y, pose.position.y, 1e-4f);
    EXPECT_NEAR(object.LocalScale().x, pose.scale, 1e-4f);
    EXPECT_NEAR(object.LocalScale().y, pose.scale, 1e-4f);
    EXPECT_NEAR(object.LocalRotation(), pose.rotation, 1e-3f);
    EXPECT_NEAR(object.Alpha(), pose.alpha, 1e-4f);
}

class StockClips : public HeadlessTest {};

TEST_F(StockClips, StartAndEndWhereTheirNamesSay) {
    // Rest lies off the origin and at scale 2 to show that clips work relative to it. Offsets add,
    // so SlideIn({-3, 2}) starts at (-2, 3); scales multiply, so 1.5 ends at 3.
    const Vec2 rest{1, 1};
    const StockCase cases[] = {
        {clips::PopIn(), {rest, 0}, {rest}},
        {clips::PopOut(), {rest}, {rest, 0}},
        {clips::FadeIn(), {rest, 2, 0, 0}, {rest}},
        {clips::FadeOut(), {rest}, {rest, 2, 0, 0}},
        {clips::SlideIn({-3, 2}), {{-2, 3}}, {rest}},
        {clips::SlideOut({0, -5}), {rest}, {{1, -4}}},
        {clips::Pulse(), {rest}, {rest}},
        {clips::ScaleTo(1, 1.5f), {rest}, {rest, 3}},
        {clips::ScaleTo(1.5f, 1), {rest, 3}, {rest}},
        {clips::Shake(), {rest}, {rest}},
        {clips::Wobble(), {rest}, {rest}},
        {clips::Float(0.3f, 1), {rest}, {rest}, true},
        {clips::Beat(), {rest}, {rest}, true},
        {clips::Together("show", {clips::PopIn(0.2f), clips::FadeIn(0.5f)}), {rest, 0, 0, 0}, {rest}},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.clip.name);
        SceneObject& object = engine().CreateObject(c.clip.name);
        object.SetLocalPosition({rest.x, rest.y, 0});
        object.SetLocalScale({2, 2, 1});
        auto& animator = object.AddComponent<Animator>();
        animator.AddClip("go", c.clip);
        animator.SetTrigger("go");
        // The first step after a trigger shows the clip's time 0, so the start pose can be checked
        // before any time has passed.
        Step();
        ExpectPose(object, c.start);

        // Steps run at 60 per second, and a looping clip gets three rounds. Rounding keeps a
        // product such as 20.9999 from losing its last frame.
        const int frames = static_cast<int>(std::lround(c.clip.Length() * (c.loops ? 3 : 1) * 60));
        bool moved = false;
        for (int i = 0; i < frames; ++i) {
            Step();
            // Clips such as Pulse and Shake start and end at rest, so both pose checks would pass
            // even if nothing played. Seeing one value leave rest proves the clip ran.
            moved = moved || object.LocalPosition().XY() != rest || object.LocalScale().x != 2 ||
                    object.LocalRotation() != 0 || object.Alpha() != 1;
        }
        EXPECT_TRUE(moved);
        ExpectPose(object, c.end);
        EXPECT_EQ(animator.IsPlaying(), c.loops);
        engine().Destroy(&object);
    }
}

}  // namespace
}  // namespace platform

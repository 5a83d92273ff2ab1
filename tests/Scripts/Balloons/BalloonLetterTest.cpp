// The picture of a letter balloon: its flight to the target at its speed, the arrival reported once on
// the frame after it lands, a blank balloon that shows none, and a shape picture's shrink per frame tick.
#include <cmath>
#include <vector>

#include "balloon_fixture.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace {

using balloon_testing::BalloonTest;

constexpr float kStep = 12.0f / 60;  // world units per frame at the default speed

TEST_F(BalloonTest, APictureFliesToItsTargetAndReportsItsArrivalOnceAfterLanding) {
    Balloon& balloon = PictureBalloon(3, 3, false, {2, 0, 0}, {-3, 2});
    const platform::Ref<BalloonLetter> picture = balloon.balloonLetter;
    EXPECT_EQ(picture->moveTarget, (platform::Vec2{-3, 2}));
    TapBalloon(balloon);
    EXPECT_EQ(reports->matched, 1) << "reported at the tap";
    EXPECT_EQ(reports->arrived, 0);
    EXPECT_TRUE(picture->matched);
    // 15.75 steps away: the last step is shorter than a whole one and lands on the target exactly.
    const platform::Vec2 target = picture->Object().Position().XY() + platform::Vec2{-15.75f * kStep, 0};
    picture->moveTarget = target;

    int frames = 0;
    platform::Vec2 at = picture->Object().Position().XY();
    while (at != target && frames < 100) {
        Step();
        ++frames;
        ASSERT_TRUE(picture) << "still flying after " << frames << " frames";
        const platform::Vec2 now = picture->Object().Position().XY();
        EXPECT_NEAR((now - at).Length(), now == target ? 0.75f * kStep : kStep, 1e-4f);
        EXPECT_EQ(picture->Object().Position().z, 0.0f);
        EXPECT_EQ(reports->arrived, 0) << "not before it lands, nor in the frame it lands";
        at = now;
    }
    EXPECT_EQ(frames, 16);
    Step();
    EXPECT_EQ(reports->arrived, 1);
    EXPECT_FALSE(picture) << "the picture goes once it has arrived";
    StepSeconds(1);
    EXPECT_EQ(reports->arrived, 1);
}

TEST_F(BalloonTest, ABlankBalloonShowsNoPictureWhateverItsPictureHeld) {
    for (const bool shape : {false, true}) {
        SCOPED_TRACE(shape ? "shape balloon" : "letter balloon");
        auto& balloon = Clone(
            shape ? content::ShapeBalloonTemplate(engine()) : content::LetterBalloonTemplate(engine()), {});
        auto* picture = balloon._balloonLetterObj->GetComponent<platform::SpriteRenderer>();
        picture->sprite =
            content::Art(engine(), "Sprites/pictures/letters", "Q");  // what a template may hold
        balloon.SetLetterIndex(Balloon::kBlank, 3, nullptr, {-7.5f, 4}, reports);
        EXPECT_EQ(picture->sprite, nullptr);
        engine().Destroy(&balloon.Object());
        Step();
    }
}

TEST_F(BalloonTest, AColourBalloonNeverReportsAnArrival) {
    Balloon& balloon = ColourBalloon(GameColor::GREEN, GameColor::GREEN);
    TapBalloon(balloon);
    StepSeconds(3.5);
    EXPECT_EQ(reports->matched, 1);
    EXPECT_EQ(reports->arrived, 0);
}

struct ShrinkCase {
    float distance;  // of the flight, world units; three quarters of a step over whole ones, so it lands
    float endScale;  // 1 − 0.024 per frame tick in flight, never below nothing
};

TEST_F(BalloonTest, AShapePictureShrinksByAFixedStepEachFrameTickInFlight) {
    const std::vector<ShrinkCase> cases = {{1.95f, 1 - 10 * 0.024f}, {3.95f, 1 - 20 * 0.024f}, {11.95f, 0}};
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "a flight of " << c.distance);
        Balloon& balloon = PictureBalloon(5, 5, true, {-4, -2, 0});
        const platform::Ref<BalloonLetter> picture = balloon.balloonLetter;
        // Tapped with the game paused, so the flight starts from here when time runs again.
        engine().Time().SetTimeScale(0);
        TapBalloon(balloon);
        engine().Time().SetTimeScale(1);
        picture->moveTarget = picture->Object().Position().XY() + platform::Vec2{c.distance, 0};
        const float before = picture->Object().LocalScale().x;
        ASSERT_NEAR(before, 1, 1e-4f);

        int ticks = 0;
        while (picture->Object().Position().XY() != picture->moveTarget) {
            if (ticks == 3) {
                // A paused game holds the flight and the shrink with it.
                engine().Time().SetTimeScale(0);
                const float held = picture->Object().LocalScale().x;
                Step(10);
                EXPECT_EQ(picture->Object().LocalScale().x, held);
                engine().Time().SetTimeScale(1);
            }
            Step();
            ++ticks;
        }
        EXPECT_EQ(ticks, static_cast<int>(std::ceil(c.distance / kStep)));
        EXPECT_NEAR(picture->Object().LocalScale().x, c.endScale, 1e-4f);
        EXPECT_NEAR(picture->Object().LocalScale().y, c.endScale, 1e-4f);
        StepSeconds(3.2);
    }
}

}  // namespace

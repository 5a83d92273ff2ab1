// The balloon: which taps are right, what a tap plays, fires and reports, the shared tapping flag,
// rising and removal at the top, and sending a balloon away.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Util/Utils.h"
#include "balloon_fixture.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"

namespace {

using balloon_testing::BalloonTest;

// One row per tap. The expected answer is written out in `right` and not worked out from own ==
// asked, because a blank balloon breaks that equation.
struct TapCase {
    std::string name;
    bool colour;         // a colour balloon, else a picture balloon
    int own, asked;      // colours (as GameColor values) or items (Balloon::kBlank: no picture)
    bool shape = false;  // the picture balloon is set up as a shape
    bool right = false;
    bool pops = false;  // a right tap fires "pop"
};

// Two rows stand out. A blank balloon asked for a blank has own equal to asked and is still wrong.
// The right shape reports a match but fires no trigger, which is why `pops` is separate from
// `right`.
const std::vector<TapCase> kTaps = {
    {"colour, the asked one", true, 4, 4, false, true, true},
    {"colour, another", true, 4, 0, false, false, false},
    {"letter, the asked one", false, 3, 3, false, true, true},
    {"letter, another", false, 2, 3, false, false, false},
    {"blank", false, Balloon::kBlank, 3, false, false, false},
    {"blank while a blank is asked", false, Balloon::kBlank, Balloon::kBlank, false, false, false},
    {"shape, the asked one", false, 5, 5, true, true, false},
};

// The definition a template carries is what its clones are built from, so a manager may read it instead.
TEST_F(BalloonTest, EveryBalloonTemplateCarriesTheDefinitionItsClonesShow) {
    std::vector<platform::Template> templates;
    for (int i = 0; i < kGameColorCount; ++i) {
        templates.push_back(content::ColorBalloonTemplate(engine(), static_cast<GameColor>(i)));
    }
    // The three picture-carrying templates join the colour ones, so the loop below also covers
    // definitions with isColorBallloon false, for which the colour and its name are not compared.
    templates.push_back(content::LetterBalloonTemplate(engine()));
    templates.push_back(content::ShapeBalloonTemplate(engine()));
    templates.push_back(content::BubbleTemplate(engine()));
    for (const platform::Template& prefab : templates) {
        SCOPED_TRACE(prefab.Name());
        const BalloonDef* def = prefab.GetDefinition<BalloonDef>();
        // These two assertions end the test at once, since the lines below read through both
        // pointers.
        ASSERT_NE(def, nullptr);
        ASSERT_NE(def->picture, nullptr);
        EXPECT_EQ(prefab.GetDefinition<int>(), nullptr) << "a definition is read only as its own type";
        const Balloon& clone = Clone(prefab, {});
        EXPECT_EQ(clone.Object().GetComponentInChildren<platform::SpriteRenderer>()->sprite, def->picture);
        EXPECT_EQ(clone.isColorBallloon, def->isColorBallloon);
        if (def->isColorBallloon) {
            EXPECT_EQ(clone._colorIndex, def->color);
            EXPECT_EQ(def->picture->name, Utils::GetColorText(def->color));
        }
    }
    EXPECT_FALSE(engine().GetLog().Contains("resources:")) << "every picture exists";
}

TEST_F(BalloonTest, ATapIsRightOnlyForTheAskedColourOrItemAndAnsweredAccordingly) {
    for (const TapCase& c : kTaps) {
        SCOPED_TRACE(c.name);
        // The same Reports object serves every row of the loop, so the counts go back to zero
        // before each balloon. Without this the second row would already start from the first
        // row's match.
        reports->matched = reports->unMatched = 0;
        Balloon& balloon = c.colour
                               ? ColourBalloon(static_cast<GameColor>(c.own), static_cast<GameColor>(c.asked))
                               : PictureBalloon(c.own, c.asked, c.shape);
        // A matched balloon is destroyed during this row, after which the plain reference may no
        // longer be used. The Ref turns false instead, so the later checks ask `held`.
        const platform::Ref<Balloon> held(&balloon);
        TapBalloon(balloon);
        EXPECT_EQ(balloon.matched, c.right);
        EXPECT_EQ(reports->matched, c.right ? 1 : 0);
        EXPECT_EQ(reports->unMatched, c.right ? 0 : 1);
        EXPECT_EQ(LastPlay(balloon).clip, c.right ? "pop" : "wrong");
        EXPECT_EQ(LastPlay(balloon).volume, c.right ? 0.3f : 0.5f);
        // Three outcomes: a right colour or letter fires "pop", a right shape leaves the log
        // empty, and a wrong or blank balloon fires "die". Comparing the whole log also catches an
        // extra trigger.
        const std::vector<std::string> fired =
            c.right ? (c.pops ? std::vector<std::string>{"pop"} : std::vector<std::string>{})
                    : std::vector<std::string>{"die"};
        EXPECT_EQ(Triggers(balloon), fired);

        // A second tap: a wrong balloon answers again, a matched one does nothing at all.
        const std::size_t plays = balloon._audio->PlayLog().size();
        TapBalloon(balloon);
        EXPECT_EQ(reports->matched, c.right ? 1 : 0);
        EXPECT_EQ(reports->unMatched, c.right ? 0 : 2);
        // Plays are compared with the count taken before the second tap: a wrong balloon adds
        // exactly one more sound, a matched one adds none.
        EXPECT_EQ(balloon._audio->PlayLog().size(), c.right ? plays : plays + 1);

        // A right one goes 3 s after its tap; a wrong one stays.
        StepSeconds(2.8);
        // The two checks sit either side of the 3 s limit: 2.8 s of stepping is still short of it,
        // and 0.3 s more makes 3.1 s.
        EXPECT_TRUE(held);
        StepSeconds(0.3);
        EXPECT_EQ(static_cast<bool>(held), !c.right);
        // A wrong balloon would otherwise stay at the origin, where the next row's balloon is made
        // and tapped.
        if (held) engine().Destroy(&held->Object());
        Step();
    }
}

TEST_F(BalloonTest, ABubbleAnswersLikeALetterBalloonWithItsOwnPop) {
    // The blank bubble stands six units from the right one, so each tap reaches its own bubble.
    // TapBalloon reads the position at the time of the tap, which matters because bubbles keep
    // rising.
    Balloon& blank = Bubble(Balloon::kBlank, 3, {-3, 0, 0});
    TapBalloon(blank);
    EXPECT_EQ(LastPlay(blank).clip, "wrong");
    EXPECT_EQ(Triggers(blank), std::vector<std::string>{"die"});
    Balloon& right = Bubble(3, 3, {3, 0, 0});
    TapBalloon(right);
    EXPECT_EQ(LastPlay(right).clip, "bubble_pop");
    EXPECT_EQ(LastPlay(right).volume, 0.3f);
    EXPECT_EQ(Triggers(right), std::vector<std::string>{"pop"});
    // Long enough for the picture to land: from about (3, 0.24) to (-7.5, 4) is some 11 units, and
    // at 12 units a second that takes just under a second.
    StepSeconds(2);
    EXPECT_EQ(reports->matched, 1);
    EXPECT_EQ(reports->arrived, 1);
}

TEST_F(BalloonTest, AnswersShowAtArmsLength) {
    // Wrong: the balloon's picture swings well over a third of a unit to the side, then comes back.
    Balloon& wrong = ColourBalloon(GameColor::RED, GameColor::BLUE, {-3, 0, 0});
    // A further 0.4 s on top of the wait inside ColourBalloon, so the resting x is read well after
    // the entry has ended.
    Settle();
    const auto& body = *wrong.Object().GetComponentInChildren<platform::SpriteRenderer>();
    const float restX = body.WorldBounds().Center().x;
    TapBalloon(wrong);
    float swing = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Keeps the largest sideways distance from rest over 40 frames, two thirds of a second.
        // The maximum is needed because the picture is back near its rest by the end of the loop.
        swing = std::max(swing, std::abs(body.WorldBounds().Center().x - restX));
        Step();
    }
    EXPECT_GT(swing, 0.35f);
    EXPECT_NEAR(body.WorldBounds().Center().x, restX, 0.1f);  // back, give or take its sway

    // Right: a colour balloon bursts into stars that outlive its pop.
    Balloon& right = ColourBalloon(GameColor::BLUE, GameColor::BLUE, {3, 0, 0});
    Settle();
    TapBalloon(right);
    StepSeconds(0.3);
    // Asserted before the lines below read the burst's parent and particles through it.
    ASSERT_TRUE(right._popBurstObj);
    EXPECT_NE(right._popBurstObj->Parent(), &right.Object()) << "the balloon's exit would fade the stars";
    EXPECT_GE(right._popBurstObj->GetComponent<platform::ParticleEffect>()->Particles().size(), 20u);
    // The burst is held by its own Ref because `right` is gone by the final check: 0.3 s and 3.1 s
    // make 3.4 s, past the 3 s after which a matched balloon is removed.
    const platform::Ref<platform::SceneObject> burst = right._popBurstObj;
    StepSeconds(3.1);
    EXPECT_FALSE(burst) << "the stars go with the balloon";
}

TEST_F(BalloonTest, TheSharedFlagStopsEveryBalloonAndAnyNewBalloonLiftsIt) {
    Balloon& first = ColourBalloon(GameColor::RED, GameColor::BLUE, {-3, 0, 0});
    // The flag is static, shared by all balloons and not reset by a new scene object alone, so the
    // fixture's constructor clears it before each test as well.
    Balloon::disabled = true;
    TapBalloon(first);
    EXPECT_EQ(reports->unMatched, 0);
    EXPECT_TRUE(Triggers(first).empty());

    // SetColorIndex runs inside this helper. The older balloon then answers again although nothing
    // was done to it, which shows that the flag is the only thing that held it back.
    ColourBalloon(GameColor::GREEN, GameColor::BLUE, {3, 0, 0});  // set up: taps are on again
    EXPECT_FALSE(Balloon::disabled);
    TapBalloon(first);
    EXPECT_EQ(reports->unMatched, 1);

    Balloon::disabled = true;
    // Clone skips SetColorIndex, so here the flag can only be lifted by the balloon's own start,
    // which has happened by the end of the next frame.
    Clone(content::ColorBalloonTemplate(engine(), GameColor::PINK), {0, 3, 0});  // not set up, only started
    Step();
    EXPECT_FALSE(Balloon::disabled);
}

enum class Kind { Colour, Letter, Shape, Bubble };

struct RiseCase {
    std::string name;
    Kind kind;
    float rotation;            // degrees
    platform::Vec2 perSecond;  // expected motion
};

TEST_F(BalloonTest, ABalloonRisesAlongItsOwnUpAxisUnlessItStaysPut) {
    // A quarter turn to the left takes the up axis from (0, 1) to (-1, 0), so the bubble's 0.6
    // units a second show up as -0.6 in x and nothing in y.
    const std::vector<RiseCase> cases = {
        {"bubble, upright", Kind::Bubble, 0, {0, 0.6f}},
        {"bubble, turned a quarter left", Kind::Bubble, 90, {-0.6f, 0}},
        {"colour balloon", Kind::Colour, 0, {0, 0}},
        {"letter balloon", Kind::Letter, 0, {0, 0}},
        {"shape balloon", Kind::Shape, 0, {0, 0}},
    };
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Item 1 is asked against 3, and red against blue, but no balloon is tapped here: a
        // matched one would stop rising.
        Balloon& balloon = c.kind == Kind::Colour   ? ColourBalloon(GameColor::RED, GameColor::BLUE)
                           : c.kind == Kind::Bubble ? Bubble(1, 3)
                                                    : PictureBalloon(1, 3, c.kind == Kind::Shape);
        // Turned only after the helper has settled the balloon, and the start position is read
        // after that, so the rise during settling does not enter the measured second.
        balloon.Object().SetLocalRotation(c.rotation);
        const platform::Vec3 before = balloon.Object().Position();
        StepSeconds(1);
        const platform::Vec3 moved = balloon.Object().Position() - before;
        EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.perSecond.y, 1e-3f);
        engine().Destroy(&balloon.Object());
        Step();
    }
}

struct TopCase {
    bool matched;  // a matched balloon no longer rises, so its height is exact
    float y;       // where it is put
    bool gone;     // removed in the next frame
};

TEST_F(BalloonTest, ABalloonGoesInTheFrameItIsAtTheTopAndAMatchedOneStopsRising) {
    // The top is at 7.6, and an unmatched bubble gains 0.6 / 60 = 0.01 in the frame. So 7.55
    // reaches 7.56 and stays, while 7.595 reaches 7.605 and goes. Matched ones keep their height:
    // 7.59 stays, and 7.6 exactly is enough to go.
    const std::vector<TopCase> cases = {
        {false, 7.55f, false}, {false, 7.595f, true}, {true, 7.59f, false}, {true, 7.6f, true}};
    for (const TopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "matched " << c.matched << ", y " << c.y);
        Balloon& balloon = Bubble(c.matched ? 3 : 1, 3);
        // Tapped where it stands before being moved, so it is already matched and no longer rising
        // when its height is set.
        if (c.matched) TapBalloon(balloon);
        balloon.Object().SetPosition({0, c.y, 0});
        const platform::Ref<Balloon> held(&balloon);
        Step();
        EXPECT_EQ(!held, c.gone);
        if (held) engine().Destroy(&balloon.Object());
        Step();
    }

    Balloon& matched = Bubble(3, 3, {2, 0, 0});
    TapBalloon(matched);
    const float y = matched.Object().Position().y;
    StepSeconds(1);
    // Exact equality is meant: a matched bubble must not move at all, where an unmatched one would
    // have gained 0.6.
    EXPECT_EQ(matched.Object().Position().y, y);
}

TEST_F(BalloonTest, ExitSendsTheBalloonAwayWithAPictureStillRidingButNotOneInFlight) {
    Balloon& colour = ColourBalloon(GameColor::RED, GameColor::BLUE);
    colour.Exit();
    EXPECT_EQ(Triggers(colour), std::vector<std::string>{"exit"});

    // Item 2 is asked against 3 and never tapped, so its picture has not left the balloon and is
    // hidden along with it.
    Balloon& riding = PictureBalloon(2, 3, false, {-4, 0, 0});
    riding.Exit();
    EXPECT_EQ(Triggers(riding), std::vector<std::string>{"exit"});
    EXPECT_FALSE(riding._balloonLetterObj->ActiveSelf());

    Balloon& flying = PictureBalloon(3, 3, false, {4, 0, 0});
    TapBalloon(flying);
    flying.Exit();
    EXPECT_TRUE(flying._balloonLetterObj->ActiveSelf()) << "the flight still has its arrival to report";
    // The picture has about 12.2 units to go from (4, 0) to (-7.5, 4), roughly one second at 12
    // units a second. It is the only matched balloon in this test, so the single arrival is its
    // own.
    StepSeconds(2);
    EXPECT_EQ(reports->arrived, 1);
}

}  // namespace

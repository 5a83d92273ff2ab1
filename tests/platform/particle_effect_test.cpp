// ParticleEffect: bursts, emission rate, lifetimes, stop and clear, determinism, spaces, clocks, drawing.
#include "platform/particle_effect.h"

#include <cmath>

#include "headless_fixture.h"
#include "platform/draw_list.h"

namespace platform {
namespace {

using testing::HeadlessTest;

class ParticleEffectTest : public HeadlessTest {
protected:
    // Each effect gets an object of its own, so a test can move, fade or deactivate one without
    // touching another.
    ParticleEffect& Add(ParticleSettings settings, std::string name = "sparkles") {
        return engine().CreateObject(std::move(name)).AddComponent<ParticleEffect>(settings);
    }
};

TEST_F(ParticleEffectTest, ABurstFliesOutAndEveryParticleDiesWithinTheLongestLifetime) {
    auto& effect = Add({.burstCount = 20, .duration = 0.1f, .lifetime = {0.5f, 1}, .speed = {1, 3}});
    Step(3);
    EXPECT_TRUE(effect.Particles().empty()) << "nothing before Play";
    effect.Play();
    // The burst is born in this first step at age 0, so the ages below count from the steps after
    // it.
    Step();
    ASSERT_EQ(effect.Particles().size(), 20u);
    EXPECT_TRUE(effect.IsPlaying());
    // Short of 0.5 s, the shortest lifetime, but well past the 0.1 s duration: emission is over
    // while all 20 particles are still there.
    StepSeconds(0.45);
    ASSERT_EQ(effect.Particles().size(), 20u) << "none lives shorter than the shortest lifetime";
    EXPECT_FALSE(effect.IsPlaying()) << "the emission lasted its duration";
    // IsPlaying speaks of emission alone, whereas IsAlive stays true until the last particle is
    // gone.
    EXPECT_TRUE(effect.IsAlive());
    for (const auto& p : effect.Particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1);
        const float distance = p.position.Length();
        // With no gravity set, a particle's distance is its speed times its age, so it lies
        // between 1 and 3 times the age. The small margin absorbs float rounding.
        EXPECT_GE(distance, p.age * 1 - 1e-4f);
        EXPECT_LE(distance, p.age * 3 + 1e-4f);
    }
    // Brings the age to 0.45 + 0.56 = 1.01 s, just past the longest lifetime.
    StepSeconds(0.56);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, GravityBendsTheFlightDown) {
    // Equal ends of a range and a spread of 0 take the chance out, so the flight can be computed
    // exactly.
    auto& effect = Add({.burstCount = 1, .lifetime = {2, 2}, .speed = {2, 2}, .spread = 0, .gravity = 10});
    effect.Play();
    // One step gives birth and 30 more at 60 per second add 0.5 s. The upward speed of 2 has then
    // dropped by 10 × 0.5 to -3.
    Step(31);  // 0.5 s old
    ASSERT_EQ(effect.Particles().size(), 1u);
    const auto& p = effect.Particles()[0];
    EXPECT_NEAR(p.velocity.y, 2 - 10 * 0.5f, 1e-4f);
    EXPECT_NEAR(p.position.x, 0, 1e-5f) << "straight up, the default direction";
}

TEST_F(ParticleEffectTest, RateEmitsWhileLoopingAndStopEndsEmissionOnly) {
    // At 30 per second, one second gives about 30 particles over four rounds of 0.25 s. None dies
    // in that time because they live 5 s, and the tolerance of 1 covers a birth that falls on a
    // frame edge.
    auto& effect =
        Add({.burstCount = 0, .emissionRate = 30, .duration = 0.25f, .looping = true, .lifetime = {5, 5}});
    effect.Play();
    StepSeconds(1);
    EXPECT_NEAR(static_cast<double>(effect.Particles().size()), 30, 1);
    effect.Stop();
    const auto count = effect.Particles().size();
    // Half a second more would have added 15 particles had the rate kept running.
    Step(30);
    EXPECT_EQ(effect.Particles().size(), count) << "live particles stay, no new ones";
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    effect.Clear();
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, ALoopingEffectBurstsAtEveryRound) {
    // The 9 s lifetime keeps the first burst alive, so the second one shows as 5 + 5 = 10.
    auto& effect = Add({.burstCount = 5, .duration = 0.5f, .looping = true, .lifetime = {9, 9}});
    effect.Play();
    Step();
    EXPECT_EQ(effect.Particles().size(), 5u);
    StepSeconds(0.5);
    EXPECT_EQ(effect.Particles().size(), 10u);
    EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticlesWithoutTouchingTheGamesRandom) {
    // Burst, rate and radius are all in use, so the comparison covers particles born at different
    // times and places.
    const ParticleSettings look{.burstCount = 8, .emissionRate = 20, .emitRadius = 0.5f, .seed = 42};
    auto& a = Add(look, "a");
    auto& b = Add(look, "b");
    ParticleSettings other = look;
    other.seed = 43;
    auto& c = Add(other, "c");
    for (ParticleEffect* e : {&a, &b, &c}) e->Play();
    Step(10);
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    bool differs = false;
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        // Compared exactly, without tolerance: equal seeds must give the same draws in the same
        // order.
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].lifetime, b.Particles()[i].lifetime);
        differs = differs || !(a.Particles()[i].position == c.Particles()[i].position);
    }
    EXPECT_TRUE(differs) << "another seed, other particles";

    // A fresh generator with the engine's default seed stands where the engine's own one started.
    // If their next draws agree, the effects took nothing from the engine's.
    Random untouched(EngineOptions{}.seed);
    EXPECT_EQ(engine().Rand().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(ParticleEffectTest, WithoutASeedEffectsDifferFromEachOther) {
    auto& a = Add({.burstCount = 4}, "a");
    auto& b = Add({.burstCount = 4}, "b");
    a.Play();
    b.Play();
    Step(5);
    EXPECT_FALSE(a.Particles()[0].position == b.Particles()[0].position);
}

TEST_F(ParticleEffectTest, PlaysWhenActivatedAndDeactivatingClears) {
    SceneObject& panel = engine().CreateObject("panel");
    // The parent is switched off before the effect exists, so playOnAwake must wait for the whole
    // chain of parents to be active and not only for the effect's own object.
    panel.SetActive(false);
    SceneObject& holder = engine().CreateObject("particale", &panel);
    auto& effect =
        holder.AddComponent<ParticleEffect>(ParticleSettings{.burstCount = 6, .playOnAwake = true});
    Step();
    EXPECT_FALSE(effect.IsPlaying());
    panel.SetActive(true);
    Step();
    EXPECT_EQ(effect.Particles().size(), 6u);
    panel.SetActive(false);
    // No Step comes in between: deactivating clears the particles at once, not in the next frame.
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, NothingMovesAgesOrIsBornAtTimeScaleZero) {
    auto& effect = Add({.burstCount = 3, .emissionRate = 60, .lifetime = {1, 1}});
    effect.Play();
    Step(2);
    // A copy, since the effect's own list goes on changing.
    const auto before = effect.Particles();
    engine().Time().SetTimeScale(0);
    // At normal speed these 30 steps would age the particles by 0.5 s and emit about 30 new ones.
    Step(30);
    ASSERT_EQ(effect.Particles().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(effect.Particles()[i].position, before[i].position);
        EXPECT_EQ(effect.Particles()[i].age, before[i].age);
    }
}

TEST_F(ParticleEffectTest, WorldParticlesStayBehindLocalOnesRideAlong) {
    // Without speed, a particle's position can change only through its object, which is what tells
    // the two spaces apart.
    const ParticleSettings still{.burstCount = 1, .speed = {0, 0}};
    auto& world = Add(still, "world");
    ParticleSettings riding = still;
    riding.space = ParticleSettings::Space::Local;
    auto& local = Add(riding, "local");
    world.Play();
    local.Play();
    Step();
    // Moved after the birth: the world particle keeps the place where it was born, while the local
    // one is placed relative to the object and follows it to (3, 1).
    world.Object().SetPosition({3, 1, 0});
    local.Object().SetPosition({3, 1, 0});
    Step();
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), (Vec2{0, 0}));
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), (Vec2{3, 1}));
}

TEST_F(ParticleEffectTest, DrawsOneQuadPerParticleSizedAndTintedByAge) {
    auto& effect = Add({.burstCount = 3,
                        .lifetime = {1, 1},
                        .speed = {0, 0},
                        .startSize = 0.4f,
                        .endSize = 0.2f,
                        .startColor = {1, 0, 0, 1},
                        .endColor = {0, 0, 1, 0}});
    DrawList empty;
    // Without particles no command is added at all, not even an empty one.
    effect.AppendTo(empty);
    EXPECT_TRUE(empty.commands.empty());

    effect.Play();
    // The first step gives birth and the other 30 make 0.5 s of a 1 s life, so size and colour
    // stand halfway between start and end.
    Step(31);  // half their life
    effect.Object().SetAlpha(0.5f);
    DrawList list;
    effect.AppendTo(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& command = list.commands[0];
    ASSERT_TRUE(command.texture.image) << "a generated soft dot";
    EXPECT_NE(command.texture.image->id, 0u);
    // Three particles share one command, with 4 vertices and 6 indices each.
    ASSERT_EQ(command.vertices.size(), 12u);
    EXPECT_EQ(command.indices.size(), 18u);
    const DrawVertex& corner = command.vertices[0];
    EXPECT_NEAR(corner.position.x, -0.15f, 1e-4f) << "0.3 across halfway from 0.4 to 0.2";
    EXPECT_NEAR(corner.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(corner.color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(corner.color.a, 0.5f * 0.5f, 1e-3f) << "halfway faded, times the object's alpha";

    effect.Object().SetAlpha(0);
    DrawList hidden;
    effect.AppendTo(hidden);
    EXPECT_TRUE(hidden.commands.empty());
}

}  // namespace
}  // namespace platform

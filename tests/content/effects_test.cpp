// The stock star burst: one throw of its stars, all from the star picture, gone within their lifetime and
// left where they flew when the object moves on.
#include "content/effects.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/engine.h"
#include "platform/headless_backend.h"

namespace content {
namespace {

using namespace platform;

// Builds a real engine on a backend without a display and steps it by hand, so a burst's life is
// measured in whole frames. The fixture owns the engine and its data directory; the test adds a
// burst to a fresh object, plays it, moves the object, and outwaits the longest lifetime. Both
// bursts run in the same engine, so each object is destroyed before the next is made.
class StarBurstTest : public testing::Test {
protected:
    StarBurstTest()
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("playroom-effects-" + std::to_string(::getpid()))) {
        EngineOptions options;
        options.assetsDir = PLAYROOM_TEST_ASSETS_DIR;
        options.dataDir = dataDir_;
        options.printLevel = LogLevel::Off;
        engine_ = std::make_unique<Engine>(options, std::make_unique<HeadlessBackend>());
    }
    ~StarBurstTest() override {
        // The engine goes first: members are destroyed only after this body, so otherwise the
        // directory would vanish under a live engine.
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    Engine& engine() { return *engine_; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(StarBurstTest, OneThrowOfStarsThatStayWhereTheyFlewAndAreGoneWithinTheirLifetime) {
    const StarBurst bursts[] = {{},
                                {.count = 26, .size = 0.38f, .lifetime = {0.55f, 0.95f}, .emitRadius = 0.5f}};
    for (const StarBurst& burst : bursts) {
        SCOPED_TRACE(burst.count);
        SceneObject& object = engine().CreateObject("burst");
        ParticleEffect& effect = AddStarBurst(object, burst);
        ASSERT_NE(effect.settings.sprite, nullptr) << "the star picture";
        EXPECT_EQ(effect.settings.sprite->name, "star_rimmed");  // its dark rim shows on pale backgrounds
        EXPECT_EQ(effect.settings.sortingOrder, burst.sortingOrder);
        Step();
        effect.Play();
        Step(12);  // past the throw: no more stars come
        EXPECT_EQ(effect.Particles().size(), static_cast<std::size_t>(burst.count));
        // Both readings take the front particle and compare one star only while none has expired:
        // the second burst's shortest life, 0.55 s, is 33 frames, and this is frame 12.
        const Vec2 before = effect.WorldPosition(effect.Particles().front());
        object.SetPosition({3, 0, 0});
        Step();
        const Vec2 after = effect.WorldPosition(effect.Particles().front());
        // A star carried along would shift by the object's 3 units; 0.2 leaves room for one frame
        // of its own flight.
        EXPECT_LT(std::abs(after.x - before.x), 0.2f) << "thrown in the world, not carried along";
        // Seconds become frames at 60 a second: 0.95 gives 57, on top of the 13 already run since
        // Play.
        Step(static_cast<int>(burst.lifetime.max * 60));
        EXPECT_TRUE(effect.Particles().empty());
        EXPECT_FALSE(effect.IsAlive());
        engine().Destroy(&object);
        Step();
    }
    EXPECT_FALSE(engine().GetLog().Contains("resources:"));
}

}  // namespace
}  // namespace content

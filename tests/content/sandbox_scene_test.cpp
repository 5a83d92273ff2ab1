// The sandbox opens and runs with the baked sprites, and without them (plain squares stand in).
#include "content/sandbox_scene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/object_address.h"
#include "platform/scene_dump.h"
#include "platform/text.h"

namespace content {
namespace {

using namespace platform;

// The sandbox on a headless engine reading sprites from `assets`, with a data folder of its own.
class Sandbox {
public:
    explicit Sandbox(std::filesystem::path assets)
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("playroom-sandbox-" + std::to_string(::getpid()))) {
        auto backend = std::make_unique<HeadlessBackend>();
        backend_ = backend.get();
        EngineOptions options;
        options.assetsDir = std::move(assets);
        options.dataDir = dataDir_;
        options.printLevel = LogLevel::Off;  // the tests read the kept lines instead
        engine_ = std::make_unique<Engine>(options, std::move(backend));
        RegisterSandbox(*engine_);
        engine_->Scenes().LoadScene(kSandboxScene);
    }
    ~Sandbox() {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    Engine& engine() { return *engine_; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    // A field of the first component named `type` on the object at `address`, as the dump shows it.
    nlohmann::json Field(const std::string& address, const std::string& type, const std::string& field) {
        const SceneObject* object = FindByAddress(*engine_, address);
        const Component* component = object ? FindComponentByType(*object, type) : nullptr;
        if (!component) return nullptr;
        nlohmann::json dumped = DumpComponent(*component)["fields"];
        TidyNumbers(dumped);
        return dumped[field];
    }
    void Drag(Vec2 from, Vec2 to) {
        const auto at = [this](Vec2 world) {
            return engine_->MainCamera().WorldToScreen({world.x, world.y, 0});
        };
        backend_->Queue({InputEvent::Kind::PointerDown, at(from)});
        Step(1);
        for (int i = 1; i <= 10; ++i) {
            backend_->Queue(
                {InputEvent::Kind::PointerMove, at(from + (to - from) * (static_cast<float>(i) / 10))});
            Step(1);
        }
        backend_->Queue({InputEvent::Kind::PointerUp, at(to)});
        Step(1);
    }

private:
    std::filesystem::path dataDir_;
    HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

std::string LogText(Engine& engine) {
    std::string text;
    for (const std::string& line : engine.GetLog().Lines()) text += line + "\n";
    return text;
}

TEST(SandboxScene, RunsThreeHundredFramesCleanlyWithTheBakedSprites) {
    Sandbox sandbox(PLAYROOM_TEST_ASSETS_DIR);
    sandbox.Step(300);
    Engine& engine = sandbox.engine();
    EXPECT_EQ(engine.Scenes().ActiveName(), kSandboxName);
    EXPECT_TRUE(engine.GetLog().Lines().empty()) << LogText(engine);
    for (const char* name : {"Title", "Tinted", "Dancer", "Burst", "Comet", "PressButton", "DisabledButton",
                             "Slider", "Draggable", "Target"}) {
        EXPECT_NE(engine.Find(name), nullptr) << name;
    }
    EXPECT_EQ(FindByAddress(engine, "PlainQuad#0"), nullptr) << "every picture found its sprite";

    // Five seconds in, every moving part has moved.
    EXPECT_EQ(sandbox.Field("Dancer", "Animator", "triggerLog").size(), 5u);
    EXPECT_EQ(sandbox.Field("Burst", "ParticleEffect", "alive"), true);
    EXPECT_GT(sandbox.Field("Comet", "Trail", "points").get<int>(), 10);

    // The title's ends sit lower than its middle: the arc modifier bent the glyphs.
    const auto& glyphs = engine.Find("Title")->GetComponent<Text>()->Vertices();
    ASSERT_GE(glyphs.size(), 16u);
    const std::size_t middle = glyphs.size() / 4 / 2 * 4;  // the middle glyph's top-left corner
    EXPECT_LT(glyphs.front().position.y + 20, glyphs[middle].position.y);

    // Everything above draws: at least one quad each (commands may merge quads that share a texture).
    const DrawList& list = engine.GetRenderer().BuildList();
    std::size_t quads = 0;
    for (const DrawCommand& command : list.commands) quads += command.indices.size() / 6;
    EXPECT_GE(quads, 20u);
}

TEST(SandboxScene, OpensWithoutItsSpritesAndStillWorks) {
    const auto empty =
        std::filesystem::temp_directory_path() / ("playroom-no-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    Sandbox sandbox(empty);
    sandbox.Step(300);
    Engine& engine = sandbox.engine();
    EXPECT_EQ(engine.Scenes().ActiveName(), kSandboxName);
    EXPECT_TRUE(engine.GetLog().Contains("Sprites/effects")) << "the missing sprites are logged";
    EXPECT_NE(FindByAddress(engine, "PlainQuad#8"), nullptr) << "every world picture drew a plain square";

    EXPECT_EQ(sandbox.Field("Look", "PlainQuad", "color"), nlohmann::json::parse("[1, 1, 1, 0.45]"));
    sandbox.Drag({2, -2.2f}, {5, -2.2f});
    EXPECT_EQ(sandbox.Field("Target", "SandboxTarget", "lit"), true);
    EXPECT_EQ(sandbox.Field("Look", "PlainQuad", "color"),
              nlohmann::json::parse("[1, 0.8392157, 0.15686275, 1]"))
        << "the plain square lights up as the sprite would";
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace content

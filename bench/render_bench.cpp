// Building the draw list of a busy scene, and the frame at rest that builds it and finds it unchanged.
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/sprite_renderer.h"

namespace {

using namespace platform;

// A handful of pictures, as a game scene has (balloons of a few colours, letters, a background).
const std::array<Sprite, 8>& Pictures() {
    static const std::array<Sprite, 8> pictures = [] {
        std::array<Sprite, 8> p;
        for (std::size_t i = 0; i < p.size(); ++i) {
            p[i].name = "picture" + std::to_string(i);
            p[i].width = 200 + 10 * static_cast<int>(i);
            p[i].height = 240;
        }
        return p;
    }();
    return pictures;
}

// 300 sprites in rows, a third of them under parents, with mixed sorting orders and depths.
std::unique_ptr<Engine> SpriteScene() {
    auto engine = std::make_unique<Engine>(EngineOptions{}, std::make_unique<HeadlessBackend>());
    SceneObject* group = nullptr;
    for (int i = 0; i < 300; ++i) {
        if (i % 30 == 0) group = &engine->CreateObject("group");
        SceneObject& o = engine->CreateObject("sprite", i % 3 == 0 ? group : nullptr);
        o.SetLocalPosition({static_cast<float>(i % 30) * 0.55f - 8, static_cast<float>(i / 30) * 0.9f - 4,
                            static_cast<float>(i % 5) * 0.1f});
        o.SetLocalRotation(static_cast<float>(i % 7) * 10);
        auto& renderer = o.AddComponent<SpriteRenderer>(&Pictures()[static_cast<std::size_t>(i / 40)]);
        renderer.sortingOrder = i % 4;
    }
    engine->Step();
    return engine;
}

void BM_BuildDrawList300Sprites(benchmark::State& state) {
    auto engine = SpriteScene();
    for (auto _ : state) benchmark::DoNotOptimize(engine->GetRenderer().BuildList().commands.size());
}
BENCHMARK(BM_BuildDrawList300Sprites);

// What every frame of a screen at rest costs the renderer: build, compare, present nothing.
void BM_RenderAtRest300Sprites(benchmark::State& state) {
    auto engine = SpriteScene();
    engine->GetRenderer().RenderIfChanged();
    for (auto _ : state) engine->GetRenderer().RenderIfChanged();
}
BENCHMARK(BM_RenderAtRest300Sprites);

}  // namespace

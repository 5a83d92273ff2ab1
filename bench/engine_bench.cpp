// One headless frame of a busy scene, and starting and resuming routines.
#include <benchmark/benchmark.h>
#include <memory>

#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/trigger_area.h"

namespace {

using namespace platform;

// Moves its object a little every frame, as a dragged piece or a rising balloon does.
class Drifter : public Component {
protected:
    void Update() override {
        Vec3 p = Object().LocalPosition();
        p.x += GetEngine().Time().DeltaTime() * 0.1f;
        if (p.x > 8) p.x = -8;
        Object().SetLocalPosition(p);
    }
};

class Looper : public Component {
public:
    Routine Loop() {
        for (;;) co_await WaitScaled{0.05};
    }
};

std::unique_ptr<Engine> BusyScene() {
    auto engine = std::make_unique<Engine>(EngineOptions{}, std::make_unique<HeadlessBackend>());
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = engine->CreateObject("object");
        o.SetLocalPosition(
            {static_cast<float>(i % 30) * 0.55f - 8, static_cast<float>(i / 30) * 0.9f - 4, 0});
        o.AddComponent<Drifter>();
        if (i < 100) o.AddComponent<TriggerArea>(AreaShape::Box({0.5f, 0.5f}));
        if (i < 20) {
            auto& looper = o.AddComponent<Looper>();
            looper.StartRoutine(looper.Loop());
        }
    }
    engine->Step();
    return engine;
}

void HeadlessFrameOfBusyScene(benchmark::State& state) {
    auto engine = BusyScene();
    for (auto _ : state) engine->Step();
}
BENCHMARK(HeadlessFrameOfBusyScene)->Unit(benchmark::kMicrosecond);

void StartAndResumeRoutine(benchmark::State& state) {
    Engine engine(EngineOptions{}, std::make_unique<HeadlessBackend>());
    auto& looper = engine.CreateObject("host").AddComponent<Looper>();
    for (auto _ : state) {
        const RoutineId id = looper.StartRoutine([]() -> Routine { co_await NextFrame{}; }());
        engine.Routines().ResumeDue();  // not due in the same frame: measures the check
        engine.Step();                  // resumes and finishes it
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(StartAndResumeRoutine)->Unit(benchmark::kMicrosecond);

}  // namespace

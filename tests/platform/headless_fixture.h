// A headless engine for tests: step frames, and press, move and release the pointer at world points.
#pragma once

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

#include "platform/engine.h"
#include "platform/headless_backend.h"

namespace platform::testing {

// Runs a function in its first frame handling (to act from inside a frame).
class RunOnce : public Component {
public:
    explicit RunOnce(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void Update() override {
        if (call_) std::exchange(call_, nullptr)();
    }

private:
    std::function<void()> call_;
};

class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() {
        auto backend = std::make_unique<HeadlessBackend>();
        backend_ = backend.get();
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("playroom-test-" + std::to_string(::getpid()) + "-" + std::to_string(++instances_));
        std::filesystem::remove_all(dataDir_);
        EngineOptions options;
        options.dataDir = dataDir_;
        engine_ = std::make_unique<Engine>(options, std::move(backend));
    }
    ~HeadlessTest() override {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return *backend_; }

    // Runs `frames` frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    // Runs frames until `seconds` of real time have passed (1/60 s each by default).
    void StepSeconds(double seconds) {
        const double end = engine_->Time().RealTime() + seconds - 1e-9;
        while (engine_->Time().RealTime() < end) engine_->Step();
    }
    // Queues pointer events at a play-field point for the next frame.
    void PointerDown(Vec2 world) { Queue(InputEvent::Kind::PointerDown, world); }
    void PointerMove(Vec2 world) { Queue(InputEvent::Kind::PointerMove, world); }
    void PointerUp(Vec2 world) { Queue(InputEvent::Kind::PointerUp, world); }
    void BackKey() { backend_->Queue({InputEvent::Kind::BackKey, {}}); }

private:
    void Queue(InputEvent::Kind kind, Vec2 world) {
        backend_->Queue({kind, engine_->MainCamera().WorldToScreen({world.x, world.y, 0})});
    }

    static inline int instances_ = 0;
    std::filesystem::path dataDir_;
    HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform::testing

// The headless backend: no window, no textures, no audio device. Frames last a fixed time; tests and
// scripts queue pointer and key events that the next frame's input step sees.
#pragma once

#include <vector>

#include "backend.h"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    // `frameSeconds` is every frame's real duration; `screen` the pretend screen in pixels.
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60, Vec2 screen = {1920, 1080})
        : frameSeconds_(frameSeconds), screen_(screen) {}

    bool IsHeadless() const override { return true; }
    double BeginFrame() override { return frameSeconds_; }
    std::vector<InputEvent> PollEvents() override;
    Vec2 ScreenSize() const override { return screen_; }
    void Present(const DrawList&) override {
        ++presented_;
        redraw_ = false;
    }
    void WaitForNextFrame(bool) override {}
    bool RedrawNeeded() const override { return redraw_; }
    // Always false: nothing is drawn headless.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    // Queues an event for the next frame.
    void Queue(InputEvent event) { queued_.push_back(event); }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    void SetScreenSize(Vec2 screen) { screen_ = screen; }
    // Frames handed to Present.
    int PresentedCount() const { return presented_; }
    // Asks for the next frame to be presented, as an exposed window does.
    void RequestRedraw() { redraw_ = true; }

private:
    double frameSeconds_;
    Vec2 screen_;
    std::vector<InputEvent> queued_;
    int presented_ = 0;
    bool redraw_ = false;
};

}  // namespace platform

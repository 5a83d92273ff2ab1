// Backend: what the engine needs from the machine each frame. Two implementations: the SDL window
// (sdl_backend.h) and headless (headless_backend.h), written from the same checklist.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "input.h"
#include "log.h"
#include "math.h"

namespace platform {

struct DrawList;

class Backend {
public:
    virtual ~Backend() = default;

    // No window, no audio device, fixed frame time.
    virtual bool IsHeadless() const = 0;
    // Real seconds since the previous frame began (the engine caps it).
    virtual double BeginFrame() = 0;
    // Events since the previous call, in order.
    virtual std::vector<InputEvent> PollEvents() = 0;
    // Drawable size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    // Draws and shows the frame; only called when something visible changed.
    virtual void Present(const DrawList& list) = 0;
    // Sleeps until the next frame is due. `resting`: nothing was shown anew and no input came for a while,
    // so the next frame may come later, as soon as input arrives at the latest.
    virtual void WaitForNextFrame(bool resting) = 0;
    // True if the screen must be drawn again even though the list did not change (the window was
    // exposed or resized, or its textures were lost). Cleared by the next Present.
    virtual bool RedrawNeeded() const = 0;
    // A new scene was built in place of the last one: pictures only the old scene showed can go.
    virtual void SceneChanged() {}
    // Writes the last presented frame to a PNG file; false, with the reason in `error`, if it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;

    // Where the backend reports what it could not do (a picture that does not decode); the engine attaches
    // its log before the first frame.
    void AttachLog(Log& log) { log_ = &log; }

protected:
    Log* log_ = nullptr;
};

}  // namespace platform

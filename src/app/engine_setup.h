// Making the engine a mode runs on: the assets check, the headless backend, every scene registered.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "command_line.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/sdl_audio_device.h"

namespace app {

// True if the assets folder is there and was baked to the end; otherwise writes the one line that
// names it and the command that makes it.
bool CheckAssets(const AppOptions& options, std::ostream& err);
// --dt frames on a 1920 × 1080 screen, 1440 × 1080 with --tablet.
std::unique_ptr<platform::HeadlessBackend> MakeHeadlessBackend(const AppOptions& options);
// The window: 1280 × 720 (4:3 with --tablet) or --window's size, resizable, --fullscreen (or --kiosk),
// --software; offscreen when a
// screenshot is asked for and there is no display. Null, with the reason in `error`, if SDL cannot open it.
std::unique_ptr<platform::Backend> MakeWindowBackend(const AppOptions& options, std::string& error);
// An engine with the command line's options on `backend`, every scene registered (levels show hints from
// the robot's solvers), muted with --mute.
std::unique_ptr<platform::Engine> MakeEngine(const AppOptions& options,
                                             std::unique_ptr<platform::Backend> backend);
// The scene to open: --start's mini-game (its state chosen as the menu would), the one --scene names
// (an index or a name), else 0; nullopt if it is not registered.
std::optional<int> StartScene(platform::Engine& engine, const AppOptions& options);
// A running game: the engine and, in a window, the audio device that pulls from its mixer.
struct Game {
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::SdlAudioDevice> audio;  // declared last: it closes before the engine goes

    explicit operator bool() const { return engine != nullptr; }
    platform::Engine* operator->() const { return engine.get(); }
};
// Runs one frame and waits for the next frame time (a no-op wait headless).
void StepFrame(platform::Engine& engine);
// The game as the command line asks for it — headless or in a window with sound, every scene registered,
// the start scene loading — or an empty Game after writing why to `err`, with the exit code in `exitCode`.
Game OpenGame(const AppOptions& options, std::ostream& err, int& exitCode);

}  // namespace app

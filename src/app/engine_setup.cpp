#include "engine_setup.h"

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <tuple>

#include "GameManager.h"
#include "content/scenes.h"
#include "content/start_game.h"
#include "platform/resources.h"
#include "platform/sdl_backend.h"
#include "robot/hint_source.h"

namespace app {

namespace {

// The bake writes this file last, so a folder without it holds an interrupted bake.
constexpr const char* kBakedStamp = ".baked";

}  // namespace

bool CheckAssets(const AppOptions& options, std::ostream& err) {
    const auto dir = ToEngineOptions(options).assetsDir;
    std::error_code error;
    if (std::filesystem::is_regular_file(dir / kBakedStamp, error)) return true;
    err << "playroom: assets folder not found: " << dir.string() << " — build it with: scripts/setup\n";
    return false;
}

std::unique_ptr<platform::HeadlessBackend> MakeHeadlessBackend(const AppOptions& options) {
    platform::Vec2 screen = options.tablet ? platform::Vec2{1440, 1080} : platform::Vec2{1920, 1080};
    if (options.windowSize) {
        screen = {static_cast<float>(options.windowSize->first),
                  static_cast<float>(options.windowSize->second)};
    }
    return std::make_unique<platform::HeadlessBackend>(options.frameSeconds, screen);
}

std::unique_ptr<platform::Backend> MakeWindowBackend(const AppOptions& options, std::string& error) {
    platform::SdlBackendOptions window;
    window.tablet = options.tablet;
    window.fullscreen = options.fullscreen || options.kiosk;
    if (options.windowSize) std::tie(window.width, window.height) = *options.windowSize;
    // A kiosk session ignores Quit; a signal from the system (shutdown) or a terminal still ends it.
    window.signalsQuit = !options.kiosk;
    window.software = options.software;
    // Opened on the start-up scene: its first frame's pictures decode while the window opens.
    if (options.scene.empty() && options.start.empty()) {
        platform::Log quiet;  // the engine reports missing pictures when it builds the scene
        quiet.SetPrintLevel(platform::LogLevel::Off);
        platform::Resources resources(ToEngineOptions(options).assetsDir, quiet);
        window.firstPictures = content::StartupScenePictures(resources);
    }
    // Without this SDL would first try, and fail, to reach a display it has not got.
    window.offscreen =
        !options.screenshot.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    auto backend = platform::SdlBackend::Open(window, error);
    const bool unseen =
        backend && (backend->VideoDriver() == "offscreen" || backend->VideoDriver() == "dummy");
    if (unseen && options.frames == 0) {
        std::cerr << "playroom: no display found; the game runs with nothing shown (Ctrl+C stops it)\n";
    }
    return backend;
}

std::unique_ptr<platform::Engine> MakeEngine(const AppOptions& options,
                                             std::unique_ptr<platform::Backend> backend) {
    auto engine = std::make_unique<platform::Engine>(ToEngineOptions(options), std::move(backend));
    content::RegisterScenes(*engine, robot::HintMovesFor);
    engine->GetLog().Info("assets folder: " + engine->Options().assetsDir.string());
    // The same switch as the sound buttons', so they show it.
    if (options.mute && !GameManager::isMuted) GameManager::ToggleMute(engine->Audio());
    return engine;
}

std::optional<int> StartScene(platform::Engine& engine, const AppOptions& options) {
    if (!options.start.empty()) {
        // As the menu opens it, so Next goes on through the cycle from there.
        const auto game = content::FindStartGame(options.start);
        if (!game) return std::nullopt;
        const int scene = GameManager::Choose(game->game);
        engine.GetLog().Info("start: \"" + game->title + "\" (" + game->name + "), scene " +
                             std::to_string(scene));
        return scene;
    }
    const std::string& name = options.scene.empty() ? std::string("0") : options.scene;
    int index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error == std::errc() && end == name.data() + name.size() && engine.Scenes().IsRegistered(index)) {
        return index;
    }
    return engine.Scenes().IndexOf(name);
}

void StepFrame(platform::Engine& engine) {
    engine.Step();
    engine.WaitForNextFrame();
}

Game OpenGame(const AppOptions& options, std::ostream& err, int& exitCode) {
    std::unique_ptr<platform::Backend> backend;
    if (options.headless) {
        backend = MakeHeadlessBackend(options);
    } else {
        std::string error;
        backend = MakeWindowBackend(options, error);
        if (!backend) {
            err << "playroom: cannot open a window: " << error << "\n";
            exitCode = 1;
            return {};
        }
    }
    Game game;
    game.engine = MakeEngine(options, std::move(backend));
    const auto scene = StartScene(*game.engine, options);
    if (!scene) {
        err << "playroom: no scene is registered as " << (options.scene.empty() ? "0" : options.scene)
            << "\n";
        exitCode = options.scene.empty() ? 1 : 2;
        return {};
    }
    if (!options.headless)
        game.audio = platform::SdlAudioDevice::Open(game.engine->Audio(), game.engine->GetLog());
    game.engine->Scenes().LoadScene(*scene);
    return game;
}

}  // namespace app

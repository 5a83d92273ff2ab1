#include "play_mode.h"

#include <iostream>
#include <string>

#include "engine_setup.h"
#include "platform/sdl_audio_device.h"

namespace app {

int RunPlay(const AppOptions& options) {
    std::unique_ptr<platform::Backend> backend;
    if (options.headless) {
        backend = MakeHeadlessBackend(options);
    } else {
        std::string error;
        backend = MakeWindowBackend(options, error);
        if (!backend) {
            std::cerr << "playroom: cannot open a window: " << error << "\n";
            return 1;
        }
    }
    auto engine = MakeEngine(options, std::move(backend));
    // Declared after the engine, so it closes before the mixer it pulls from goes away.
    std::unique_ptr<platform::SdlAudioDevice> audio;
    if (!options.headless) audio = platform::SdlAudioDevice::Open(engine->Audio(), engine->GetLog());
    const auto scene = StartScene(*engine, options);
    if (!scene) {
        std::cerr << "playroom: no scene is registered as " << (options.scene.empty() ? "0" : options.scene)
                  << "\n";
        return options.scene.empty() ? 1 : 2;
    }
    engine->Scenes().LoadScene(*scene);
    if (options.frames == 0) {
        engine->Run();
        return 0;
    }
    for (int frame = 0; frame < options.frames && !engine->QuitRequested(); ++frame) {
        engine->Step();
        engine->GetBackend().WaitForNextFrame();
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!engine->GetBackend().SaveScreenshot(options.screenshot, error)) {
            std::cerr << "playroom: cannot save the screenshot: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app

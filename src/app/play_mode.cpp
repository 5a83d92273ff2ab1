#include "play_mode.h"

#include <iostream>

#include "engine_setup.h"

namespace app {

int RunPlay(const AppOptions& options) {
    auto engine = MakeEngine(options, MakeHeadlessBackend(options));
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
    return 0;
}

}  // namespace app

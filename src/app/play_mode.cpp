#include "play_mode.h"

#include <iostream>
#include <string>

#include "engine_setup.h"

namespace app {

int RunPlay(const AppOptions& options) {
    int exitCode = 0;
    Game game = OpenGame(options, std::cerr, exitCode);
    if (!game) return exitCode;
    if (options.frames == 0) {
        game->Run();
        return 0;
    }
    // Frames paced as in play, with no wait after the last: the program ends (or shoots) at once.
    for (int frame = 0; frame < options.frames && !game->QuitRequested(); ++frame) {
        if (frame > 0) game->WaitForNextFrame();
        game->Step();
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!game->GetBackend().SaveScreenshot(options.screenshot, error)) {
            std::cerr << "playroom: cannot save the screenshot: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app

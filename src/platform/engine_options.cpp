#include "engine_options.h"

#include <SDL.h>

namespace platform {

namespace {

// The install's assets: share/playroom beside the program's bin folder, whatever the install prefix
// (a package, /usr/local, a home folder, a DESTDIR staging folder). Empty when not installed.
std::filesystem::path InstalledAssetsDir() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    const std::filesystem::path dir =
        (std::filesystem::path(base) / PLAYROOM_ASSETS_FROM_BIN).lexically_normal();
    SDL_free(base);
    std::error_code error;
    return std::filesystem::is_directory(dir, error) ? dir : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultAssetsDir() {
    if (auto installed = InstalledAssetsDir(); !installed.empty()) return installed;
    std::error_code error;
    if (std::filesystem::is_directory(PLAYROOM_BUILD_ASSETS_DIR, error)) return PLAYROOM_BUILD_ASSETS_DIR;
    return PLAYROOM_INSTALLED_ASSETS_DIR;
}

}  // namespace platform

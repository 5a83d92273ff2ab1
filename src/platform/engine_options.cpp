#include "engine_options.h"

namespace platform {

std::filesystem::path DefaultAssetsDir() {
#ifdef PLAYROOM_BUILD_ASSETS_DIR
    if (std::filesystem::exists(PLAYROOM_BUILD_ASSETS_DIR)) return PLAYROOM_BUILD_ASSETS_DIR;
#endif
    return "/usr/local/share/playroom/assets";
}

}  // namespace platform

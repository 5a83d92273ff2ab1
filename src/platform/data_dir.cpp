#include "data_dir.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

namespace platform {

namespace {

// The same rule by hand, for when SDL cannot make its folder (read-only home, say): the store then logs
// its failed writes against the folder a user would look in.
std::filesystem::path XdgDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "playroom";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local/share/playroom";
    return "playroom-data";
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    char* prefPath = SDL_GetPrefPath("", "playroom");
    if (prefPath == nullptr) return XdgDataDir();
    std::string folder(prefPath);
    SDL_free(prefPath);
    // SDL ends the path with a separator; without it the path names the folder itself.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

}  // namespace platform

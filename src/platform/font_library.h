// FontLibrary: fonts found through fontconfig by family name, opened with SDL_ttf at a pixel size.
#pragma once

#include "log.h"

namespace platform {

class FontLibrary {
public:
    explicit FontLibrary(Log& log) : log_(log) {}

private:
    Log& log_;
};

}  // namespace platform

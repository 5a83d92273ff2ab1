// Fuzz target: the reader of the bake's sprite index files. Any bytes as an index.json must give a list
// (empty, logged, for a bad index) without a crash, and every sprite it keeps must be whole.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/resources.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kPath = "Sprites/fuzz";

const std::filesystem::path& Assets() {
    static const ScratchFolder assets("playroom-fuzz-index");
    static const bool made = std::filesystem::create_directories(assets.Path() / "sprites" / kPath);
    (void)made;
    return assets.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Assets() / "sprites" / kPath / "index.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Log log;
    log.SetPrintLevel(platform::LogLevel::Off);
    platform::Resources resources(Assets(), log);
    const auto& sprites = resources.LoadAll(kPath);
    if (!sprites.empty() && !log.Lines().empty()) std::abort();  // a list is kept only from a clean index
    for (const platform::Sprite* sprite : sprites) {
        if (sprite->name.empty() || sprite->width < 0 || sprite->height < 0 || !(sprite->pixelsPerUnit > 0))
            std::abort();
        if (resources.Load(kPath, sprite->name) != sprite) std::abort();
    }
    return 0;
}

// Fuzz target: the store's file reader. Any bytes as store.txt must load without a crash, and what loads
// must survive a write and a second read unchanged (the file the store writes reads back as it was).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/log.h"
#include "platform/persistent_store.h"
#include "scratch_folder.h"

namespace {

const std::filesystem::path& Folder() {
    static const ScratchFolder folder("playroom-fuzz-store");
    return folder.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / platform::PersistentStore::kFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Log log;
    log.SetPrintLevel(platform::LogLevel::Off);
    std::map<std::string, int, std::less<>> first;
    {
        platform::PersistentStore store(file, log);
        first = store.Entries();
        // Rewrites the file from memory: a key the input does not hold, set and removed again.
        std::string probe = "fuzz.probe";
        while (first.contains(probe)) probe += "x";
        if (!store.SetInt(probe, 1) || !store.DeleteKey(probe)) std::abort();
    }
    platform::PersistentStore again(file, log);
    if (again.Entries() != first) std::abort();
    return 0;
}

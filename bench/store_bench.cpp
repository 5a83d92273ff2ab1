// One atomic store write: the whole file rewritten, flushed to disk and renamed, as every SetInt does.
// The figure depends on the disk under $TMPDIR (fsync on a real disk, next to nothing on tmpfs).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/persistent_store.h"

namespace {

void StoreSetInt(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "playroom-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    platform::Log log;
    platform::PersistentStore store(folder / platform::PersistentStore::kFileName, log);
    // Every key the game keeps, so each write is the size of a real store file.
    for (const char* key :
         {"letter.1.progress", "number.1.progress", "shape.1.progress", "letter.1.guide.shown",
          "number.1.guide.shown", "dhape.1.guide.shown", "puzzle.1.progress", "puzzle.1.guide.shown"}) {
        store.SetInt(key, 1);
    }
    int value = 0;
    for (auto _ : state) {
        if (!store.SetInt("letter.1.progress", ++value)) state.SkipWithError("store write failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

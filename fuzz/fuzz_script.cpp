// Fuzz target: the scenario script reader. Any bytes as a script must be read whole — every line either
// ready to run or reported with its line number — without a crash. Nothing runs: reading is the part that
// sees the bytes; running is what the tests and the soak cover.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>

#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/script_runner.h"

namespace {

struct Reader {
    Reader() {
        auto headless = std::make_unique<platform::HeadlessBackend>(1.0 / 60, platform::Vec2{1920, 1080});
        backend = headless.get();
        platform::EngineOptions options;
        options.printLevel = platform::LogLevel::Off;
        engine = std::make_unique<platform::Engine>(options, std::move(headless));
        runner = std::make_unique<platform::ScriptRunner>(*engine, *backend, out, err);
    }
    std::ostringstream out, err;
    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::ScriptRunner> runner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Reader reader;
    reader.err.str({});
    reader.runner->Check(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.play");
    return 0;
}

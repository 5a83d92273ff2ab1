/*
 * Hands over queued events and turns screenshot requests down with a message.
 */
#include "headless_backend.h"

#include <utility>

namespace platform {

std::vector<InputEvent> HeadlessBackend::PollEvents() {
    // The exchange empties the queue, so each queued event is delivered once.
    return std::exchange(queued_, {});
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    error = "no screenshot of " + file.string() +
            ": the headless backend draws nothing (open a window, or "
            "the SDL backend with the offscreen video driver)";
    return false;
}

}  // namespace platform

#include "headless_backend.h"

#include <utility>

namespace platform {

std::vector<InputEvent> HeadlessBackend::PollEvents() { return std::exchange(queued_, {}); }

}  // namespace platform

#include "app_mode.h"

#include <algorithm>

namespace app {

namespace {

// Filled by static registrations before main runs; a function-local static is ready for the first.
std::vector<AppMode>& Registry() {
    static std::vector<AppMode> modes;
    return modes;
}

}  // namespace

const std::vector<AppMode>& Modes() {
    return Registry();
}

ModeRegistration::ModeRegistration(AppMode mode) {
    auto& modes = Registry();
    const auto at = std::ranges::upper_bound(modes, mode.name, {}, &AppMode::name);
    modes.insert(at, std::move(mode));
}

}  // namespace app

// The sandbox: one scene with every kind of thing the platform draws, for looking at the platform (a
// screenshot of it is the platform's visual check) and for scripts to drive. The game never opens it.
#pragma once

#include <string_view>

namespace platform {
class Engine;
}

namespace content {

// Its place in the scene list, far from the game's scenes.
inline constexpr int kSandboxScene = 100;
inline constexpr std::string_view kSandboxName = "sandbox";

// Registers the sandbox under kSandboxScene and kSandboxName.
void RegisterSandbox(platform::Engine& engine);

}  // namespace content

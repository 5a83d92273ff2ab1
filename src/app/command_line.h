// The command line every mode shares: its options, and what they make of the engine's options.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine_options.h"

namespace app {

// The device model --tablet answers the tablet test with, unless --device-model names one.
inline constexpr std::string_view kTabletModel = "iPad8,1";

struct AppOptions {
    bool headless = false;
    double frameSeconds = 1.0 / 60;  // --dt: every headless frame's length
    int frames = 0;                  // --frames: stop after this many; 0 runs until quit
    std::filesystem::path screenshot;
    bool fullscreen = false;
    std::optional<std::pair<int, int>> windowSize;  // --window WxH; none: 16:9, or 4:3 with --tablet
    bool software = false;
    bool tablet = false;                // a tablet model and a 4:3 screen
    std::optional<std::uint64_t> seed;  // --seed; without it every launch lays its games out anew
    std::string logLevel = "warning";
    std::string deviceModel;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;  // empty: platform::DefaultAssetsDir()
    std::string scene;                // --scene: a scene name or index; empty: scene 0
    std::string start;                // --start: a mini-game's menu title or catalogue name
    bool kiosk = false;               // child-proof: fullscreen, no quitting but through the exit gate
    bool mute = false;                // start with the sound off
};

// Checks of numbers on the command line, with the rules and reasons scripts use (platform/number_rules.h):
// a finite decimal, a whole number, each from `min` to `max`; a random seed.
CLI::Validator DecimalIn(double min, double max);
CLI::Validator WholeIn(long long min, long long max);
CLI::Validator SeedNumber();

// Adds the shared options to `cli`; parsing writes them into `options`.
void AddOptions(CLI::App& cli, AppOptions& options);
// The engine options the command line asks for.
platform::EngineOptions ToEngineOptions(const AppOptions& options);

}  // namespace app

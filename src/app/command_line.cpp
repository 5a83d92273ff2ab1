/*
 * Defines the command line and turns the parsed result into engine options. AddOptions binds each
 * option to a field of AppOptions, with validators that wrap the platform's number readers, so a
 * bad value is refused during parsing with the reader's own reason. ToEngineOptions runs after
 * parsing and fills in defaults that depend on the machine or on other options.
 */
#include "command_line.h"

#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <utility>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/number_rules.h"

namespace app {

namespace {

// CLI11 takes an empty string from a validator as acceptance and any other text as the error
// message. The reader's reason follows the same convention and can be passed straight on. CLI11
// also lets a validator rewrite the text, but these only read it.
CLI::Validator FromReason(std::function<std::string(const std::string&)> reason, std::string description) {
    return CLI::Validator([reason = std::move(reason)](std::string& text) { return reason(text); },
                          std::move(description));
}

// Builds the range shown in the help: 1 and 100 give "in [1 - 100]".
template <class T>
std::string Range(T min, T max) {
    std::ostringstream text;
    text << "in [" << min << " - " << max << "]";
    return text.str();
}

}  // namespace

CLI::Validator DecimalIn(double min, double max) {
    return FromReason(
        [min, max](const std::string& text) { return platform::ReadDecimal(text, min, max).reason; },
        Range(min, max));
}

CLI::Validator WholeIn(long long min, long long max) {
    return FromReason(
        [min, max](const std::string& text) { return platform::ReadWhole(text, min, max).reason; },
        Range(min, max));
}

CLI::Validator SeedNumber() {
    return FromReason([](const std::string& text) { return platform::ReadSeed(text).reason; }, "");
}

// CLI11 keeps references to the fields and writes them while parsing, so options must outlive the
// parse.
void AddOptions(CLI::App& cli, AppOptions& options) {
    cli.footer(
        "Exit codes: 0 done, 1 failed (a script's expectation, missing assets), 2 bad command line, "
        "3 script error.");
    cli.add_flag("--headless", options.headless, "Run with no window and no audio device");
    cli.add_option("--dt", options.frameSeconds, "Seconds every headless frame lasts (default 1/60)")
        ->type_name("SECONDS")
        ->check(DecimalIn(1e-4, platform::Clock::kMaxDelta));
    cli.add_option("--frames", options.frames, "Stop after N frames")
        ->type_name("N")
        ->check(WholeIn(1, platform::kMaxFrames));
    // The last frame is only known when a frame count is set, hence the need for --frames.
    // get_option throws for an unknown name, so --frames has to be added before this.
    cli.add_option("--screenshot", options.screenshot, "Save the last frame to a PNG file")
        ->type_name("FILE")
        ->needs(cli.get_option("--frames"));
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option_function<std::string>(
           "--window",
           [&options](const std::string& size) {
               int width = 0, height = 0;
               char by = 0, rest = 0;
               // Exactly three conversions must succeed. "800x600" gives 800, 'x' and 600; "800"
               // stops after one, and "800x600p" fills rest as a fourth and is refused. The
               // separator is checked separately, because %c accepts any character.
               if (std::sscanf(size.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 ||
                   (by != 'x' && by != 'X') || width < 1 || height < 1) {
                   throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 800x600: " + size);
               }
               // Reached only after all checks pass, so a refused size leaves windowSize
               // untouched.
               options.windowSize = std::pair{width, height};
           },
           "Open the window at this size in pixels (e.g. 800x600)")
        ->type_name("WxH");
    cli.add_flag("--software", options.software, "Draw with SDL's software renderer, never the GPU");
    cli.add_flag("--tablet", options.tablet, "Pretend to be a tablet: its device model and a 4:3 screen");
    cli.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N")->check(SeedNumber());
    cli.add_option("--log", options.logLevel, "Print log lines from LEVEL up (default warning)")
        ->type_name("LEVEL")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    cli.add_option("--device-model", options.deviceModel, "The device model the game sees")
        ->type_name("NAME");
    cli.add_option("--data-dir", options.dataDir, "Folder of the saved progress")->type_name("DIR");
    cli.add_option("--assets", options.assetsDir, "Folder of the baked assets")->type_name("DIR");
    cli.add_option("--scene", options.scene, "Open this scene instead of scene 0")->type_name("NAME|INDEX");
    // Both --start and --scene choose what opens first, so giving both is an error. As above,
    // --scene must already be added.
    cli.add_option("--start", options.start,
                   "Open this mini-game directly, by its menu title (\"Balloon Pop\") or catalogue name "
                   "(COLOR_2); Next goes on from there")
        ->type_name("GAME")
        ->excludes(cli.get_option("--scene"));
    cli.add_flag("--kiosk", options.kiosk,
                 "Child-proof: fullscreen; only holding the menu's exit control for 3 seconds quits");
    cli.add_flag("--mute", options.mute, "Start with the sound off");
    // Setting the footer replaces it, so the earlier text is read back and extended to keep the
    // exit codes.
    cli.footer(cli.get_footer() + "\nF11 toggles fullscreen while the game runs, in every mode.");
}

// Copies only what the engine itself takes. Frame count, window size, screenshot and the like stay
// in AppOptions, where callers must read them.
platform::EngineOptions ToEngineOptions(const AppOptions& options) {
    platform::EngineOptions engine;
    engine.assetsDir = options.assetsDir.empty() ? platform::DefaultAssetsDir() : options.assetsDir;
    engine.dataDir = options.dataDir;
    // A given seed makes the random numbers repeatable, and 0 counts as given. Without one, each
    // call draws a new seed.
    engine.seed = options.seed ? *options.seed : std::random_device{}();
    // An explicit --device-model wins over --tablet; with neither, the model stays empty.
    engine.deviceModel =
        options.deviceModel.empty() && options.tablet ? std::string(kTabletModel) : options.deviceModel;
    // A level name that cannot be parsed falls back to warnings, which also covers options that
    // were not filled by the parser.
    engine.printLevel = platform::ParseLogLevel(options.logLevel).value_or(platform::LogLevel::Warning);
    engine.kiosk = options.kiosk;
    return engine;
}

}  // namespace app

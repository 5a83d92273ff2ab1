// playroom: parses the command line and hands over to the mode it asks for (play by default).
#include <CLI/CLI.hpp>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app_mode.h"
#include "command_line.h"
#include "content/start_game.h"
#include "engine_setup.h"
#include "play_mode.h"

namespace {

// A bad command line: the reason, then the usage, on stderr.
constexpr int kUsageError = 2;

int Usage(const CLI::App& cli, const std::string& reason) {
    std::cerr << "playroom: " << reason << "\n\n" << cli.help();
    return kUsageError;
}

// Pictures are decoded on several threads: by default glibc gives each its own arena, whose freed pages
// stay with the process, so each scene left more of the heap behind and a second lap of the games cost
// more than the first. One arena serves every thread (the SDL window trims the heap at a scene change):
// with two, a windowed lap of the games held 5 MB more, and the threads' pictures are large blocks that
// barely contend for it.
void KeepTheHeapLean() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    KeepTheHeapLean();
    app::AppOptions options;
    CLI::App cli("Playroom: a learning game for young children.", "playroom");
    app::AddOptions(cli, options);
    for (const app::AppMode& mode : app::Modes()) mode.addOptions(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        return Usage(cli, error.what());
    }

    const app::AppMode* chosen = nullptr;
    for (const app::AppMode& mode : app::Modes()) {
        if (!mode.chosen()) continue;
        if (chosen) return Usage(cli, chosen->name + " and " + mode.name + " do not go together");
        chosen = &mode;
    }
    if (options.headless && !options.screenshot.empty()) {
        std::cerr << "playroom: screenshots need a window; run without --headless\n";
        return kUsageError;
    }
    // The monkey and scripts choose their own first scene; the robot may be told where to begin.
    if (chosen && !chosen->takesStart && !options.start.empty())
        return Usage(cli, "--start and " + chosen->name + " do not go together");
    if (!options.start.empty() && !content::CheckStartGame(options.start, std::cerr)) return kUsageError;
    if (!app::CheckAssets(options, std::cerr)) return 1;
    return chosen ? chosen->run(options) : app::RunPlay(options);
}

// bake: makes every sprite and sound clip of Playroom into an assets folder.
//   bake --out DIR [--checks DIR2]         sprites into DIR/sprites, clips into DIR/audio, then DIR/.baked;
//                                          the pictures only the bake's tests read into DIR2/sprites
//   bake --contact-sheet FILE.png [--out DIR [--checks DIR2]]   the same (or sprites only, into a
//                                          temporary folder), then pages FILE.png, FILE-2.png, ... showing
//                                          every sprite baked
//   bake --catalogue                       prints the catalogue as a Markdown table (for docs/assets.md)
//   bake --icons DIR                       the desktop icon into DIR/hicolor (PNG sizes and scalable SVG)
// Exit codes: 0 done, 1 the bake failed (one line on stderr says why), 2 bad usage.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "audio/bake_audio.h"
#include "bake.h"
#include "icon.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "bake: " << message << '\n';
    return 1;
}

// SDL, SDL_ttf and SDL_image for the lifetime of the bake; no video or audio subsystem is needed.
struct Libraries {
    bool ok = false;
    Libraries() { ok = SDL_Init(0) == 0 && TTF_Init() == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0; }
    ~Libraries() {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
};

void PrintTable(const std::vector<bake::Entry>& entries, bake::Reader reader) {
    std::map<std::string, std::vector<const bake::Entry*>> byPath;
    for (const bake::Entry& e : entries)
        if (e.reader == reader) byPath[e.path].push_back(&e);
    std::cout << "| resource path | count | names: what each shows |\n|---|---|---|\n";
    for (const auto& [path, list] : byPath) {
        std::cout << "| `" << path << "` | " << list.size() << " | ";
        for (std::size_t i = 0; i < list.size(); ++i)
            std::cout << (i ? "; " : "") << "`" << list[i]->name << "`: " << list[i]->shows;
        std::cout << " |\n";
    }
}

void PrintCatalogue(const std::vector<bake::Entry>& entries) {
    PrintTable(entries, bake::Reader::Game);
    std::cout << "\nOnly for the bake's own tests (in `--checks DIR`, never installed, not in the game's "
                 "index):\n\n";
    PrintTable(entries, bake::Reader::BakeChecks);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bakes every sprite and sound clip of Playroom into an assets folder."};
    std::string out, checks, sheet, icons;
    bool catalogue = false;
    int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    app.add_option("--out", out, "assets folder to bake into (sprites/, audio/, .baked)");
    app.add_option("--checks", checks,
                   "folder beside the assets for the pictures only the bake's tests read (sprites/)")
        ->needs("--out");
    app.add_option("--contact-sheet", sheet,
                   "draw every sprite with its path and name into FILE.png (and FILE-2.png, ...)");
    app.add_flag("--catalogue", catalogue, "print the sprite catalogue as a Markdown table");
    app.add_option("--icons", icons, "icon folder to write the desktop icon into (hicolor/...)");
    app.add_option("--threads", threads, "worker threads (output does not depend on it)")
        ->check(CLI::Range(1, 64));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int rc = app.exit(e);
        return rc == 0 ? 0 : 2;
    }
    if (out.empty() && sheet.empty() && !catalogue && icons.empty()) {
        std::cerr
            << "bake: nothing to do: give --out DIR, --contact-sheet FILE.png, --catalogue or --icons DIR\n";
        return 2;
    }
    namespace fs = std::filesystem;
    // Compared with a trailing separator on both, so "DIR" and "DIR/" are one folder.
    if (!checks.empty() &&
        fs::weakly_canonical(fs::path(checks) / "") == fs::weakly_canonical(fs::path(out) / "")) {
        std::cerr << "bake: --checks must be another folder than --out (it is never installed)\n";
        return 2;
    }
    const std::vector<bake::Entry> entries = bake::Catalogue();
    if (catalogue) {
        PrintCatalogue(entries);
        if (out.empty() && sheet.empty() && icons.empty()) return 0;
    }

    Libraries libraries;
    if (!libraries.ok) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    std::string error;
    if (!icons.empty()) {
        if (!bake::BakeIcons(icons, error)) return Fail("icons: " + error);
        if (out.empty() && sheet.empty()) return 0;
    }
    bake::Fonts fonts;
    if (!fonts.Open(error)) return Fail(error);
    bake::Context ctx{fonts};

    const bool temporary = out.empty();
    const fs::path dir = temporary
                             ? fs::temp_directory_path() / ("playroom-bake-" + std::to_string(::getpid()))
                             : fs::path(out);
    const fs::path checksDir = temporary ? dir / "checks" : fs::path(checks);
    const bake::SpriteFolders folders{dir / "sprites",
                                      checksDir.empty() ? fs::path() : checksDir / "sprites"};
    std::error_code ec;
    fs::remove(dir / ".baked", ec);
    fs::remove_all(folders.game, ec);
    if (!folders.checks.empty()) fs::remove_all(folders.checks, ec);
    if (!bake::BakeSprites(entries, ctx, folders, threads, error)) {
        if (temporary) fs::remove_all(dir, ec);
        return Fail(error);
    }
    if (!temporary) {
        fs::remove_all(dir / "audio", ec);
        fs::create_directories(dir / "audio", ec);
        if (ec) return Fail("cannot create " + (dir / "audio").string() + ": " + ec.message());
        if (!bake::BakeAudio(dir / "audio", error)) return Fail("audio: " + error);
        std::ofstream stamp(dir / ".baked", std::ios::binary | std::ios::trunc);
        stamp << "Playroom assets\n";
        if (!stamp) return Fail("cannot write " + (dir / ".baked").string());
    }
    if (!sheet.empty()) {
        std::vector<fs::path> pages;
        const bool ok = bake::DrawContactSheet(entries, ctx, folders, sheet, pages, error);
        if (temporary) fs::remove_all(dir, ec);
        if (!ok) return Fail(error);
        for (const fs::path& p : pages) std::cout << p.string() << '\n';
    }
    return 0;
}

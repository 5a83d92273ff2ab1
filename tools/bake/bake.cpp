// The sprite bake: workers take catalogue entries in turn, each makes its picture and writes its own
// PNG; the index files are written afterwards in catalogue order, so nothing depends on timing.
#include "bake.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace bake {

namespace {

// What the index needs to know of a sprite, kept so that the picture itself can be dropped once
// its PNG is saved.
struct Written {
    int width = 0, height = 0, ppu = 0;
    double pivotX = 0.5, pivotY = 0.5;
};

// Stops at the first rule broken and names the entry in `error`.
bool Check(const Entry& e, const Sprite& s, std::string& error) {
    const std::string what = e.path + "/" + e.name;
    if (s.image.Empty()) {
        error = what + " came out empty";
        return false;
    }
    if (OpaqueBounds(s.image).width == 0) {
        error = what + " came out blank (a glyph missing from its font?)";
        return false;
    }
    if (s.image.Width() > 4096 || s.image.Height() > 4096) {
        error = what + " is larger than 4096 pixels";
        return false;
    }
    // Stated as a negated range so that a pivot that is not a number fails as well.
    if (!(s.pivotX >= 0 && s.pivotX <= 1 && s.pivotY >= 0 && s.pivotY <= 1)) {
        error = what + " has its pivot outside the picture";
        return false;
    }
    for (const Rgba& p : s.image.Pixels()) {
        if (!std::isfinite(p.r) || !std::isfinite(p.g) || !std::isfinite(p.b) || !std::isfinite(p.a)) {
            error = what + " has pixels that are not numbers";
            return false;
        }
    }
    return true;
}

}  // namespace

// On failure the PNGs already saved stay on disk. A failed sprite stops the bake before any index
// is written.
bool BakeSprites(const std::vector<Entry>& entries, Context& ctx, const SpriteFolders& folders, int threads,
                 std::string& error) {
    // An entry whose reader has no folder is left out altogether. The pointers refer into
    // `entries`, which must not change during the bake.
    std::vector<const Entry*> baked;
    for (const Entry& e : entries)
        if (!folders.For(e).empty()) baked.push_back(&e);
    std::error_code ec;
    // Folders are made before the workers start, so they can save without creating any.
    for (const Entry* e : baked) {
        std::filesystem::create_directories(folders.For(*e) / e->path, ec);
        if (ec) {
            error = "cannot create " + (folders.For(*e) / e->path).string() + ": " + ec.message();
            return false;
        }
    }
    // One slot for each entry: workers fill different slots, so this needs no lock, and the joins
    // below make the results visible here.
    std::vector<Written> written(baked.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::string firstError;
    std::size_t firstErrorIndex = baked.size();
    auto work = [&] {
        while (!failed.load()) {
            // Hands each index to exactly one worker, in rising order. A worker that has taken an
            // index always finishes it, even when another fails meanwhile.
            const std::size_t i = next.fetch_add(1);
            if (i >= baked.size()) return;
            const Entry& e = *baked[i];
            const Sprite s = e.make(ctx);
            std::string err;
            if (Check(e, s, err) &&
                SavePng(s.image, folders.For(e) / e.path / (e.name + ".png"), err,
                        e.reader == Reader::Game ? PngEffort::Smallest : PngEffort::Fast)) {
                written[i] = {s.image.Width(), s.image.Height(), s.ppu, s.pivotX, s.pivotY};
                continue;
            }
            std::lock_guard lock(errorMutex);
            // The lowest index wins, not the first to arrive: if entries 7 and 4 both fail, 4 is
            // reported. Any lower index was handed out earlier and is still finished, so the same
            // failures give the same message whatever the timing.
            if (i < firstErrorIndex) firstErrorIndex = i, firstError = err;
            failed = true;
        }
    };
    std::vector<std::thread> pool;
    // A count of zero or less still gives one worker. They all share `ctx`.
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    if (failed) {
        error = firstError;
        return false;
    }

    // By folder; entries already in natural order. Each reader's folder has its own index, so the game's
    // never lists a picture it is not meant to load.
    std::map<std::filesystem::path, nlohmann::ordered_json> indexes;
    // Walks the entries in catalogue order, not in the order they were finished, so the lists come
    // out the same each time.
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const Entry& e = *baked[i];
        const Written& w = written[i];
        nlohmann::ordered_json item;
        item["name"] = e.name;
        item["file"] = e.name + ".png";
        item["width"] = w.width;
        item["height"] = w.height;
        item["ppu"] = w.ppu;
        item["pivot"] = {w.pivotX, w.pivotY};
        // The first sprite of a folder creates its index and list; later ones are appended.
        indexes[folders.For(e) / e.path]["sprites"].push_back(item);
    }
    for (const auto& [folder, index] : indexes) {
        const std::filesystem::path file = folder / "index.json";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << index.dump(1) << '\n';
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace bake

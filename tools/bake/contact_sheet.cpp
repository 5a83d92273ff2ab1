// The contact sheet: every baked sprite on a checked backdrop (so white borders and translucency
// show), its name and pixel size under it, its pivot as a small red cross, grouped under a band
// naming the resource path. Pages are cut so each stays a comfortable size to look at.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bake.h"

namespace bake {

namespace {

// Works in two passes over the entries. The first gives each path header and sprite cell a page
// and a position and records how high each page is; the second draws and saves the pages one after
// another. The pictures and pivots are read back from the baked PNG files and index.json, so the
// sprites must be baked first. Entries must arrive grouped by path, because a new header starts
// whenever the path changes.
constexpr int kColumns = 8, kCellW = 240, kCellH = 276, kThumbW = 224, kThumbH = 204, kMargin = 20;
// A page is 8 * 240 + 2 * 20 = 1960 pixels wide. kMaxPageH limits the rows and the bottom margin
// comes on top, so a page can reach 2620 pixels.
constexpr int kHeaderH = 50, kPageW = kColumns * kCellW + 2 * kMargin, kMaxPageH = 2600;

Image Label(Context& ctx, const std::string& text, int px, Color color, int maxWidth) {
    Image mask = ctx.fonts.TextLine(text, px);
    // Text that is too wide is shrunk, not cut off.
    if (mask.Width() > maxWidth) mask = ResizeToFit(mask, maxWidth, mask.Height());
    return Silhouette(mask, color);
}

// Replaces pixels without blending. The rectangle is clipped to the image, so callers may pass one
// that reaches over an edge.
void Fill(Image& img, int x, int y, int w, int h, Color c) {
    const Rgba p = c.Premultiplied();
    for (int j = std::max(0, y); j < std::min(img.Height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.Width(), x + w); ++i) img.At(i, j) = p;
}

}  // namespace

bool DrawContactSheet(const std::vector<Entry>& entries, Context& ctx, const SpriteFolders& folders,
                      const std::filesystem::path& file, std::vector<std::filesystem::path>& written,
                      std::string& error) {
    // Lay out first: the position of every header and cell, page by page.
    struct Item {
        int page, x, y;
        const Entry* entry;  // null for a header
        std::string header;
    };
    std::vector<Item> items;
    std::vector<int> pageHeights;
    int page = 0, y = kMargin, column = 0;
    std::string current;
    // Takes the page's height from y, so y must already be past the last row.
    auto newPage = [&] {
        pageHeights.push_back(y + kMargin);
        ++page;
        y = kMargin;
    };
    for (const Entry& e : entries) {
        // Skipped before the path is compared, so a path with nothing baked gets no band.
        if (folders.For(e).empty()) continue;
        if (e.path != current) {
            if (column > 0) y += kCellH;
            column = 0;
            // Asks for room for the band and one row, so a band is not left alone at the foot of a
            // page.
            if (y + kHeaderH + kCellH > kMaxPageH) newPage();
            items.push_back({page, kMargin, y, nullptr, e.path});
            y += kHeaderH;
            current = e.path;
        } else if (column == kColumns) {
            // A full row is closed only when another sprite of the path follows, so a group of
            // exactly eight leaves no empty row.
            y += kCellH;
            column = 0;
            if (y + kCellH > kMaxPageH) {
                newPage();
                items.push_back({page, kMargin, y, nullptr, e.path + "  (continued)"});
                y += kHeaderH;
            }
        }
        items.push_back({page, kMargin + column * kCellW, y, &e, {}});
        ++column;
    }
    if (column > 0) y += kCellH;
    // With nothing baked, this still yields one blank page, 40 pixels high.
    pageHeights.push_back(y + kMargin);

    for (int p = 0; p < static_cast<int>(pageHeights.size()); ++p) {
        Image sheet(kPageW, pageHeights[static_cast<std::size_t>(p)]);
        Fill(sheet, 0, 0, sheet.Width(), sheet.Height(), Color{250, 250, 252, 255});
        for (const Item& item : items) {
            if (item.page != p) continue;
            if (item.entry == nullptr) {
                Fill(sheet, item.x, item.y + 6, kColumns * kCellW, kHeaderH - 12, kSlate);
                const Image text = Label(ctx, item.header, 26, kWhite, kColumns * kCellW - 24);
                DrawOver(sheet, text, item.x + 12, item.y + 6 + (kHeaderH - 12 - text.Height()) / 2);
                continue;
            }
            const Entry& e = *item.entry;
            const std::filesystem::path folder = folders.For(e) / e.path;
            for (int j = 0; j < kThumbH; j += 12)
                for (int i = 0; i < kThumbW; i += 12)
                    Fill(sheet, item.x + 8 + i, item.y + 6 + j, std::min(12, kThumbW - i),
                         std::min(12, kThumbH - j),
                         ((i + j) / 12) % 2 ? Color{200, 210, 228, 255} : Color{214, 222, 236, 255});
            const Image full = LoadImage(folder / (e.name + ".png"));
            // Ends the whole run, but pages saved before this one stay on disk and in written.
            if (full.Empty()) {
                error = "cannot read back " + (folder / (e.name + ".png")).string();
                return false;
            }
            // Sprites are only ever shrunk; small ones show at their true size.
            const Image thumb = full.Width() > kThumbW || full.Height() > kThumbH
                                    ? ResizeToFit(full, kThumbW, kThumbH)
                                    : full;
            const int tx = item.x + 8 + (kThumbW - thumb.Width()) / 2,
                      ty = item.y + 6 + (kThumbH - thumb.Height()) / 2;
            DrawOver(sheet, thumb, tx, ty);
            // Pivot from the index: a red cross.
            std::ifstream in(folder / "index.json");
            // With exceptions off, a missing or broken index gives a value that is not an object,
            // and the cross is left out.
            const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
            if (index.is_object())
                for (const auto& s : index["sprites"])
                    if (s["name"] == e.name) {
                        // The pivot is a fraction of the size, its y counted from the bottom: 0.25
                        // on a thumbnail 200 pixels high lands 150 pixels from the top.
                        const int px = tx + static_cast<int>(s["pivot"][0].get<double>() * thumb.Width());
                        const int py =
                            ty + static_cast<int>((1.0 - s["pivot"][1].get<double>()) * thumb.Height());
                        Fill(sheet, px - 6, py - 1, 13, 3, Color{230, 20, 40, 255});
                        Fill(sheet, px - 1, py - 6, 3, 13, Color{230, 20, 40, 255});
                    }
            const Image name = Label(ctx, e.name, 22, kInk, kCellW - 12);
            DrawOver(sheet, name, item.x + (kCellW - name.Width()) / 2, item.y + kThumbH + 10);
            const Image size =
                Label(ctx, std::to_string(full.Width()) + " x " + std::to_string(full.Height()), 16, kSlate,
                      kCellW - 12);
            DrawOver(sheet, size, item.x + (kCellW - size.Width()) / 2, item.y + kThumbH + 40);
        }
        std::filesystem::path out = file;
        // The first page keeps the plain file name; p = 1 gets -2.
        if (p > 0)
            out.replace_filename(file.stem().string() + "-" + std::to_string(p + 1) +
                                 file.extension().string());
        if (!SavePng(sheet, out, error, PngEffort::Fast)) return false;
        written.push_back(out);
    }
    return true;
}

}  // namespace bake

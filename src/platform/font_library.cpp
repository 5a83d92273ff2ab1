// FontLibrary: fontconfig look-ups, SDL_ttf fonts, and a shelf-packed glyph atlas per font.
#include "font_library.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_ttf.h>

namespace platform {

namespace {

constexpr int kPadding = 1;  // transparent pixels around every glyph, so filtering never bleeds
constexpr int kFirstAtlasSide = 256;
// Glyphs are white shapes in the alpha channel; empty texels are white too, so filtering at a glyph's
// edge fades its own colour out instead of darkening it.
constexpr std::uint32_t kEmptyTexel = 0x00FFFFFFu;

// A face fontconfig picks for a family: its file and the family name it gives.
struct Match {
    std::filesystem::path file;
    std::string family;
};

// The regular face fontconfig picks for `family`; with `exact`, only one of that family (else empty).
Match MatchFace(std::string_view family, bool exact) {
    if (!FcInit()) return {};
    const std::string name(family);
    const auto* wanted = reinterpret_cast<const FcChar8*>(name.c_str());
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, wanted);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return {};
    Match match;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (i == 0 || FcStrCmpIgnoreCase(value, wanted) == 0)
            match.family = reinterpret_cast<const char*>(value);
    }
    const bool ofFamily =
        FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(match.family.c_str()), wanted) == 0;
    if ((ofFamily || !exact) && FcPatternGetString(found, FC_FILE, 0, &value) == FcResultMatch) {
        match.file = reinterpret_cast<const char*>(value);
    }
    FcPatternDestroy(found);
    return match.file.empty() ? Match{} : match;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while parsing its configuration files, once per process; that is the
// library's and no fault of ours, so leak checks of every program using fonts leave it out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

// ---- Font

struct Font::Impl {
    struct Shelf {
        int y = 0, height = 0, x = kPadding;
    };

    TTF_Font* ttf = nullptr;
    std::string family;
    int pixelSize = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    int width = kFirstAtlasSide, height = kFirstAtlasSide;
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(kFirstAtlasSide * kFirstAtlasSide, kEmptyTexel);
    std::vector<Shelf> shelves;
    int shelvesBottom = kPadding;
    std::shared_ptr<const PixelImage> snapshot;

    ~Impl() {
        if (ttf) TTF_CloseFont(ttf);
    }

    // Doubles the shorter side, keeping every picture where it is.
    void Grow() {
        const int newWidth = width <= height ? width * 2 : width;
        const int newHeight = width <= height ? height : height * 2;
        std::vector<std::uint32_t> grown(static_cast<std::size_t>(newWidth) * newHeight, kEmptyTexel);
        for (int y = 0; y < height; ++y) {
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                        grown.begin() + static_cast<std::ptrdiff_t>(y) * newWidth);
        }
        pixels = std::move(grown);
        width = newWidth;
        height = newHeight;
    }

    // The top-left of a free w × h place, growing the atlas until one exists.
    std::pair<int, int> Place(int w, int h) {
        for (;;) {
            Shelf* best = nullptr;
            for (Shelf& shelf : shelves) {
                if (h + kPadding <= shelf.height && shelf.x + w + kPadding <= width &&
                    (!best || shelf.height < best->height)) {
                    best = &shelf;
                }
            }
            if (!best && w + 2 * kPadding <= width && shelvesBottom + h + kPadding <= height) {
                best = &shelves.emplace_back(Shelf{shelvesBottom, h + kPadding, kPadding});
                shelvesBottom += h + kPadding;
            }
            if (best) {
                const std::pair<int, int> at{best->x, best->y};
                best->x += w + kPadding;
                return at;
            }
            Grow();
        }
    }

    // Copies the glyph's ink box out of SDL_ttf's rendering into the atlas. SDL_ttf renders one glyph
    // into a cell whose left edge is the pen position or the ink's left, whichever is further left,
    // and whose top is the font's ascent above the base line.
    void Rasterise(char32_t codePoint, Glyph& glyph) {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, codePoint, SDL_Color{255, 255, 255, 255});
        if (!rendered) return;
        SDL_Surface* cell = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!cell) return;
        const int w = glyph.maxX - glyph.minX, h = glyph.maxY - glyph.minY;
        const auto [atX, atY] = Place(w, h);
        glyph.atlasX = atX;
        glyph.atlasY = atY;
        const int left = glyph.minX - std::min(0, glyph.minX), top = TTF_FontAscent(ttf) - glyph.maxY;
        SDL_LockSurface(cell);
        for (int y = 0; y < h; ++y) {
            const int cy = top + y;
            if (cy < 0 || cy >= cell->h) continue;
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(cell->pixels) +
                                                       static_cast<std::ptrdiff_t>(cy) * cell->pitch);
            for (int x = 0; x < w; ++x) {
                const int cx = left + x;
                if (cx < 0 || cx >= cell->w) continue;
                const std::uint32_t alpha = row[cx] >> 24;
                pixels[static_cast<std::size_t>(atY + y) * width + atX + x] = (alpha << 24) | 0x00FFFFFFu;
            }
        }
        SDL_UnlockSurface(cell);
        SDL_FreeSurface(cell);
        snapshot.reset();
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

const std::string& Font::Family() const {
    return impl_->family;
}
int Font::PixelSize() const {
    return impl_->pixelSize;
}
int Font::Ascent() const {
    return TTF_FontAscent(impl_->ttf);
}
int Font::Descent() const {
    return TTF_FontDescent(impl_->ttf);
}
int Font::LineSkip() const {
    return TTF_FontLineSkip(impl_->ttf);
}

const Glyph& Font::GetGlyph(char32_t codePoint) {
    auto [it, added] = impl_->glyphs.try_emplace(codePoint);
    if (!added) return it->second;
    Glyph& glyph = it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(impl_->ttf, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph = {advance, minX, maxX, minY, maxY, 0, 0};
        if (glyph.Visible()) impl_->Rasterise(codePoint, glyph);
    }
    return glyph;
}

int Font::Kerning(char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(impl_->ttf, left, right);
}

std::shared_ptr<const PixelImage> Font::Atlas() {
    if (!impl_->snapshot) {
        auto image = std::make_shared<PixelImage>();
        image->id = NewPixelImageId();
        image->width = impl_->width;
        image->height = impl_->height;
        image->rgba = impl_->pixels;
        impl_->snapshot = std::move(image);
    }
    return impl_->snapshot;
}

// ---- FontLibrary

FontLibrary::FontLibrary(Log& log) : log_(log) {}

FontLibrary::~FontLibrary() {
    fonts_.clear();  // every font closes before SDL_ttf shuts down
    if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::FindFile(std::string_view family) const {
    return MatchFace(family, true).file;
}

std::filesystem::path FontLibrary::Resolve(const std::string& family, std::string& opened) {
    auto known = files_.find(family);
    if (known == files_.end()) {
        Match match = MatchFace(family, true);
        if (match.file.empty()) {
            log_.Warning("font family '" + family + "' is not installed; using " +
                         std::string(kFallbackFamily));
            match = MatchFace(kFallbackFamily, false);
        }
        known = files_.emplace(family, std::make_pair(match.file, match.family)).first;
    }
    opened = known->second.second;
    return known->second.first;
}

Font* FontLibrary::Get(std::string_view family, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    const std::pair<std::string, int> key{std::string(family), pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (failed_.contains(key.first)) return nullptr;

    auto fail = [&](const std::string& why) -> Font* {
        log_.Error("no font for family '" + key.first + "': " + why);
        failed_.insert(key.first);
        return nullptr;
    };
    if (!ttfReady_) {
        if (TTF_Init() != 0) return fail(std::string("SDL_ttf did not start: ") + TTF_GetError());
        ttfReady_ = true;
    }
    auto impl = std::make_unique<Font::Impl>();
    const std::filesystem::path file = Resolve(key.first, impl->family);
    if (file.empty()) return fail("fontconfig found no font file");
    impl->ttf = TTF_OpenFont(file.c_str(), pixelSize);
    if (!impl->ttf) return fail(file.string() + ": " + TTF_GetError());
    impl->pixelSize = pixelSize;
    auto& font = fonts_[key];
    font.reset(new Font(std::move(impl)));
    return font.get();
}

}  // namespace platform

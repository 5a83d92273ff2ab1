// FontLibrary: fonts found through fontconfig by family name and opened with SDL_ttf at a pixel size,
// each with its glyphs' metrics and an atlas of their pictures. Needs no display (no video subsystem).
//
// A family that is not installed falls back to DejaVu Sans, with one warning per family. Glyph
// pictures enter their font's atlas on first use and never move, so atlas coordinates stay valid; the
// atlas image a caller gets is a snapshot whose id is new whenever glyphs were added since the last one
// (the backend caches textures by id).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "draw_list.h"
#include "log.h"

namespace platform {

// One glyph of one font at one pixel size, in pixels: x to the right of the pen, y up from the base line.
struct Glyph {
    int advance = 0;         // from this glyph's pen position to the next one's
    int minX = 0, maxX = 0;  // the box around its ink
    int minY = 0, maxY = 0;
    int atlasX = 0, atlasY = 0;  // the box's top-left in the atlas; the picture has the box's size

    // False for glyphs without ink (a space).
    bool Visible() const { return maxX > minX && maxY > minY; }
};

// One family at one pixel size.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The family that was opened (the fallback's, if the asked-for one is missing).
    const std::string& Family() const;
    int PixelSize() const;
    // Pixels above the base line, below it (negative), and from one base line to the next.
    int Ascent() const;
    int Descent() const;
    int LineSkip() const;

    // The glyph of a code point; its picture enters the atlas on first use. A code point the font lacks
    // gets the font's missing-glyph box.
    const Glyph& GetGlyph(char32_t codePoint);
    // Extra advance between two neighbouring code points (pixels; usually 0 or negative).
    int Kerning(char32_t left, char32_t right) const;
    // The atlas holding every glyph asked for so far (white, with the ink in alpha).
    std::shared_ptr<const PixelImage> Atlas();

private:
    friend class FontLibrary;
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

class FontLibrary {
public:
    static constexpr std::string_view kGameFamily = "Andika";
    static constexpr std::string_view kFallbackFamily = "DejaVu Sans";

    explicit FontLibrary(Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font of `family` at `pixelSize` (at least 1), opened once and kept. Null only if no font at
    // all can be opened (logged once per family).
    Font* Get(std::string_view family, int pixelSize);
    // The regular face's file fontconfig has for `family`, or empty if that family is not installed.
    std::filesystem::path FindFile(std::string_view family) const;

private:
    // The file to open for `family`, after the fallback rule; empty if none.
    std::filesystem::path Resolve(const std::string& family, std::string& opened);

    Log& log_;
    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::pair<std::filesystem::path, std::string>>
        files_;                     // family: file, opened family
    std::set<std::string> failed_;  // families logged as unopenable
};

}  // namespace platform

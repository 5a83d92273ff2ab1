// Font look-up with fontconfig and glyph rendering with SDL_ttf. SDL_ttf shares one FreeType library
// between fonts, so every render holds the one mutex; the pictures are cached.
#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <SDL.h>
#include <SDL_ttf.h>

namespace bake {

namespace {

// The file of the font whose family is exactly `family` in the given style, or "" if none is installed.
std::string FindFont(const char* family, const char* style) {
    // The pattern asks for family and style; the answer comes from the best match, whose strings
    // stay owned by `match`.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    // Both substitutions must run before FcFontMatch: first the configured rules, then defaults
    // for what is still unset. Without them the match is not reliable.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match != nullptr) {
        FcChar8* foundFamily = nullptr;
        FcChar8* foundFile = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &foundFile) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(foundFamily)) == family) {
            // Copied into `file` because `foundFile` points into `match`, which is destroyed next.
            file = reinterpret_cast<const char*>(foundFile);
        }
        FcPatternDestroy(match);
    }
    return file;
}

// FromSdlSurface frees the surface and turns a null one into an empty image, so a failed render
// passes through here as an empty picture. Without `cropRows` the full surface height stays, which
// keeps the baseline where SDL_ttf put it.
Image FromSurface(SDL_Surface* surface, bool cropRows = true) {
    Image out = FromSdlSurface(surface);
    if (out.Empty()) return {};
    const Box ink = OpaqueBounds(out);
    if (ink.width == 0) return {};
    if (!cropRows) return Crop(out, ink.x, 0, ink.width, out.Height());
    return Crop(out, ink.x, ink.y, ink.width, ink.height);
}

}  // namespace

// Fonts have to be closed while SDL_ttf is still running, so this object must go before TTF_Quit.
Fonts::~Fonts() {
    for (auto& [size, font] : andika_) TTF_CloseFont(font);
    if (emoji_ != nullptr) TTF_CloseFont(emoji_);
}

// SDL_ttf must be initialised before this call. Only the emoji font is opened here; for Andika
// just the path is kept, and Render opens each size when it is first asked for.
bool Fonts::Open(std::string& error) {
    if (!FcInit()) {
        error = "fontconfig cannot start: install the Debian package fontconfig";
        return false;
    }
    andikaFile_ = FindFont("Andika", "Bold");
    if (andikaFile_.empty()) {
        error = "font Andika not found: install the Debian package fonts-sil-andika";
        return false;
    }
    emojiFile_ = FindFont("Noto Color Emoji", "Regular");
    if (emojiFile_.empty()) {
        error = "font Noto Color Emoji not found: install the Debian package fonts-noto-color-emoji";
        return false;
    }
    // A CBDT bitmap font opens only at its one fixed size.
    emoji_ = TTF_OpenFont(emojiFile_.c_str(), 109);
    if (emoji_ == nullptr) {
        error = "cannot open " + emojiFile_ + ": " + TTF_GetError();
        return false;
    }
    return true;
}

Image Fonts::Text(std::string_view utf8, int pixelSize) {
    return Render(utf8, pixelSize, true);
}

Image Fonts::TextLine(std::string_view utf8, int pixelSize) {
    return Render(utf8, pixelSize, false);
}

Image Fonts::Render(std::string_view utf8, int pixelSize, bool cropRows) {
    std::lock_guard lock(mutex_);
    // A reference into the map: the first use of a size inserts null, and the font opened below is
    // stored straight into that slot for later calls. After a failed open the slot stays null, so
    // the next call tries again.
    TTF_Font*& font = andika_[pixelSize];
    if (font == nullptr) font = TTF_OpenFont(andikaFile_.c_str(), pixelSize);
    if (font == nullptr) return {};
    // A string_view need not end in a zero byte, which SDL_ttf's C string needs.
    const std::string text(utf8);
    return FromSurface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}), cropRows);
}

Image Fonts::Emoji(char32_t codepoint) {
    std::lock_guard lock(mutex_);
    auto it = emojiCache_.find(codepoint);
    // Copied out while the lock is still held, so no other thread can change the map meanwhile.
    if (it != emojiCache_.end()) return it->second;
    Image img;
    if (TTF_GlyphIsProvided32(emoji_, static_cast<Uint32>(codepoint)))
        img = FromSurface(
            TTF_RenderGlyph32_Blended(emoji_, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255}));
    // A codepoint without a glyph is stored too, as an empty image, so the font is asked about it
    // only once.
    emojiCache_.emplace(codepoint, img);
    return img;
}

}  // namespace bake

// The two source fonts, found through fontconfig: Andika (letters, numbers) and Noto Color Emoji (pictures).
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "image.h"

typedef struct _TTF_Font TTF_Font;

namespace bake {

class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // Finds and opens both fonts; false with one line naming the Debian package to install.
    bool Open(std::string& error);

    // White text in Andika Bold at `pixelSize`, cropped to its ink; safe from any thread.
    Image Text(std::string_view utf8, int pixelSize);
    // The same, cropped left and right only: every text of one size has the same height and baseline.
    Image TextLine(std::string_view utf8, int pixelSize);
    // One emoji at the font's own bitmap size (109 px, about 136 x 128), cropped to its ink; safe
    // from any thread. Empty if the font has no colour glyph for it.
    Image Emoji(char32_t codepoint);

private:
    Image Render(std::string_view utf8, int pixelSize, bool cropRows);

    std::mutex mutex_;
    std::string andikaFile_, emojiFile_;
    TTF_Font* emoji_ = nullptr;
    std::map<int, TTF_Font*> andika_;  // by pixel size
    std::map<char32_t, Image> emojiCache_;
};

}  // namespace bake

// What our own copies in the software renderer share (sdl_stretched_picture.h, sdl_turned_picture.h,
// sdl_translucent_fill.h): the kind of pixels they write, and a picture's texels and the target's pixels
// held for one draw.
#pragma once

#include <cstdint>

#include <SDL.h>

namespace platform {

// 32-bit pixels with red, green and blue in the screen's order (XRGB8888 or ARGB8888).
inline bool IsScreenKind(const SDL_Surface* target) {
    return target && target->format->BytesPerPixel == 4 && target->format->Rmask == 0x00FF0000 &&
           target->format->Gmask == 0x0000FF00 && target->format->Bmask == 0x000000FF;
}

// A streaming texture's texels (none for a fill) and the target's pixels, locked while it lives.
class DirectPixels {
public:
    DirectPixels(SDL_Texture* texture, SDL_Surface* target) : texture_(texture), target_(target) {
        if (texture_ && SDL_LockTexture(texture_, nullptr, &texels_, &pitch_) != 0) return;
        if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) {
            if (texture_) SDL_UnlockTexture(texture_);
            return;
        }
        locked_ = true;
    }
    ~DirectPixels() {
        if (!locked_) return;
        if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
        if (texture_) SDL_UnlockTexture(texture_);
    }
    DirectPixels(const DirectPixels&) = delete;
    DirectPixels& operator=(const DirectPixels&) = delete;

    explicit operator bool() const { return locked_; }
    const std::uint8_t* Texels() const { return static_cast<const std::uint8_t*>(texels_); }
    int TexelPitch() const { return pitch_; }
    // The first pixel of row `y`.
    std::uint8_t* Row(int y) const {
        return static_cast<std::uint8_t*>(target_->pixels) + static_cast<std::ptrdiff_t>(y) * target_->pitch;
    }

private:
    SDL_Texture* texture_;
    SDL_Surface* target_;
    void* texels_ = nullptr;
    int pitch_ = 0;
    bool locked_ = false;
};

}  // namespace platform

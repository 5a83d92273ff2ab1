// SdlBackend: the window. One SDL window and renderer; the pointer and the back key from SDL's events;
// the frame's draw list drawn with SDL's geometry calls; frames paced to the display or to 60 fps.
//
// Each frame (Engine::Run):
//   BeginFrame        the measured real seconds since the previous BeginFrame (1/60 on the first)
//   PollEvents        the screen size from the renderer's output size; mouse button 1 and the first touch
//   finger are the pointer (SDL's mouse events made
//                     from touches are dropped, so a tap counts once); Escape and the Android back key are
//                     the back key; F11 toggles fullscreen; closing the window is Quit; exposing or
//                     resizing the window, or losing its textures, asks for a redraw; losing focus while
//                     held releases the pointer
//   Present           only when the list changed (renderer.h): clear, draw, show
//   WaitForNextFrame  after a present with vsync: nothing, the present waited for the display (but never
//                     less than 1/240 s a frame, for drivers that ignore vsync); otherwise sleeps to the
//                     next 1/60 s tick, so a screen at rest costs almost no CPU
//
// Renderer choice: the GPU renderer with vsync, unless software is forced, the video driver has no
// display (offscreen, dummy), the machine shows no GPU, or OpenGL turns out to rasterise on the CPU;
// then SDL's software renderer with framebuffer acceleration off, so SDL loads no OpenGL behind it.
// With no display reachable, the window opens on SDL's offscreen (else dummy) video driver: drawing and
// screenshots still work, nothing is shown.
//
// Drawing: world units to pixels with the camera's centre at the screen's centre and y up, the field
// fitted as the camera fits it (camera.h: a screen narrower than the layout gets black bars above and
// below); sprite
// textures load on first use and are cached by file, run-time images by id; a texture none of the last
// 300 presented frames used is dropped. The software renderer draws unturned one-colour quads as rectangle
// copies, which cost it a third of its triangles. Colours are straight (not premultiplied) alpha, the one
// blending every SDL renderer has; fully transparent texels take their neighbours' colour on upload, so
// filtered edges do not darken.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend.h"
#include "draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

struct SdlBackendOptions {
    int width = 0, height = 0;  // window size; 0: 1280 × 720, or 960 × 720 when `tablet`
    bool tablet = false;        // a 4:3 window
    bool resizable = true;
    bool fullscreen = false;  // desktop fullscreen
    bool software = false;    // SDL's software renderer, never OpenGL (--software)
    bool offscreen = false;   // no visible window: SDL's offscreen (else dummy) video driver
    bool vsync = true;        // with the GPU renderer
    bool signalsQuit = true;  // Ctrl+C and SIGTERM become Quit; false: they end the process as usual
    std::string title = "Playroom";
    // The pictures the first frame draws: decoded on a thread of their own while the window opens, so the
    // first frame need not wait for them (files it does not draw are let go after it).
    std::vector<std::filesystem::path> firstPictures;
};

class SdlBackend final : public Backend {
public:
    // Opens the window; null, with the reason in `error`, if SDL cannot make one even offscreen.
    static std::unique_ptr<SdlBackend> Open(const SdlBackendOptions& options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsHeadless() const override { return false; }
    double BeginFrame() override;
    std::vector<InputEvent> PollEvents() override;
    // The renderer's output size in pixels (larger than the window's size on high-density screens).
    Vec2 ScreenSize() const override { return screen_; }
    void Present(const DrawList& list) override;
    void WaitForNextFrame() override;
    bool RedrawNeeded() const override { return redraw_; }
    // Draws the last presented list again and reads it back, since a presented frame is gone.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    // Asks for a new window size in window points; the screen size follows from what the renderer then
    // draws to, at the next frame.
    void SetWindowSize(int width, int height);

    // The size of the display the window is on, in window points (what fullscreen fills); 0 × 0 if unknown.
    Vec2 DisplaySize() const;

    // The SDL video driver in use ("x11", "wayland", "offscreen", "dummy").
    const std::string& VideoDriver() const { return videoDriver_; }
    // The SDL renderer in use ("opengl", "opengles2", "software").
    const std::string& RendererName() const { return rendererName_; }
    bool IsSoftware() const { return software_; }
    bool HasVsync() const { return vsync_; }
    // Desktop fullscreen (--fullscreen, or toggled by F11).
    bool IsFullscreen() const;
    void ToggleFullscreen();

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;  // null: the picture could not be loaded (not retried)
        std::uint64_t lastUsed = 0;      // present count
    };

    struct FirstPictures;

    SdlBackend() = default;
    void RefreshScreenSize();
    void Draw(const DrawList& list);
    // Decodes every sprite of `list` that has no texture yet, several files at a time, and uploads them.
    void LoadNewSprites(const DrawList& list);
    void DrawTriangles(SDL_Texture* texture, const int* indices, std::size_t count);
    void DrawSoftware(SDL_Texture* texture, const std::vector<int>& indices);
    SDL_Texture* TextureFor(const TextureRef& ref);
    SDL_Texture* Upload(const PixelImage& image);
    void DropUnusedTextures();
    void DropAllTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string videoDriver_, rendererName_;
    bool software_ = false, vsync_ = false;
    Vec2 screen_{};
    float texturesPixelsPerUnit_ = 0;  // the field density the software textures were shrunk for
    bool redraw_ = true;

    // Pointer: the mouse, or the first finger down until it lifts.
    bool mouseDown_ = false, fingerDown_ = false;
    std::int64_t finger_ = 0;
    Vec2 pointer_{};

    using Clock = std::chrono::steady_clock;
    Clock::time_point frameBegin_{}, nextTick_{};
    bool presentedThisFrame_ = false;

    std::unordered_map<std::string, CachedTexture> spriteTextures_;   // by file
    std::unordered_map<std::uint64_t, CachedTexture> imageTextures_;  // by PixelImage id
    std::vector<SDL_Texture*> transient_;                             // images without an id, this draw
    std::uint64_t presents_ = 0;
    std::vector<SDL_Vertex> vertices_;  // the command being drawn, in pixels
    std::vector<int> pending_;          // its triangles not drawn as rectangles yet
    DrawList lastList_;                 // what the screen shows, for screenshots
    bool hasPresented_ = false;
    std::unique_ptr<FirstPictures> firstPictures_;  // until the first LoadNewSprites takes them
};

// Reads a PNG file (a screenshot) into pixels; nullopt if it cannot be read.
std::optional<PixelImage> ReadPngFile(const std::filesystem::path& file);

}  // namespace platform

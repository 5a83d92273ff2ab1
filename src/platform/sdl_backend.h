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
//   Present           only when the list changed (renderer.h): clear and draw (in software, only the
//                     areas that changed), show
//   WaitForNextFrame  after a present with vsync: nothing, the present waited for the display (but never
//                     less than 1/240 s a frame, for drivers that ignore vsync); otherwise sleeps to the
//                     next 1/60 s tick; resting (engine.h), to the next 1/20 s tick or until an event
//                     arrives, so a screen at rest costs almost no CPU and a touch is taken at once
//
// Renderer choice: the GPU renderer with vsync, unless software is forced, the video driver has no
// display (offscreen, dummy), the machine shows no GPU, or OpenGL turns out to rasterise on the CPU;
// then SDL's software renderer with framebuffer acceleration off, so SDL loads no OpenGL behind it.
// With no display reachable, the window opens on SDL's offscreen (else dummy) video driver: drawing and
// screenshots still work, nothing is shown. Opening names an empty X compose table unless the user named
// one (the game takes no typed text; the locale's took two thirds of the video's start).
//
// Drawing: world units to pixels with the camera's centre at the screen's centre and y up, the field
// fitted as the camera fits it (camera.h: a screen narrower than the layout gets black bars above and
// below); sprite
// textures load on first use and are cached by file (one texture however many objects show a picture),
// run-time images by id; pictures are decoded at the screen's density (picture_file.h: a denser baked
// picture is shrunk as it is read) and keep no pixels beside their texture; a texture none of the last
// 300 presented frames used is dropped, and the first frame of a new scene drops every sprite texture it
// does not show. The software renderer draws unturned one-colour quads as rectangle copies, which cost it
// a third of its triangles (stretched ones, turned ones and translucent fills by our own copies, straight
// into the window's pixels: sdl_stretched_picture.h, sdl_turned_picture.h, sdl_translucent_fill.h), and
// redraws only the pixels the changed commands cover (the window's surface keeps the rest;
// sdl_partial_redraw.cpp), so a small motion over a still screen costs a small blend.
// Colours are straight (not premultiplied) alpha, the one blending every SDL renderer has; fully
// transparent texels take their neighbours' colour on upload, so filtered edges do not darken.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend.h"
#include "draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;
struct SDL_Surface;

namespace platform {

struct RectCopy;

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
    void WaitForNextFrame(bool resting) override;
    bool RedrawNeeded() const override { return redraw_; }
    // The next frame drawn keeps only the sprite textures it shows.
    void SceneChanged() override { sceneChanged_ = true; }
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

    // Sprite pictures held as textures now: one per picture file, however many objects show it.
    std::size_t SpriteTextureCount() const;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;  // null: the picture could not be loaded (not retried)
        std::uint64_t lastUsed = 0;      // present count
    };

    struct FirstPictures;

    SdlBackend() = default;
    void RefreshScreenSize();
    // How a frame is drawn (whole, or inside some areas over the kept pixels), and the composed layers
    // under a steady motion (sdl_redraw.h); the partial redraw lives in sdl_partial_redraw.cpp.
    struct RedrawPlan;
    struct UnderLayer;
    void Draw(const DrawList& list, const RedrawPlan& plan);
    // Clears the screen (black bars round a narrower field) and draws the list; with `keptRect`, the first
    // `keptLayers` commands, once drawn, are kept inside it as the under-layer.
    void DrawWhole(const DrawList& list, std::size_t keptLayers = 0, const SDL_Rect* keptRect = nullptr);
    void UseClearColor(const DrawList& list);
    // Where a command lies on the screen, in the pixel positions its draw takes; and the pixels it can
    // touch, with a margin for linear filtering (both empty for an empty command).
    struct ScreenBox {
        float left, top, right, bottom;
    };
    static ScreenBox ScreenExtent(std::span<const DrawVertex> vertices, float pixelsPerUnit, Vec2 centre);
    static SDL_Rect PixelBounds(std::span<const DrawVertex> vertices, float pixelsPerUnit, Vec2 centre);
    static SDL_Rect PixelBounds(const DrawCommand& command, float pixelsPerUnit, Vec2 centre);
    // The field's band on the screen (the whole screen unless bars), and its pixels per world unit.
    SDL_Rect FieldRect(const DrawList& list) const;
    float PixelsPerUnit(const DrawList& list) const;
    // Draws commands [from, to) that touch `area`, with `origin` the target's top-left on the screen.
    void DrawCommands(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& area,
                      Vec2 origin);
    // The least the software renderer must draw for `list` after the last presented one: everything on GPU
    // renderers, for a first or exposed frame, a new screen size or field, or a change over half the field.
    RedrawPlan PlanRedraw(const DrawList& list);
    // `area` grown over every stretched picture among commands [from, end) it would cut, within `field`.
    SDL_Rect GrowOverStretched(SDL_Rect area, const DrawList& list, std::size_t from,
                               const SDL_Rect& field) const;
    // True if command `index` of `list` is an opaque upright picture over every pixel of `area`, so the
    // clear under it would never show.
    bool CoversOpaquely(const DrawList& list, std::size_t index, const SDL_Rect& area);
    void KeepUnderLayer(const DrawList& list, std::size_t count, const SDL_Rect& rect);
    void DropUnderLayer();
    // True if drawing `command` cut by a clip gives the same pixels as drawing it whole: a plain colour, one
    // quad of a picture our own copies draw, or one SDL copies texel for texel.
    bool CutsExactly(const DrawCommand& command, float pixelsPerUnit) const;
    // Decodes every sprite of `list` that has no texture yet, several files at a time, and uploads them.
    void LoadNewSprites(const DrawList& list);
    // The window's pixels for our own copies of a picture, once what SDL has queued has landed, and the
    // clip to draw inside; null while drawing to a texture.
    SDL_Surface* OwnCopyTarget(SDL_Texture* texture, SDL_Rect& clip);
    // One turned rectangle of a picture (the two triangles at `tri`) drawn by DrawTurnedPicture; false if
    // it is not one, for DrawTriangles.
    bool DrawTurned(SDL_Texture* texture, const int* tri);
    // A stretched rectangle copy drawn by DrawStretchedPicture; false if it cannot, for SDL's own copy.
    bool DrawStretched(SDL_Texture* texture, const RectCopy& rect);
    // A translucent plain rectangle (the dimming behind a panel) blended by FillTranslucent; false if it
    // cannot, for SDL's own fill.
    bool DrawTranslucent(const RectCopy& rect);
    void DrawTriangles(SDL_Texture* texture, const int* indices, std::size_t count);
    void DrawSoftware(SDL_Texture* texture, const std::vector<int>& indices);
    SDL_Texture* TextureFor(const TextureRef& ref);
    SDL_Texture* Upload(const PixelImage& image);
    // Every texture the presented list shows counts as used, drawn again this frame or kept on the screen.
    void MarkUsed(const DrawList& list);
    void DropUnusedTextures();
    void DropSpriteTexturesNotIn(const DrawList& list);
    void DropAllTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string videoDriver_, rendererName_;
    bool software_ = false, vsync_ = false;
    bool noDisplay_ = false;  // SDL's offscreen or dummy video driver
    Vec2 screen_{};
    float texturesPixelsPerUnit_ = 0;  // the field density the sprite textures were decoded at
    bool redraw_ = true;
    bool sceneChanged_ = false;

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
    DrawList lastList_;                 // what the screen shows, for screenshots and partial redraws
    Vec2 lastScreen_{};                 // the screen size it was drawn at
    std::size_t lastHead_ = 0;          // the first command that changed in the last present
    std::unique_ptr<UnderLayer> underLayer_;
    bool hasPresented_ = false;
    std::unique_ptr<FirstPictures> firstPictures_;  // until the first LoadNewSprites takes them
};

// Reads a PNG file (a screenshot) into pixels; nullopt if it cannot be read.
std::optional<PixelImage> ReadPngFile(const std::filesystem::path& file);

}  // namespace platform

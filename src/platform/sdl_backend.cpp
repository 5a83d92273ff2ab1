// The SDL window backend: opening (driver and renderer choice), events, drawing, pacing, screenshots.
#include "sdl_backend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

#include <SDL.h>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "camera.h"
#include "picture_file.h"
#include "sdl_redraw.h"
#include "sdl_stretched_picture.h"
#include "sdl_translucent_fill.h"
#include "sdl_turned_picture.h"

namespace platform {

namespace {

constexpr int kWideWidth = 1280, kTabletWidth = 960, kWindowHeight = 720;
constexpr std::chrono::nanoseconds kFramePeriod{16'666'667};  // 60 fps without vsync
constexpr std::chrono::nanoseconds kVsyncFloor{4'166'667};    // 240 fps, far above what any scene needs
constexpr std::chrono::nanoseconds kRestPeriod{50'000'000};   // 20 fps while nothing changes
// A texture that no presented frame used for this many presents is dropped (reloaded if needed again).
constexpr std::uint64_t kKeepPresents = 300;
constexpr std::uint64_t kSweepEvery = 60;
// The decoded pictures waiting for their textures, at most (a larger picture alone may pass it).
constexpr std::size_t kDecodeBudgetBytes = std::size_t{4} << 20;

// ---- opening

// Starts SDL's video on `driver` (null: SDL's own choice, which honours SDL_VIDEODRIVER).
bool InitVideo(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

bool HasVideoDriver(const char* name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (std::strcmp(SDL_GetVideoDriver(i), name) == 0) return true;
    }
    return false;
}

// The game takes no typed text, yet SDL opens X's input method, whose compose table (half a megabyte on a
// UTF-8 locale, read a character at a time) took two thirds of the video's start: an empty table is named
// instead, unless the user named one. Before any thread starts, as setenv must be.
void SkipComposeTable() {
#ifdef __unix__
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

// The window's pixels are fresh memory: asked for in one call they come in a fraction of the time the
// first frame took to fault them in a page at a time (a third of its draw in a 1280 × 720 window).
void PopulateWindowPixels(SDL_Window* window) {
#ifdef MADV_POPULATE_WRITE
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !surface->pixels) return;
    const long pageSize = sysconf(_SC_PAGESIZE);  // 4 kB here, 16 or 64 kB on some ARM machines
    if (pageSize <= 0) return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto start = reinterpret_cast<std::uintptr_t>(surface->pixels);
    const auto pageStart = start & ~(page - 1);
    const std::size_t bytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    // Only a head start: a kernel without it (before Linux 5.14) faults the pages in as before.
    madvise(reinterpret_cast<void*>(pageStart), start - pageStart + bytes, MADV_POPULATE_WRITE);
#else
    (void)window;
#endif
}

// Video on the wanted driver, else on the display-less ones; false with SDL's reasons.
bool StartVideo(bool offscreen, std::string& error) {
    SkipComposeTable();
    if (!offscreen && InitVideo(nullptr)) return true;
    if (!offscreen) error = SDL_GetError();
    for (const char* fallback : {"offscreen", "dummy"}) {
        if (!HasVideoDriver(fallback)) continue;
        if (InitVideo(fallback)) return true;
        error += std::string(error.empty() ? "" : "; ") + fallback + ": " + SDL_GetError();
    }
    return false;
}

// True when the machine shows no GPU device, so OpenGL could only rasterise on the CPU.
bool NoGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
    return std::filesystem::is_empty("/dev/dri", ec) || ec;
#else
    return false;
#endif
}

// True if the renderer is OpenGL drawn by a CPU rasteriser (llvmpipe and its kin).
bool OpenGlOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    const std::string text = name;
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (text.find(cpu) != std::string::npos) return true;
    }
    return false;
}

SDL_Window* MakeWindow(const SdlBackendOptions& options) {
    int height = options.height > 0 ? options.height : kWindowHeight;
    int width = options.width > 0 ? options.width : (options.tablet ? kTabletWidth : kWideWidth);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the display's size from the start: without a window manager nothing resizes the
        // window for fullscreen, while SDL already counts it at the display's size.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
            x = display.x;
            y = display.y;
            width = display.w;
            height = display.h;
        }
    }
    return SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
}

// ---- pixels

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Fully transparent black texels take the mean colour of their visible neighbours: linear filtering at a
// picture's edge then blends towards the edge's own colour, not towards the black of empty pixels. A
// transparent texel with a colour already has the one it should fade to (the bake gives a picture of one
// colour that colour everywhere). `pixels` are R, G, B, A bytes, `pitch` bytes per row.
void BleedIntoTransparent(Uint8* pixels, int width, int height, int pitch) {
    auto at = [&](int x, int y) { return pixels + y * pitch + x * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Uint8* p = at(x, y);
            if ((p[0] | p[1] | p[2] | p[3]) != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const Uint8* n = at(nx, ny);
                    if (n[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    ++count;
                }
            }
            for (int c = 0; c < 3 && count > 0; ++c) p[c] = static_cast<Uint8>(sum[c] / count);
        }
    }
}

}  // namespace

bool IsTexelForTexel(float drawnPixels, int texels) {
    return std::fabs(drawnPixels - static_cast<float>(texels)) < 1;
}

namespace {

// ---- rectangles

bool IsStretched(const RectCopy& rect) {
    return !IsTexelForTexel(rect.to.w, rect.from.w) || !IsTexelForTexel(rect.to.h, rect.from.h);
}

// The two triangles at `tri` (a b c, a c d) as a rectangle copy, if they make an axis-aligned rectangle of
// one colour whose texture corners follow its corners and land on whole texels; else nullopt.
std::optional<RectCopy> AsRect(const std::vector<SDL_Vertex>& vertices, const int* tri, int textureW,
                               int textureH) {
    if (tri[3] != tri[0] || tri[4] != tri[2]) return std::nullopt;
    const int n = static_cast<int>(vertices.size());
    for (int k : {0, 1, 2, 5}) {
        if (tri[k] < 0 || tri[k] >= n) return std::nullopt;
    }
    const SDL_Vertex &a = vertices[static_cast<std::size_t>(tri[0])],
                     &b = vertices[static_cast<std::size_t>(tri[1])];
    const SDL_Vertex &c = vertices[static_cast<std::size_t>(tri[2])],
                     &d = vertices[static_cast<std::size_t>(tri[5])];
    const SDL_FPoint pa = a.position, pc = c.position;
    if (pa.x == pc.x || pa.y == pc.y || a.tex_coord.x == c.tex_coord.x || a.tex_coord.y == c.tex_coord.y) {
        return std::nullopt;
    }
    // b and d sit on the other two corners, and each takes its texture coordinate from the corner it shares
    // an edge with on each axis.
    auto follows = [&](const SDL_Vertex& v) {
        const bool left = v.position.x == pa.x, top = v.position.y == pa.y;
        return (left || v.position.x == pc.x) && (top || v.position.y == pc.y) &&
               v.tex_coord.x == (left ? a.tex_coord.x : c.tex_coord.x) &&
               v.tex_coord.y == (top ? a.tex_coord.y : c.tex_coord.y);
    };
    const bool bOnAxisX = b.position.x == pc.x && b.position.y == pa.y;
    const bool bOnAxisY = b.position.x == pa.x && b.position.y == pc.y;
    const bool dOpposite = bOnAxisX ? (d.position.x == pa.x && d.position.y == pc.y)
                                    : (d.position.x == pc.x && d.position.y == pa.y);
    if (!(bOnAxisX || bOnAxisY) || !dOpposite || !follows(b) || !follows(d)) return std::nullopt;
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) {
        return std::nullopt;
    }

    const float u0 = std::min(a.tex_coord.x, c.tex_coord.x) * static_cast<float>(textureW);
    const float u1 = std::max(a.tex_coord.x, c.tex_coord.x) * static_cast<float>(textureW);
    const float v0 = std::min(a.tex_coord.y, c.tex_coord.y) * static_cast<float>(textureH);
    const float v1 = std::max(a.tex_coord.y, c.tex_coord.y) * static_cast<float>(textureH);
    for (float t : {u0, u1, v0, v1}) {
        if (std::fabs(t - std::round(t)) > 0.01f) return std::nullopt;
    }
    RectCopy rect;
    rect.from = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                 static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    rect.to = {std::min(pa.x, pc.x), std::min(pa.y, pc.y), std::fabs(pc.x - pa.x), std::fabs(pc.y - pa.y)};
    // Within a pixel of the texels' own size, a picture is drawn at that size, centred where it was: a
    // stretch by less than a pixel shows nothing and costs SDL's slowest copies.
    if (IsTexelForTexel(rect.to.w, rect.from.w)) {
        rect.to.x += (rect.to.w - static_cast<float>(rect.from.w)) / 2;
        rect.to.w = static_cast<float>(rect.from.w);
    }
    if (IsTexelForTexel(rect.to.h, rect.from.h)) {
        rect.to.y += (rect.to.h - static_cast<float>(rect.from.h)) / 2;
        rect.to.h = static_cast<float>(rect.from.h);
    }
    int flip = SDL_FLIP_NONE;
    if ((c.tex_coord.x - a.tex_coord.x) * (pc.x - pa.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((c.tex_coord.y - a.tex_coord.y) * (pc.y - pa.y) < 0) flip |= SDL_FLIP_VERTICAL;
    rect.flip = static_cast<SDL_RendererFlip>(flip);
    rect.color = a.color;
    return rect;
}

// ---- textures

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// In software, pictures are streaming textures, so our own turned and stretched copies can read their
// texels (sdl_turned_picture.h, sdl_stretched_picture.h): a streaming texture is the same one surface,
// locked in place.
SDL_TextureAccess PictureAccess(SDL_Renderer* renderer) {
    return IsSoftware(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

// Fills `texture` (`format`, the picture's size) from RGBA32 `pixels`: a streaming texture is converted
// straight into its own pixels, with no picture-sized copy on the way (the first frame's background waits
// on this); false, with SDL's reason, if SDL cannot.
bool FillTexture(SDL_Texture* texture, Uint32 format, const void* pixels, int width, int height, int pitch) {
    int access = 0;
    void* texels = nullptr;
    int texelPitch = 0;
    if (SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 &&
        access == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(texture, nullptr, &texels, &texelPitch) == 0) {
        const bool converted = SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels, pitch, format,
                                                 texels, texelPitch) == 0;
        SDL_UnlockTexture(texture);
        return converted;
    }
    std::vector<std::uint32_t> converted(static_cast<std::size_t>(width) * height);
    return SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels, pitch, format, converted.data(),
                             width * 4) == 0 &&
           SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4) == 0;
}

// A texture of a straight-alpha RGBA32 surface, filtered linearly.
SDL_Texture* UploadRgba(SDL_Renderer* renderer, SDL_Surface* rgba) {
    SDL_Texture* texture = nullptr;
    if (IsSoftware(renderer)) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, rgba->w,
                                    rgba->h);
        if (texture &&
            !FillTexture(texture, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->w, rgba->h, rgba->pitch)) {
            SDL_DestroyTexture(std::exchange(texture, nullptr));
        }
    }
    if (!texture) texture = SDL_CreateTextureFromSurface(renderer, rgba);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// A texture of the pixels, or null (SDL's reason in SDL_GetError); the pixels can go once it is made.
SDL_Texture* TextureOf(SDL_Renderer* renderer, const PixelImage& image) {
    // SDL only reads the pixels.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Texture* texture = UploadRgba(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// An opaque picture for the software renderer, in the screen's own pixel format, drawn without blending:
// SDL then copies it (or stretches it, a background baked small) straight onto the screen, with no
// conversion of every pixel or scratch picture per frame. Made as TextureOf does if SDL cannot.
SDL_Texture* OpaqueTextureOf(SDL_Renderer* renderer, const PixelImage& image, Uint32 screenFormat) {
    SDL_Texture* texture = nullptr;
    if (SDL_BYTESPERPIXEL(screenFormat) == 4 && !SDL_ISPIXELFORMAT_INDEXED(screenFormat) &&
        !SDL_ISPIXELFORMAT_FOURCC(screenFormat)) {
        texture =
            SDL_CreateTexture(renderer, screenFormat, PictureAccess(renderer), image.width, image.height);
    }
    if (texture &&
        !FillTexture(texture, screenFormat, image.rgba.data(), image.width, image.height, image.width * 4)) {
        SDL_DestroyTexture(std::exchange(texture, nullptr));
    }
    if (!texture) texture = TextureOf(renderer, image);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// True if no pixel lets anything behind it show through.
bool IsOpaque(const PixelImage& image) {
    return std::all_of(image.rgba.begin(), image.rgba.end(),
                       [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

// The picture at `scale` of its size, by linear filtering; unchanged if SDL cannot.
void StretchTo(PixelImage& image, float scale) {
    PixelImage scaled;
    scaled.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.width) * scale)));
    scaled.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.height) * scale)));
    scaled.rgba.resize(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
    auto surfaceOf = [](PixelImage& of) {
        return SDL_CreateRGBSurfaceWithFormatFrom(of.rgba.data(), of.width, of.height, 32, of.width * 4,
                                                  SDL_PIXELFORMAT_RGBA32);
    };
    SDL_Surface* from = surfaceOf(image);
    SDL_Surface* to = surfaceOf(scaled);
    if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) image = std::move(scaled);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}

// A picture made ready for its texture: its pixels at the screen's density, or why there are none.
struct DecodedSprite {
    std::optional<PixelImage> image;
    bool opaque = false;
    std::string error;
};

// A decoded picture brought to `scale` of its size (never enlarged), and bled unless it is opaque.
DecodedSprite Finished(PixelImage image, float scale) {
    if (scale < 0.95f) StretchTo(image, scale);
    DecodedSprite decoded;
    decoded.opaque = IsOpaque(image);
    if (!decoded.opaque) {
        BleedIntoTransparent(reinterpret_cast<Uint8*>(image.rgba.data()), image.width, image.height,
                             image.width * 4);
    }
    decoded.image = std::move(image);
    return decoded;
}

// A baked picture read at `scale` of its size (the screen's density; never enlarged): whole halvings as it
// is read, the rest (above a half) by filtering.
DecodedSprite DecodeAtDensity(const Sprite& sprite, float scale) {
    int shrink = 1;
    while (scale * static_cast<float>(shrink) <= 0.5f && shrink < (1 << 12)) shrink *= 2;
    std::string error;
    std::optional<PixelImage> image = ReadPicture(sprite.file, shrink, error);
    if (!image) {
        DecodedSprite failed;
        failed.error = std::move(error);
        return failed;
    }
    return Finished(std::move(*image), scale * static_cast<float>(shrink));
}

// Runs `work` on `helpers` SDL threads while `meanwhile` runs on this one, until all are done (without a
// helper, `work` runs here first). SDL threads, not std::thread: SDL frees what it keeps per thread (its
// error text) only for threads it started.
void RunOnThreads(std::size_t helpers, const std::function<void()>& work,
                  const std::function<void()>& meanwhile) {
    const SDL_ThreadFunction run = [](void* data) {
        (*static_cast<const std::function<void()>*>(data))();
        return 0;
    };
    std::vector<SDL_Thread*> threads;
    for (std::size_t i = 0; i < helpers; ++i) {
        SDL_Thread* thread = SDL_CreateThread(run, "decode", const_cast<std::function<void()>*>(&work));
        if (thread) threads.push_back(thread);
    }
    if (threads.empty()) work();
    meanwhile();
    for (SDL_Thread* thread : threads) SDL_WaitThread(thread, nullptr);
}

}  // namespace

// ---- opening and closing

// The first frame's pictures, each decoded on an SDL thread of its own while the window opens (it waits on
// the display most of that time).
struct SdlBackend::FirstPictures {
    struct Picture {
        std::filesystem::path file;
        std::optional<PixelImage> image;  // at its baked size: the screen's density is not known yet
        SDL_Thread* thread = nullptr;
    };
    std::vector<Picture> pictures;

    explicit FirstPictures(const std::vector<std::filesystem::path>& files) : pictures(files.size()) {
        const SDL_ThreadFunction decode = [](void* data) {
            auto& picture = *static_cast<Picture*>(data);
            std::string error;  // a picture that fails here is loaded, and reported, as any other
            picture.image = ReadPicture(picture.file, 1, error);
            return 0;
        };
        for (std::size_t i = 0; i < files.size(); ++i) {
            pictures[i].file = files[i];
            pictures[i].thread = SDL_CreateThread(decode, "first picture", &pictures[i]);
        }
    }
    ~FirstPictures() { Wait(); }
    void Wait() {
        for (Picture& picture : pictures) {
            if (picture.thread) SDL_WaitThread(std::exchange(picture.thread, nullptr), nullptr);
        }
    }
    // The decoded picture of `file`, now the caller's; null if it is not one of them or failed.
    std::optional<PixelImage> Take(const std::filesystem::path& file) {
        Wait();
        for (Picture& picture : pictures) {
            if (picture.file == file) return std::exchange(picture.image, std::nullopt);
        }
        return std::nullopt;
    }
};

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlBackendOptions& options, std::string& error) {
    error.clear();
    if (!options.signalsQuit) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!StartVideo(options.offscreen, error)) {
        error = "no video: " + error;
        return nullptr;
    }
    // Only now, with the video started: decoding beside the video's start slowed it by as much as the
    // pictures would have been ready sooner.
    std::unique_ptr<FirstPictures> firstPictures;
    if (!options.firstPictures.empty())
        firstPictures = std::make_unique<FirstPictures>(options.firstPictures);
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->underLayer_ = std::make_unique<UnderLayer>();
    backend->firstPictures_ = std::move(firstPictures);
    backend->videoDriver_ = SDL_GetCurrentVideoDriver();
    backend->noDisplay_ = backend->videoDriver_ == "offscreen" || backend->videoDriver_ == "dummy";
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    bool software = options.software || backend->noDisplay_ || NoGpuDevice();
    if (!software) {
        backend->window_ = MakeWindow(options);
        if (backend->window_) {
            Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, flags);
            if (backend->renderer_ && OpenGlOnCpu(backend->renderer_)) {
                SDL_DestroyRenderer(std::exchange(backend->renderer_, nullptr));
            }
        }
        if (!backend->renderer_) {
            if (backend->window_) SDL_DestroyWindow(std::exchange(backend->window_, nullptr));
            software = true;
        }
    }
    if (software) {
        // Before the window exists, or SDL keeps an OpenGL context behind the software renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        backend->window_ = MakeWindow(options);
        if (backend->window_) {
            backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!backend->renderer_) {
        error =
            std::string("no window on the \"") + backend->videoDriver_ + "\" video driver: " + SDL_GetError();
        return nullptr;
    }

    SDL_RendererInfo info;
    SDL_GetRendererInfo(backend->renderer_, &info);
    backend->rendererName_ = info.name;
    backend->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer reports vsync, but its present does not wait for the display.
    backend->vsync_ = !backend->software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
    if (backend->software_) PopulateWindowPixels(backend->window_);
    backend->RefreshScreenSize();
    return backend;
}

SdlBackend::~SdlBackend() {
    DropAllTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::RefreshScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    screen_ = {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

Vec2 SdlBackend::DisplaySize() const {
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) return {};
    return {static_cast<float>(display.w), static_cast<float>(display.h)};
}

// ---- frame

double SdlBackend::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const bool first = frameBegin_ == Clock::time_point{};
    const double delta = first ? 1.0 / 60 : std::chrono::duration<double>(now - frameBegin_).count();
    frameBegin_ = now;
    if (first) nextTick_ = now;
    return delta;
}

std::vector<InputEvent> SdlBackend::PollEvents() {
    std::vector<InputEvent> events;
    // The size the renderer draws to, every frame: a window can change size without telling (a fullscreen
    // switch that a missing window manager never carries out, a driver without resize events).
    const Vec2 before = screen_;
    RefreshScreenSize();
    if (screen_ != before) redraw_ = true;
    // Mouse positions come in window points; the screen is measured in output pixels.
    auto fromWindow = [this](int x, int y) {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        return Vec2{windowW > 0 ? static_cast<float>(x) * screen_.x / static_cast<float>(windowW) : 0,
                    windowH > 0 ? static_cast<float>(y) * screen_.y / static_cast<float>(windowH) : 0};
    };
    auto pointer = [&](InputEvent::Kind kind, Vec2 at) {
        pointer_ = at;
        events.push_back({kind, at});
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.push_back({InputEvent::Kind::Quit, {}});
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                    events.push_back({InputEvent::Kind::BackKey, {}});
                }
                if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
                if (fromTouch || fingerDown_ || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                pointer(mouseDown_ ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                        fromWindow(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
                pointer(InputEvent::Kind::PointerMove, fromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                if (fingerDown_ || mouseDown_) break;
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                pointer(InputEvent::Kind::PointerDown, {e.tfinger.x * screen_.x, e.tfinger.y * screen_.y});
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
                fingerDown_ = e.type == SDL_FINGERMOTION;
                pointer(fingerDown_ ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerUp,
                        {e.tfinger.x * screen_.x, e.tfinger.y * screen_.y});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        redraw_ = true;
                        RefreshScreenSize();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A press that never sees its release would stay held (a stuck drag).
                        if (mouseDown_ || fingerDown_) pointer(InputEvent::Kind::PointerUp, pointer_);
                        mouseDown_ = fingerDown_ = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_DEVICE_RESET:
                DropAllTextures();
                redraw_ = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
                redraw_ = true;
                break;
            default:
                break;
        }
    }
    return events;
}

bool SdlBackend::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlBackend::ToggleFullscreen() {
    // The window's size event that follows refreshes the screen size and asks for a redraw.
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshScreenSize();
    redraw_ = true;
}

void SdlBackend::Present(const DrawList& list) {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        redraw_ = true;  // nothing to show it on; draw when the window is back
        return;
    }
    Draw(list, PlanRedraw(list));
    SDL_RenderPresent(renderer_);
    lastList_ = list;
    lastScreen_ = screen_;
    hasPresented_ = true;
    presentedThisFrame_ = true;
    redraw_ = false;
    ++presents_;
    MarkUsed(list);
    if (presents_ % kSweepEvery == 0) DropUnusedTextures();
}

void SdlBackend::WaitForNextFrame(bool resting) {
    const Clock::time_point now = Clock::now();
    const bool presentWaited = presentedThisFrame_ && vsync_;
    presentedThisFrame_ = false;
    if (presentWaited) {
        // A driver that turns vsync off returns at once; the floor keeps that from spinning a core.
        std::this_thread::sleep_until(frameBegin_ + kVsyncFloor);
        nextTick_ = Clock::now() + kFramePeriod;
        return;
    }
    nextTick_ += resting ? kRestPeriod : kFramePeriod;
    if (nextTick_ + kFramePeriod < now) nextTick_ = now;  // fell behind: do not rush to catch up
    // Without a display no input can come, and SDL could only poll for it.
    if (!resting || noDisplay_) {
        std::this_thread::sleep_until(nextTick_);
        return;
    }
    // The event stays queued for the next frame's PollEvents; the frame after it is due a period later.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextTick_ - now);
    if (wait.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count())) == 1) {
        nextTick_ = Clock::now();
    }
}

// ---- drawing

void SdlBackend::LoadNewSprites(const DrawList& list) {
    std::vector<const Sprite*> fresh;
    for (const DrawCommand& command : list.commands) {
        const Sprite* sprite = command.texture.sprite;
        if (!sprite || spriteTextures_.contains(sprite->file.native())) continue;
        if (std::none_of(fresh.begin(), fresh.end(),
                         [&](const Sprite* s) { return s->file == sprite->file; })) {
            fresh.push_back(sprite);
        }
    }
    if (fresh.empty()) return;
    // Decoding a PNG is pure pixel work, so a scene's pictures decode in parallel; textures are made here,
    // on the thread that owns the renderer, as each picture is ready, and its pixels go at once. Helpers
    // start a picture only while the pictures in flight stay under a budget (one larger picture alone may
    // pass it), so a scene's load never holds its pictures twice over.
    std::vector<DecodedSprite> decoded(fresh.size());
    std::vector<std::optional<PixelImage>> early(fresh.size());  // decoded while the window opened
    if (firstPictures_) {
        for (std::size_t i = 0; i < fresh.size(); ++i) early[i] = firstPictures_->Take(fresh[i]->file);
        firstPictures_.reset();
    }
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::size_t> ready;
    std::size_t bytesInFlight = 0;
    const float screenPixelsPerUnit =
        FieldView::Fit(screen_, list.halfHeight, list.layoutAspect).pixelsPerUnit;
    auto scaleOf = [&](const Sprite& sprite) { return screenPixelsPerUnit / sprite.pixelsPerUnit; };
    auto bytesOf = [&](const Sprite& sprite) {
        const double scale = std::min(1.0, static_cast<double>(scaleOf(sprite)));
        return static_cast<std::size_t>(4.0 * sprite.width * sprite.height * scale * scale);
    };
    const SDL_threadID rendererThread = SDL_ThreadID();
    auto decode = [&] {
        for (std::size_t i = next++; i < fresh.size(); i = next++) {
            {
                // The renderer's thread never waits here: it is the one that frees the budget.
                std::unique_lock lock(mutex);
                if (SDL_ThreadID() != rendererThread) {
                    changed.wait(lock, [&] {
                        return bytesInFlight == 0 || bytesInFlight + bytesOf(*fresh[i]) <= kDecodeBudgetBytes;
                    });
                }
                bytesInFlight += bytesOf(*fresh[i]);
            }
            decoded[i] = early[i] ? Finished(std::move(*early[i]), scaleOf(*fresh[i]))
                                  : DecodeAtDensity(*fresh[i], scaleOf(*fresh[i]));
            {
                const std::lock_guard lock(mutex);
                ready.push_back(i);
            }
            changed.notify_all();
        }
    };
    auto upload = [&] {
        for (std::size_t done = 0; done < fresh.size(); ++done) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !ready.empty(); });
                i = ready.back();
                ready.pop_back();
            }
            CachedTexture& cached = spriteTextures_[fresh[i]->file.native()];
            if (decoded[i].image) {
                const PixelImage& image = *decoded[i].image;
                // An opaque picture (a background) is copied, not blended: much cheaper in software.
                if (!decoded[i].opaque) {
                    cached.texture = TextureOf(renderer_, image);
                } else if (software_) {
                    cached.texture = OpaqueTextureOf(renderer_, image, SDL_GetWindowPixelFormat(window_));
                } else {
                    cached.texture = TextureOf(renderer_, image);
                    if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_NONE);
                }
                if (!cached.texture) decoded[i].error = SDL_GetError();
                decoded[i].image.reset();
            }
            {
                const std::lock_guard lock(mutex);
                bytesInFlight -= bytesOf(*fresh[i]);
            }
            changed.notify_all();
            // Once per file: the failed file stays in the cache without a texture.
            if (!cached.texture && log_) {
                log_->Warning("renderer: picture " + fresh[i]->file.string() + " (sprite \"" +
                              fresh[i]->name + "\" under \"" + fresh[i]->resourcePath +
                              "\") is not drawn: " + decoded[i].error);
            }
        }
    };
    const std::size_t helpers =
        std::min<std::size_t>(fresh.size(), std::max(2u, std::thread::hardware_concurrency()) - 1);
    RunOnThreads(helpers, decode, upload);
}

void SdlBackend::UseClearColor(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, ToByte(list.clear.r), ToByte(list.clear.g), ToByte(list.clear.b), 255);
}

void SdlBackend::DrawWhole(const DrawList& list, std::size_t keptLayers, const SDL_Rect* keptRect) {
    const SDL_Rect field = FieldRect(list);
    const SDL_Rect screen{0, 0, static_cast<int>(screen_.x), static_cast<int>(screen_.y)};
    if (!SDL_RectEquals(&field, &screen)) {
        // The field's band between two black bars; nothing drawn spills onto them.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        UseClearColor(list);
        if (!CoversOpaquely(list, 0, field)) SDL_RenderFillRect(renderer_, &field);
        SDL_RenderSetClipRect(renderer_, &field);
    } else if (!CoversOpaquely(list, 0, field)) {
        UseClearColor(list);
        SDL_RenderClear(renderer_);
    }
    const std::size_t kept = keptRect ? keptLayers : 0;
    if (keptRect) {
        DrawCommands(list, 0, kept, field, {0, 0});
        KeepUnderLayer(list, kept, *keptRect);
    }
    DrawCommands(list, kept, list.commands.size(), field, {0, 0});
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// World units to output pixels: the camera's centre at the screen's centre, y up in the world and down on
// the screen, `halfHeight` units from the centre to the top edge.
void SdlBackend::DrawCommands(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& area,
                              Vec2 origin) {
    const float pixelsPerUnit = PixelsPerUnit(list);
    const Vec2 centre{screen_.x / 2 - origin.x, screen_.y / 2 - origin.y};
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& command = list.commands[i];
        if (command.vertices.empty() || command.indices.empty()) continue;
        const SDL_Rect bounds = PixelBounds(command, pixelsPerUnit, centre);
        if (!SDL_HasIntersection(&bounds, &area)) continue;
        SDL_Texture* texture = nullptr;
        if (command.texture.sprite || command.texture.image) {
            texture = TextureFor(command.texture);
            if (!texture) continue;  // a missing picture draws nothing rather than a blank box
        }
        vertices_.clear();
        for (const DrawVertex& v : command.vertices) {
            vertices_.push_back(
                {{centre.x + v.position.x * pixelsPerUnit, centre.y - v.position.y * pixelsPerUnit},
                 {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                 {v.uv.x, v.uv.y}});
        }
        if (software_) {
            DrawSoftware(texture, command.indices);
        } else {
            DrawTriangles(texture, command.indices.data(), command.indices.size());
        }
    }
}

void SdlBackend::DrawTriangles(SDL_Texture* texture, const int* indices, std::size_t count) {
    if (count == 0) return;
    // Vertex colours may fade even an opaque picture, so triangles always blend.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (texture) SDL_GetTextureBlendMode(texture, &mode);
    if (mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices,
                       static_cast<int>(count));
    if (mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

// SDL's software renderer fills triangles at about a third of the speed it copies rectangles, and most
// quads are unturned rectangles (sprites, glyphs, panels): those go as rectangle copies, the rest as
// triangles, in the list's order.
void SdlBackend::DrawSoftware(SDL_Texture* texture, const std::vector<int>& indices) {
    int textureW = 1, textureH = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    pending_.clear();
    std::size_t i = 0;
    for (; i + 6 <= indices.size(); i += 6) {
        const auto rect = AsRect(vertices_, &indices[i], textureW, textureH);
        if (!rect && texture && DrawTurned(texture, &indices[i])) continue;
        if (rect && texture && IsStretched(*rect) && DrawStretched(texture, *rect)) continue;
        if (!rect) {
            pending_.insert(pending_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                            indices.begin() + static_cast<std::ptrdiff_t>(i + 6));
            continue;
        }
        DrawTriangles(texture, pending_.data(), pending_.size());
        pending_.clear();
        const SDL_Color c = rect->color;
        if (!texture) {
            if (c.a < 255 && DrawTranslucent(*rect)) continue;
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &rect->to);
            continue;
        }
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        const bool fadedOpaque = mode == SDL_BLENDMODE_NONE && c.a < 255;
        if (fadedOpaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(renderer_, texture, &rect->from, &rect->to, 0, nullptr, rect->flip);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        if (fadedOpaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    pending_.insert(pending_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i), indices.end());
    DrawTriangles(texture, pending_.data(), pending_.size());
}

SDL_Surface* SdlBackend::OwnCopyTarget(SDL_Texture* texture, SDL_Rect& clip) {
    SDL_Surface* target = SDL_GetRenderTarget(renderer_) ? nullptr : SDL_GetWindowSurface(window_);
    if (!target) return nullptr;
    // What is queued lands first: our copy is drawn over it, straight into the pixels.
    DrawTriangles(texture, pending_.data(), pending_.size());
    pending_.clear();
    SDL_RenderFlush(renderer_);
    clip = {0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    return target;
}

bool SdlBackend::DrawTurned(SDL_Texture* texture, const int* tri) {
    const auto picture = AsTurnedPicture(texture, vertices_.data(), static_cast<int>(vertices_.size()), tri);
    SDL_Rect clip{};
    SDL_Surface* target = picture ? OwnCopyTarget(texture, clip) : nullptr;
    return target && DrawTurnedPicture(*picture, texture, target, clip);
}

bool SdlBackend::DrawTranslucent(const RectCopy& rect) {
    SDL_Rect clip{};
    SDL_Surface* target = OwnCopyTarget(nullptr, clip);
    return target && FillTranslucent(rect.to, rect.color, target, clip);
}

bool SdlBackend::DrawStretched(SDL_Texture* texture, const RectCopy& rect) {
    SDL_Rect clip{};
    SDL_Surface* target = CanStretchFrom(texture) ? OwnCopyTarget(texture, clip) : nullptr;
    return target && DrawStretchedPicture(rect, texture, target, clip);
}

SDL_Texture* SdlBackend::Upload(const PixelImage& image) {
    const bool sized = image.width > 0 && image.height > 0 &&
                       image.rgba.size() == static_cast<std::size_t>(image.width) * image.height;
    // Run-time images come with their edge colours in place (draw_list.h): uploaded as they are.
    SDL_Texture* texture = sized ? TextureOf(renderer_, image) : nullptr;
    if (!texture) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "image %llu not drawn: %s",
                    static_cast<unsigned long long>(image.id),
                    sized ? SDL_GetError() : "its size and pixels differ");
    }
    return texture;
}

SDL_Texture* SdlBackend::TextureFor(const TextureRef& ref) {
    if (ref.image && ref.image->id == 0) {
        // No id, so no telling whether its pixels changed: this draw only.
        SDL_Texture* texture = Upload(*ref.image);
        if (texture) transient_.push_back(texture);
        return texture;
    }
    if (ref.image) {
        auto [it, added] = imageTextures_.try_emplace(ref.image->id);
        if (added) it->second.texture = Upload(*ref.image);
        return it->second.texture;
    }
    // LoadNewSprites made every sprite of the frame a texture (or found it missing) before drawing began.
    auto it = spriteTextures_.find(ref.sprite->file.native());
    if (it == spriteTextures_.end()) return nullptr;
    return it->second.texture;
}

void SdlBackend::MarkUsed(const DrawList& list) {
    for (const DrawCommand& command : list.commands) {
        if (command.texture.sprite) {
            const auto it = spriteTextures_.find(command.texture.sprite->file.native());
            if (it != spriteTextures_.end()) it->second.lastUsed = presents_;
        } else if (command.texture.image && command.texture.image->id != 0) {
            const auto it = imageTextures_.find(command.texture.image->id);
            if (it != imageTextures_.end()) it->second.lastUsed = presents_;
        }
    }
}

void SdlBackend::DropUnusedTextures() {
    auto sweep = [this](auto& cache, std::uint64_t keep) {
        std::erase_if(cache, [this, keep](const auto& entry) {
            const CachedTexture& cached = entry.second;
            if (!cached.texture || cached.lastUsed + keep >= presents_) return false;
            SDL_DestroyTexture(cached.texture);
            return true;
        });
    };
    sweep(spriteTextures_, kKeepPresents);
    // A run-time image left out of the last frame has mostly been replaced (a glyph atlas that grew).
    sweep(imageTextures_, 1);
}

void SdlBackend::DropSpriteTexturesNotIn(const DrawList& list) {
    std::unordered_set<std::string_view> shown;
    for (const DrawCommand& command : list.commands) {
        if (command.texture.sprite) shown.insert(command.texture.sprite->file.native());
    }
    std::erase_if(spriteTextures_, [&](const auto& entry) {
        // A picture that failed stays known as failed, so it is not named in the log again.
        if (!entry.second.texture || shown.contains(entry.first)) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

std::size_t SdlBackend::SpriteTextureCount() const {
    return static_cast<std::size_t>(
        std::count_if(spriteTextures_.begin(), spriteTextures_.end(),
                      [](const auto& entry) { return entry.second.texture != nullptr; }));
}

void SdlBackend::DropAllTextures() {
    DropUnderLayer();
    auto drop = [](auto& cache) {
        for (auto& entry : cache) {
            if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        }
        cache.clear();
    };
    drop(spriteTextures_);
    drop(imageTextures_);
}

// ---- screenshots

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!hasPresented_) {
        error = "no screenshot of " + file.string() + ": no frame was presented yet";
        return false;
    }
    // The software renderer's surface still holds the presented frame; a GPU's back buffer does not.
    if (!software_ || redraw_) Draw(lastList_, RedrawPlan{});
    const int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!shot ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        error = "no screenshot of " + file.string() + ": " + SDL_GetError();
        return false;
    }
    // A screen has no transparency, whatever alpha the renderer's buffer keeps.
    for (int y = 0; y < h; ++y) {
        Uint8* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    if (!WritePicture(file, w, h, shot->pixels, shot->pitch, why)) {
        error = "no screenshot of " + file.string() + ": " + why;
        return false;
    }
    return true;
}

std::optional<PixelImage> ReadPngFile(const std::filesystem::path& file) {
    std::string error;
    return ReadPicture(file, 1, error);
}

}  // namespace platform

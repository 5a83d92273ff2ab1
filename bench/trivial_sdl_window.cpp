// The yardstick for start-up time and idle cost: plain SDL, no Playroom code. Opens a 1280 × 720 window
// with the renderer the game's SDL backend would choose, clears, presents once and prints how long that
// took. With --seconds N it then runs N seconds of a frame loop at rest (redrawn only when exposed, or
// every frame with --every-frame) and prints the CPU it used.
//
//   trivial_sdl_window [--software] [--seconds N] [--every-frame]
//
// The renderer choice repeats sdl_backend.cpp's on purpose: this program must not link the game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <thread>

#include <SDL.h>

namespace {

using Clock = std::chrono::steady_clock;

// A /dev/nvidia0 node settles it at once, whatever /dev/dri holds.
bool NoGpuDevice() {
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
    // When /dev/dri is missing or unreadable, is_empty returns false and sets ec, so ec has to be
    // tested as well for that case to count as no device.
    return std::filesystem::is_empty("/dev/dri", ec) || ec;
}

// Must run while the renderer's OpenGL context is current, as it is just after creation. A
// renderer of another kind, or one whose name cannot be read, counts as not on the CPU.
bool OpenGlOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six characters accepts "opengl" as well as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL, so the program needs no OpenGL library at link time.
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr;  // GL_RENDERER
    if (!name) return false;
    const std::string text = name;
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (text.find(cpu) != std::string::npos) return true;
    }
    return false;
}

// User plus system time of the whole process, all threads included; 1 s and 250,000 µs add up to
// 1.25.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    bool software = false, everyFrame = false;
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--software") {
            software = true;
        } else if (arg == "--every-frame") {
            everyFrame = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            // Text that is not a number reads as 0, which means no frame loop. A trailing
            // --seconds without a value fails the test above and ends in the usage message.
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--software] [--seconds N] [--every-frame]\n", argv[0]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    software = software || driver == "offscreen" || driver == "dummy" || NoGpuDevice();
    auto openWindow = [] {
        return SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    };
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        window = openWindow();
        if (window)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // OpenGL emulated on the CPU is turned down here, and the plain software renderer below
        // takes its place.
        if (renderer && OpenGlOnCpu(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        // Reached both when creation failed and when the renderer was turned down. The window goes
        // too, because the fallback opens its own under a different hint.
        if (!renderer && window) {
            SDL_DestroyWindow(window);
            window = nullptr;
        }
    }
    if (!renderer) {
        // Set before the window is opened, so that SDL does not put the software renderer's frames
        // on screen through a GPU texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = openWindow();
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    // Asking for vsync does not guarantee it, so the loop's pacing relies on what the renderer
    // reports.
    const bool vsync =
        (info.flags & SDL_RENDERER_SOFTWARE) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, 0xCF, 0xE8, 0xF6, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    draw();
    // The time includes SDL's start and any accelerated attempt that was given up.
    std::printf("first present: %.1f ms after start (video %s, renderer %s%s)\n", MillisecondsSince(start),
                driver.c_str(), info.name, vsync ? ", vsync" : "");
    if (seconds <= 0) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }

    // Taken after the first present, so start-up work stays out of the loop's figure.
    const double cpuBefore = CpuSeconds();
    const Clock::time_point loopStart = Clock::now();
    const auto end =
        loopStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    constexpr std::chrono::nanoseconds kPeriod{16'666'667};
    Clock::time_point nextTick = loopStart;
    long frames = 0, presents = 0;
    bool quit = false;
    while (!quit && Clock::now() < end) {
        bool redraw = everyFrame;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
        }
        if (redraw) {
            draw();
            ++presents;
        }
        ++frames;
        if (redraw && vsync) {
            // The present has already waited for the display, so there is no sleep. The tick still
            // moves with the clock, or a later frame at rest would find it far in the past.
            nextTick = Clock::now() + kPeriod;
        } else {
            nextTick += kPeriod;
            // More than one period late, the schedule restarts from now instead of racing through
            // the missed frames. With the tick at 100 ms and the clock at 150 ms it becomes 150;
            // at 110 ms it stays, and the next frame catches up.
            if (nextTick + kPeriod < Clock::now()) nextTick = Clock::now();
            std::this_thread::sleep_until(nextTick);
        }
    }
    // Measured rather than taken from --seconds, since a quit event can end the loop early. CPU
    // use of 0.05 s over 10 s prints as 0.50 %.
    const double wall = MillisecondsSince(loopStart) / 1000;
    std::printf("%ld frames, %ld presents in %.1f s: %.2f %% of a core\n", frames, presents, wall,
                100 * (CpuSeconds() - cpuBefore) / wall);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

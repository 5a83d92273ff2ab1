// The SDL window without a display: open on the offscreen or dummy video driver, draw, read back.
#include "platform/sdl_backend.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include <SDL.h>

#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace platform {
namespace {

constexpr int kWidth = 160, kHeight = 120;  // 4:3: the play field is ±6.67 × ±5 units

struct Rgb {
    int r, g, b;
};

// The pixel at (x, y) of a PNG, from the top-left.
Rgb PixelAt(const PixelImage& image, int x, int y) {
    const std::uint32_t p = image.rgba.at(static_cast<std::size_t>(y * image.width + x));
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>((p >> 16) & 0xFF)};
}

MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

DrawCommand Quad(Vec2 min, Vec2 max, Color color, TextureRef texture = {}) {
    DrawCommand c;
    c.texture = std::move(texture);
    c.vertices = {{{min.x, min.y}, color, {0, 1}},
                  {{max.x, min.y}, color, {1, 1}},
                  {{max.x, max.y}, color, {1, 0}},
                  {{min.x, max.y}, color, {0, 0}}};
    c.indices = {0, 1, 2, 0, 2, 3};
    return c;
}

class SdlBackendTest : public ::testing::TestWithParam<const char*> {
protected:
    SdlBackendTest()
        : dir_(std::filesystem::temp_directory_path() / ("playroom-sdl-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~SdlBackendTest() override { std::filesystem::remove_all(dir_); }

    // Opens a small window on the parameter's driver.
    std::unique_ptr<SdlBackend> Open() {
        SdlBackendOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = std::string(GetParam()) == "offscreen";
        if (!options.offscreen) setenv("SDL_VIDEODRIVER", GetParam(), 1);
        std::string error;
        auto backend = SdlBackend::Open(options, error);
        EXPECT_TRUE(backend) << error;
        return backend;
    }
    // Saves the backend's last frame and reads it back.
    PixelImage Shot(Backend& backend, const std::string& name) {
        std::string error;
        const auto file = dir_ / name;
        EXPECT_TRUE(backend.SaveScreenshot(file, error)) << error;
        auto image = ReadPngFile(file);
        EXPECT_TRUE(image) << file;
        return image ? *image : PixelImage{};
    }

    std::filesystem::path dir_;
};

TEST_P(SdlBackendTest, OpensWithTheSoftwareRendererAndTheAskedSize) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->VideoDriver(), GetParam());
    EXPECT_TRUE(backend->IsSoftware());
    EXPECT_FALSE(backend->HasVsync());
    EXPECT_FALSE(backend->IsHeadless());
    EXPECT_EQ(backend->ScreenSize(), (Vec2{kWidth, kHeight}));
    EXPECT_TRUE(backend->RedrawNeeded());  // nothing shown yet

    std::string error;
    EXPECT_FALSE(backend->SaveScreenshot(dir_ / "early.png", error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;
}

// A key press as SDL's keyboard reports it.
void PressKey(SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&event);
}

TEST_P(SdlBackendTest, F11TogglesFullscreenAndIsNoBackKey) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    ASSERT_FALSE(backend->IsFullscreen());
    PressKey(SDL_SCANCODE_F11);
    EXPECT_THAT(backend->PollEvents(), ::testing::IsEmpty());
    EXPECT_TRUE(backend->IsFullscreen());
    PressKey(SDL_SCANCODE_F11);
    backend->PollEvents();
    EXPECT_FALSE(backend->IsFullscreen());
    PressKey(SDL_SCANCODE_ESCAPE);
    const auto events = backend->PollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::BackKey);
    EXPECT_FALSE(backend->IsFullscreen());
}

TEST_P(SdlBackendTest, DrawsPlainAndBlendedQuadsWithYUp) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    DrawList list;
    list.clear = {0, 1, 0, 1};
    list.commands.push_back(Quad({-7, 0}, {7, 5}, {1, 0, 0, 1}));     // the top half
    list.commands.push_back(Quad({0, -5}, {7, 0}, {1, 1, 1, 0.5f}));  // half white over the bottom right
    backend->Present(list);
    EXPECT_FALSE(backend->RedrawNeeded());

    const PixelImage shot = Shot(*backend, "plain.png");
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    EXPECT_THAT(PixelAt(shot, 80, 20), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, 40, 100), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(shot, 120, 100), IsRgb(128, 255, 128));
}

// Turned quads are triangles, unturned ones may be drawn as rectangles; either way in the list's order.
TEST_P(SdlBackendTest, KeepsTheOrderOfTurnedAndUnturnedQuadsInOneCommand) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    DrawCommand shapes = Quad({-7, -5}, {7, 5}, {0, 1, 0, 1});                     // green everywhere
    const DrawCommand diamond = Quad({-1.5f, -1.5f}, {1.5f, 1.5f}, {1, 0, 0, 1});  // turned: |x| + |y| <= 3
    const DrawCommand dot = Quad({-1, -1}, {1, 1}, {0, 0, 1, 1});
    for (const DrawCommand* quad : {&diamond, &dot}) {
        const int base = static_cast<int>(shapes.vertices.size());
        for (DrawVertex v : quad->vertices) {
            if (quad == &diamond) v.position = {v.position.x - v.position.y, v.position.x + v.position.y};
            shapes.vertices.push_back(v);
        }
        for (int i : quad->indices) shapes.indices.push_back(base + i);
    }
    DrawList list;
    list.commands.push_back(shapes);
    backend->Present(list);

    const PixelImage shot = Shot(*backend, "order.png");
    EXPECT_THAT(PixelAt(shot, 80, 60), IsRgb(0, 0, 255));  // the dot, drawn last
    EXPECT_THAT(PixelAt(shot, 80, 30), IsRgb(255, 0, 0));  // inside the diamond, above the dot
    EXPECT_THAT(PixelAt(shot, 50, 30), IsRgb(0, 255, 0));  // outside the diamond's edge
    EXPECT_THAT(PixelAt(shot, 5, 5), IsRgb(0, 255, 0));
}

TEST_P(SdlBackendTest, SamplesRunTimeImagesTopRowFirst) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    auto image = std::make_shared<PixelImage>();
    image->id = NewPixelImageId();
    image->width = image->height = 4;  // quarters of red, green / blue, white
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            image->rgba.push_back(y < 2 ? (x < 2 ? 0xFF0000FF : 0xFF00FF00)
                                        : (x < 2 ? 0xFFFF0000 : 0xFFFFFFFF));
        }
    }
    DrawList list;
    list.commands.push_back(Quad({-20.0f / 3, -5}, {20.0f / 3, 5}, kWhite, {nullptr, image}));
    backend->Present(list);

    const PixelImage shot = Shot(*backend, "image.png");
    EXPECT_THAT(PixelAt(shot, 40, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, 120, 30), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(shot, 40, 90), IsRgb(0, 0, 255));
    EXPECT_THAT(PixelAt(shot, 120, 90), IsRgb(255, 255, 255));
}

// The whole path: a scene object's sprite, baked as a PNG, drawn by the engine's render step.
TEST_P(SdlBackendTest, EngineDrawsASpriteFromItsFile) {
    auto first = Open();
    ASSERT_TRUE(first);
    DrawList picture;
    picture.clear = {0, 1, 0, 1};                                     // green bottom half
    picture.commands.push_back(Quad({-7, 0}, {7, 5}, {1, 0, 0, 1}));  // red top half
    first->Present(picture);
    Shot(*first, "picture.png");
    SdlBackend& backend = *first;

    EngineOptions options;
    options.dataDir = dir_;
    Engine engine(options, std::move(first));
    Sprite sprite;
    sprite.name = "picture";
    sprite.file = dir_ / "picture.png";
    sprite.width = kWidth;
    sprite.height = kHeight;
    sprite.pixelsPerUnit = 12;  // 13.3 × 10 units: the whole screen at scale 1
    SceneObject& o = engine.CreateObject("picture");
    o.SetLocalPosition({-10.0f / 3, 0, 0});
    o.SetLocalScale({0.5f, 0.5f, 1});  // the left half of the screen, y from 30 to 90 pixels
    o.AddComponent<SpriteRenderer>(&sprite);
    engine.Step();

    const PixelImage shot = Shot(backend, "scene.png");
    EXPECT_THAT(PixelAt(shot, 40, 40), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, 40, 80), IsRgb(0, 255, 0));
    const Color clear = Renderer::kDefaultClear;
    EXPECT_THAT(PixelAt(shot, 40, 10),
                IsRgb(std::lround(clear.r * 255), std::lround(clear.g * 255), std::lround(clear.b * 255)));
    EXPECT_THAT(PixelAt(shot, 120, 60),
                IsRgb(std::lround(clear.r * 255), std::lround(clear.g * 255), std::lround(clear.b * 255)));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlBackendTest, ::testing::Values("offscreen", "dummy"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace platform

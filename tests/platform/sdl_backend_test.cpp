// The SDL window without a display: open on the offscreen or dummy video driver, draw, read back.
#include "platform/sdl_backend.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include <SDL.h>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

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

// A list for the 4:3 window of these tests, laid out for 4:3 (the tablet layout): the field fills it.
DrawList FieldList() {
    DrawList list;
    list.layoutAspect = 4.0f / 3.0f;
    return list;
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

// A frame to save as a picture file: red above, green below.
DrawList RedOverGreen() {
    DrawList picture = FieldList();
    picture.clear = {0, 1, 0, 1};
    picture.commands.push_back(Quad({-7, 0}, {7, 5}, {1, 0, 0, 1}));
    return picture;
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
        return Open(options);
    }
    std::unique_ptr<SdlBackend> Open(SdlBackendOptions options) {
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

// The game takes no typed text: X is told of an empty compose table, unless the user named one.
TEST_P(SdlBackendTest, NamesAnEmptyComposeTableUnlessTheUserNamedOne) {
    for (const char* named : {static_cast<const char*>(nullptr), "/home/child/.XCompose"}) {
        if (named) {
            setenv("XCOMPOSEFILE", named, 1);
        } else {
            unsetenv("XCOMPOSEFILE");
        }
        ASSERT_TRUE(Open());
        EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), named ? named : "/dev/null");
    }
    unsetenv("XCOMPOSEFILE");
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
    DrawList list = FieldList();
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
    DrawList list = FieldList();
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
    DrawList list = FieldList();
    list.commands.push_back(Quad({-20.0f / 3, -5}, {20.0f / 3, 5}, kWhite, {nullptr, image}));
    backend->Present(list);

    const PixelImage shot = Shot(*backend, "image.png");
    EXPECT_THAT(PixelAt(shot, 40, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, 120, 30), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(shot, 40, 90), IsRgb(0, 0, 255));
    EXPECT_THAT(PixelAt(shot, 120, 90), IsRgb(255, 255, 255));
}

// The software renderer redraws only what changed (composing the still layers under a steady motion);
// whatever changed, each frame must come out pixel for pixel as the same list drawn whole on a fresh
// window: pictures moving, growing, appearing and going, still ones between those that change, one card of
// a batch growing, with black bars round the field, and after the window changes size.
TEST_P(SdlBackendTest, RedrawingOnlyWhatChangedLooksLikeDrawingEverything) {
    auto image = std::make_shared<PixelImage>();  // stretched wherever it is drawn
    image->id = NewPixelImageId();
    image->width = image->height = 4;
    for (int i = 0; i < 16; ++i) image->rgba.push_back(i % 3 == 0 ? 0x80FF0000 : 0xFF00FFFF);
    auto texelForTexel = std::make_shared<PixelImage>();  // 12 pixels a unit: drawn unstretched in 4:3
    texelForTexel->id = NewPixelImageId();
    texelForTexel->width = texelForTexel->height = 12;
    for (int i = 0; i < 144; ++i) texelForTexel->rgba.push_back(i % 5 == 0 ? 0xFF2040FF : 0x80FFFFFF);
    DrawCommand turned = Quad({-1, -1}, {1, 1}, {1, 0, 1, 0.7f});
    for (DrawVertex& v : turned.vertices)
        v.position = {v.position.x - v.position.y, v.position.x + v.position.y};

    struct Frame {
        int width, height;  // the window
        float layoutAspect;
        float handX, pulse;  // a steady motion over still layers, and a picture growing on the other side
        bool dot, turned;    // commands that come and go
    };
    constexpr float kWide = 16.0f / 9, kTablet = 4.0f / 3;
    const Frame frames[] = {
        {kWidth, kHeight, kWide, -4, 1, false, false},  // bars above and below the 16:9 field
        {kWidth, kHeight, kWide, -3.7f, 1, false, false},
        {kWidth, kHeight, kWide, -3.4f, 1.1f, false, false},  // the same first change twice: composed
        {kWidth, kHeight, kWide, -3.1f, 1.2f, false, false},
        {kWidth, kHeight, kWide, -2.8f, 1.3f, false, false},
        {kWidth, kHeight, kWide, -2.8f, 1.3f, true, false},  // one appears
        {kWidth, kHeight, kWide, 0.25f, 1.3f, true, true},   // a jump, and a turned one appears
        {kWidth, kHeight, kWide, 0.25f, 1.3f, false, true},  // one goes
        {kWidth, kHeight, kWide, -6.5f, 1.2f, false, false},
        {kWidth, kHeight, kWide, -6.5f, 1.2f, false, false},
        {200, 100, kWide, -6.2f, 1.1f, false, false},  // a wider window: no bars, a wider field
        {200, 100, kWide, -5.9f, 1, false, false},
        {200, 100, kWide, -5.6f, 1, true, false},
        {kWidth, kHeight, kTablet, -5.3f, 1, true, false},  // the tablet layout fills the 4:3 window
        {kWidth, kHeight, kTablet, -5, 1.2f, true, false},
        {kWidth, kHeight, kTablet, -4.7f, 1.4f, false, false},
    };
    auto listOf = [&](const Frame& frame) {
        DrawList list;
        list.layoutAspect = frame.layoutAspect;
        list.clear = {0, 1, 0, 1};
        list.commands.push_back(Quad({-9, -5}, {9, 5}, {0.2f, 0.4f, 0.6f, 1}));  // a background
        list.commands.push_back(Quad({-5, 1}, {-3, 3}, kWhite, {nullptr, image}));
        list.commands.push_back(Quad({-9, -5}, {9, 5}, {0, 0, 0, 0.4f}));  // the dimming behind a panel
        list.commands.push_back(Quad({-4, -3}, {4, 4}, {1, 1, 1, 0.9f}, {nullptr, image}));  // the panel
        list.commands.push_back(Quad({-3.5f, 0}, {-2.5f, 1}, kWhite, {nullptr, texelForTexel}));
        if (frame.dot) list.commands.push_back(Quad({2, -4}, {3.3f, -2.7f}, {1, 1, 0, 0.5f}));
        if (frame.turned) list.commands.push_back(turned);
        const float half = 0.6f * frame.pulse;
        // A batch of three cards of one picture, the middle one pulsing: only it is drawn again.
        DrawCommand cards = Quad({-2.4f, -2.6f}, {-1.4f, -1.6f}, kWhite, {nullptr, image});
        for (const DrawCommand& card : {Quad({-0.7f - half / 2, -2.1f - half / 2},
                                             {-0.7f + half / 2, -2.1f + half / 2}, kWhite, {nullptr, image}),
                                        Quad({0.2f, -2.6f}, {1.2f, -1.6f}, kWhite, {nullptr, image})}) {
            for (int index : card.indices)
                cards.indices.push_back(index + static_cast<int>(cards.vertices.size()));
            cards.vertices.insert(cards.vertices.end(), card.vertices.begin(), card.vertices.end());
        }
        list.commands.push_back(cards);
        list.commands.push_back(
            Quad({2.5f - half, 1 - half}, {2.5f + half, 1 + half}, kWhite, {nullptr, image}));
        // A still picture between two that change, over part of the growing one.
        list.commands.push_back(Quad({2.8f, 0.2f}, {4, 1.4f}, kWhite, {nullptr, texelForTexel}));
        list.commands.push_back(
            Quad({frame.handX, -1}, {frame.handX + 1.5f, 0.5f}, {1, 1, 1, 0.8f}, {nullptr, image}));
        list.commands.push_back(Quad({-6, 4}, {6, 4.6f}, {1, 0, 0, 1}));  // a bar drawn last
        return list;
    };
    auto partial = Open();
    ASSERT_TRUE(partial);
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const Frame& frame = frames[i];
        if (partial->ScreenSize() !=
            Vec2(static_cast<float>(frame.width), static_cast<float>(frame.height))) {
            partial->SetWindowSize(frame.width, frame.height);
            partial->PollEvents();
        }
        partial->Present(listOf(frame));
        SdlBackendOptions options;
        options.width = frame.width;
        options.height = frame.height;
        auto whole = Open(options);
        ASSERT_TRUE(whole);
        whole->PollEvents();  // its window's first events, which would ask the other one to redraw
        whole->Present(listOf(frame));
        const PixelImage got = Shot(*partial, "partial.png"), want = Shot(*whole, "whole.png");
        ASSERT_EQ(got.width, frame.width);
        ASSERT_EQ(got.rgba.size(), want.rgba.size());
        std::size_t differing = 0;
        for (std::size_t p = 0; p < got.rgba.size(); ++p) differing += got.rgba[p] != want.rgba[p];
        EXPECT_EQ(differing, 0u);
    }
}

// The whole path: a scene object's sprite, baked as a PNG, drawn by the engine's render step.
TEST_P(SdlBackendTest, EngineDrawsASpriteFromItsFile) {
    auto first = Open();
    ASSERT_TRUE(first);
    first->Present(RedOverGreen());
    Shot(*first, "picture.png");
    SdlBackend& backend = *first;

    EngineOptions options;
    options.dataDir = dir_;
    Engine engine(options, std::move(first));
    engine.MainCamera().SetLayoutAspect(Camera::kTabletAspect);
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

// Textures live as long as the scene that shows them; a picture is one texture however many objects show
// it (clones of one template, or sprites of two paths baked from one file).
TEST_P(SdlBackendTest, HoldsOneTexturePerPictureOfTheSceneShown) {
    auto opened = Open();
    ASSERT_TRUE(opened);
    DrawList whole = FieldList();
    whole.commands.push_back(Quad({-7, -5}, {7, 5}, {1, 0, 0, 1}));
    opened->Present(whole);
    for (const char* name : {"menu", "shared", "game"}) Shot(*opened, std::string(name) + ".png");
    SdlBackend& backend = *opened;

    EngineOptions options;
    options.dataDir = dir_;
    Engine engine(options, std::move(opened));
    std::map<std::string, Sprite> sprites;
    for (const char* name : {"menu", "shared", "game"}) {
        Sprite& sprite = sprites[name];
        sprite.name = name;
        sprite.file = dir_ / (std::string(name) + ".png");
        sprite.width = kWidth;
        sprite.height = kHeight;
        sprite.pixelsPerUnit = 120;
    }
    Sprite sharedElsewhere = sprites["shared"];  // another path's sprite of the same file
    sharedElsewhere.resourcePath = "Elsewhere";
    auto show = [](Engine& e, const Sprite& sprite, int copies) {
        for (int i = 0; i < copies; ++i) {
            SceneObject& o = e.CreateObject(sprite.name + std::to_string(i));
            o.SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
            o.AddComponent<SpriteRenderer>(&sprite);
        }
    };
    engine.Scenes().Register(0, "menu", [&](Engine& e) {
        show(e, sprites["menu"], 1);
        show(e, sprites["shared"], 1);
    });
    engine.Scenes().Register(1, "game", [&](Engine& e) {
        show(e, sprites["game"], 40);
        show(e, sprites["shared"], 3);
        show(e, sharedElsewhere, 2);
    });

    for (int lap = 0; lap < 2; ++lap) {
        SCOPED_TRACE("lap " + std::to_string(lap + 1));
        engine.Scenes().LoadScene(0);
        engine.Step();
        EXPECT_EQ(backend.SpriteTextureCount(), 2u);  // menu, shared
        engine.Scenes().LoadScene(1);
        engine.Step();
        EXPECT_EQ(backend.SpriteTextureCount(), 2u);  // game (40 clones), shared (five objects): not the menu
    }
    // The picture kept across the change is still drawn.
    engine.Scenes().LoadScene(0);
    engine.Step();
    EXPECT_THAT(PixelAt(Shot(backend, "after.png"), kWidth / 2, kHeight / 2), IsRgb(255, 0, 0));
}

TEST_P(SdlBackendTest, DrawsTheWideFieldBetweenBlackBarsOnANarrowerScreen) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    DrawList list;  // laid out for 16:9 on the 4:3 window: a band 160 × 90 from y 15 to 105
    list.clear = {0, 1, 0, 1};
    list.commands.push_back(Quad({-20, 0}, {20, 20}, {1, 0, 0, 1}));  // far beyond the field's top
    backend->Present(list);
    const PixelImage shot = Shot(*backend, "bars.png");
    EXPECT_THAT(PixelAt(shot, 80, 5), IsRgb(0, 0, 0)) << "nothing spills onto the bars";
    EXPECT_THAT(PixelAt(shot, 80, 17), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, 80, 103), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(shot, 80, 115), IsRgb(0, 0, 0));
    EXPECT_THAT(PixelAt(shot, 1, 60), IsRgb(0, 255, 0)) << "the field spans the whole width";
}

TEST_P(SdlBackendTest, TheScreenIsWhatTheRendererDrawsToAfterEveryResize) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    const DrawList list = FieldList();
    for (const Vec2 size :
         {Vec2{800, 600}, Vec2{700, 700}, Vec2{600, 900}, Vec2{1280, 720}, Vec2{kWidth, kHeight}}) {
        backend->SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
        backend->PollEvents();
        EXPECT_EQ(backend->ScreenSize(), size);
        backend->Present(list);
        const PixelImage shot = Shot(*backend, "resized.png");
        EXPECT_EQ(shot.width, static_cast<int>(size.x));
        EXPECT_EQ(shot.height, static_cast<int>(size.y));
    }
}

TEST_P(SdlBackendTest, FullscreenOpensAtTheDisplaysSize) {
    SdlBackendOptions options;
    options.fullscreen = true;
    auto backend = Open(options);
    ASSERT_TRUE(backend);
    const Vec2 display = backend->DisplaySize();
    ASSERT_GT(display.x, 0);
    EXPECT_EQ(backend->ScreenSize(), display);
    backend->Present(FieldList());
    const PixelImage shot = Shot(*backend, "fullscreen.png");
    EXPECT_EQ(shot.width, static_cast<int>(display.x));
    EXPECT_EQ(shot.height, static_cast<int>(display.y));
}

// The engine on the window at several sizes, fullscreen among them: controls in the corners of the
// 16:9 layout are drawn on screen and a press on what is drawn reaches them.
TEST_P(SdlBackendTest, CornerControlsAreDrawnAndPressableAtEveryWindowSize) {
    struct Size {
        int width, height;
        bool fullscreen;
    };
    for (const Size size : {Size{1280, 720, false}, Size{800, 600, false}, Size{700, 700, false},
                            Size{600, 900, false}, Size{2000, 600, false}, Size{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                     (size.fullscreen ? " fullscreen" : ""));
        SdlBackendOptions options;
        options.width = size.width;
        options.height = size.height;
        options.fullscreen = size.fullscreen;
        auto opened = Open(options);
        ASSERT_TRUE(opened);
        SdlBackend& backend = *opened;
        EngineOptions engineOptions;
        engineOptions.dataDir = dir_;
        Engine engine(engineOptions, std::move(opened));
        SceneObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        int clicks = 0;
        auto corner = [&](const char* name, Vec2 anchorAt, Vec2 offset, Color color) -> SceneObject& {
            SceneObject& element = engine.CreateObject(name, &canvas);
            element.AddComponent<RectTransform>(RectDef::At(anchorAt, offset, {150, 150}));
            element.AddComponent<Image>(nullptr, color).plainColour = true;
            element.AddComponent<Button>().AddListener([&] { ++clicks; });
            return element;
        };
        SceneObject& topRight = corner("sound", anchor::kTopRight, {-110, -105}, {1, 0, 0, 1});
        SceneObject& bottomLeft = corner("exit", anchor::kBottomLeft, {110, 105}, {0, 0, 1, 1});
        engine.Step();

        const PixelImage shot = Shot(backend, "corners.png");
        ASSERT_EQ(Vec2(static_cast<float>(shot.width), static_cast<float>(shot.height)),
                  backend.ScreenSize());
        for (const auto& [element, rgb] :
             {std::pair{&topRight, Rgb{255, 0, 0}}, std::pair{&bottomLeft, Rgb{0, 0, 255}}}) {
            const Vec2 at = engine.MainCamera().WorldToScreen(element->Position());
            ASSERT_GE(at.x, 0);
            ASSERT_GE(at.y, 0);
            ASSERT_LT(at.x, static_cast<float>(shot.width));
            ASSERT_LT(at.y, static_cast<float>(shot.height));
            EXPECT_THAT(PixelAt(shot, static_cast<int>(at.x), static_cast<int>(at.y)),
                        IsRgb(rgb.r, rgb.g, rgb.b));
            engine.QueueInput({InputEvent::Kind::PointerDown, at});
            engine.Step();
            engine.QueueInput({InputEvent::Kind::PointerUp, at});
            engine.Step();
        }
        EXPECT_EQ(clicks, 2);
    }
}

// Half a second of frames that show nothing new and take no input is a screen at rest (frames then come
// at the slower rest pace); a frame that shows something new, or input, ends the rest at once.
TEST_P(SdlBackendTest, TheEngineRestsOnlyWhileNothingChangesAndNoInputComes) {
    auto opened = Open();
    ASSERT_TRUE(opened);
    EngineOptions options;
    options.dataDir = dir_;
    Engine engine(options, std::move(opened));
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& box = engine.CreateObject("box", &canvas);
    box.AddComponent<RectTransform>(RectDef::At(anchor::kCenter, {}, {100, 100}));
    box.AddComponent<Image>(nullptr, Color{1, 0, 0, 1}).plainColour = true;
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    };

    step(30);  // the first presents, then 29 quiet frames
    EXPECT_FALSE(engine.Resting());
    step(1);
    EXPECT_TRUE(engine.Resting());
    box.SetLocalPosition({10, 0, 0});
    step(1);
    EXPECT_FALSE(engine.Resting()) << "a frame that showed something new";
    step(30);
    EXPECT_TRUE(engine.Resting());
    engine.QueueInput({InputEvent::Kind::PointerMove, {5, 5}});
    step(1);
    EXPECT_FALSE(engine.Resting()) << "a frame with input";
}

// A picture that does not decode — missing, cut short, random bytes — is left out with one warning naming
// its file and the reason, once however often it is drawn. The pictures decode on worker threads: under
// the sanitizer this test also proves the workers leave nothing of SDL's behind (SDL keeps an error text
// per thread).
TEST_P(SdlBackendTest, NamesEveryPictureThatDoesNotDecodeOnce) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    DrawList whole;
    whole.commands.push_back(Quad({-7, -5}, {7, 5}, {1, 0, 0, 1}));
    backend->Present(whole);
    Shot(*backend, "whole.png");
    std::string png;
    {
        std::ifstream in(dir_ / "whole.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(dir_ / "cut.png", std::ios::binary) << png.substr(0, png.size() / 2);
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919) % 251);
    std::ofstream(dir_ / "noise.png", std::ios::binary) << noise;

    EngineOptions options;
    options.dataDir = dir_;
    options.printLevel = LogLevel::Off;
    Engine engine(options, std::move(backend));
    // A new set each frame, so each frame decodes on fresh worker threads; the first set is drawn again.
    constexpr int kRounds = 4;
    std::vector<Sprite> sprites(3 * kRounds);
    const char* kinds[] = {"missing", "cut", "noise"};
    for (int round = 0; round < kRounds; ++round) {
        for (int kind = 0; kind < 3; ++kind) {
            Sprite& sprite = sprites[static_cast<std::size_t>(round * 3 + kind)];
            sprite.name = std::string(kinds[kind]) + std::to_string(round);
            sprite.resourcePath = "Test/pictures";
            sprite.file = dir_ / (sprite.name + ".png");
            sprite.width = sprite.height = 16;
            if (kind > 0) fs::copy_file(dir_ / (std::string(kinds[kind]) + ".png"), sprite.file);
            engine.CreateObject(sprite.name).AddComponent<SpriteRenderer>(&sprite);
        }
        engine.Step();
        engine.Find("missing0")->SetLocalPosition({0.1f * static_cast<float>(round + 1), 0, 0});
    }
    engine.Step();
    for (const Sprite& sprite : sprites) {
        int lines = 0;
        for (const std::string& line : engine.GetLog().Lines()) {
            if (line.find("picture " + sprite.file.string() + " ") == std::string::npos) continue;
            ++lines;
            EXPECT_THAT(line, ::testing::HasSubstr("is not drawn: "));
            EXPECT_GT(line.size(), line.find("is not drawn: ") + 14) << "no reason: " << line;
        }
        EXPECT_EQ(lines, 1) << sprite.name;
    }
}

// The first frame's pictures decode while the window opens: the frame draws them as it draws any picture,
// one that fails is named once as any other, and one the frame does not draw is let go.
TEST_P(SdlBackendTest, FirstPicturesDecodedWhileTheWindowOpensDrawAsAnyOther) {
    {
        auto painter = Open();
        ASSERT_TRUE(painter);
        painter->Present(RedOverGreen());
        Shot(*painter, "picture.png");
        fs::copy_file(dir_ / "picture.png", dir_ / "unused.png");
    }
    std::ofstream(dir_ / "noise.png", std::ios::binary) << std::string(512, 'x');

    SdlBackendOptions window;
    window.width = kWidth;
    window.height = kHeight;
    window.firstPictures = {dir_ / "noise.png", dir_ / "picture.png", dir_ / "unused.png",
                            dir_ / "missing.png"};
    auto opened = Open(window);
    ASSERT_TRUE(opened);
    SdlBackend& backend = *opened;
    EngineOptions options;
    options.dataDir = dir_;
    options.printLevel = LogLevel::Off;
    Engine engine(options, std::move(opened));
    engine.MainCamera().SetLayoutAspect(Camera::kTabletAspect);
    std::vector<Sprite> sprites(3);
    const char* names[] = {"picture", "noise", "missing"};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i].name = names[i];
        sprites[i].file = dir_ / (std::string(names[i]) + ".png");
        sprites[i].width = kWidth;
        sprites[i].height = kHeight;
        sprites[i].pixelsPerUnit = 12;  // the whole screen at scale 1
        engine.CreateObject(names[i]).AddComponent<SpriteRenderer>(&sprites[i]).sortingOrder =
            -static_cast<int>(i);
    }
    engine.Step();

    const PixelImage shot = Shot(backend, "scene.png");
    EXPECT_THAT(PixelAt(shot, 80, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(shot, 80, 90), IsRgb(0, 255, 0));
    for (const char* failing : {"noise", "missing"}) {
        int lines = 0;
        for (const std::string& line : engine.GetLog().Lines()) {
            if (line.find("picture " + (dir_ / (std::string(failing) + ".png")).string() + " ") !=
                std::string::npos)
                ++lines;
        }
        EXPECT_EQ(lines, 1) << failing;
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlBackendTest, ::testing::Values("offscreen", "dummy"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace platform

// A headless game for tests: the real scene list and baked assets, a fresh store, and taps on named
// objects through the real pointer path.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "GameManager.h"
#include "UI/ConfirmDialog.h"
#include "content/scenes.h"
#include "platform/audio_mixer.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/object_address.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"

namespace game_testing {

// What a missing or unreadable resource leaves in the log.
inline bool IsResourceComplaint(const std::string& line) {
    for (const char* mark : {"resources:", "audio clip \"", "no font for family", "font family '"}) {
        if (line.find(mark) != std::string::npos) return true;
    }
    return false;
}

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        GameManager::_level = GameManager::Level::LETTERS;
        GameManager::_subLevel = 0;
        GameManager::isMuted = false;
        ConfirmDialog::result = ConfirmDialog::NONE;
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("playroom-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(++instances_));
        std::filesystem::remove_all(dataDir_);
        MakeEngine({1920, 1080}, "");
    }
    ~GameTest() override {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // A new engine (the game state stays: it is process-wide), e.g. for a tablet, on other assets or for
    // a kiosk session.
    void MakeEngine(platform::Vec2 screen, std::string deviceModel,
                    std::filesystem::path assetsDir = PLAYROOM_TEST_ASSETS_DIR, bool kiosk = false) {
        auto backend = std::make_unique<platform::HeadlessBackend>(1.0 / 60, screen);
        backend_ = backend.get();
        platform::EngineOptions options;
        options.assetsDir = std::move(assetsDir);
        options.dataDir = dataDir_;
        options.deviceModel = std::move(deviceModel);
        options.printLevel = platform::LogLevel::Error;
        engine_.reset();  // one engine at a time holds the data folder
        options.kiosk = kiosk;
        engine_ = std::make_unique<platform::Engine>(options, std::move(backend));
        content::RegisterScenes(*engine_);
    }

    platform::Engine& engine() { return *engine_; }

    static constexpr int kStartupScene = GameManager::kStartupScene;
    static constexpr int kMenuScene = static_cast<int>(GameManager::Scenes::MENU);
    static constexpr int SceneIndex(GameManager::Scenes scene) { return static_cast<int>(scene); }

    // Loads a scene and runs its first frame, so every object has started.
    void Open(int scene) {
        engine_->Scenes().LoadScene(scene);
        Step(2);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    // Real seconds of frames (game time too at time scale 1).
    void StepSeconds(double seconds) {
        const double end = engine_->Time().RealTime() + seconds - 1e-9;
        while (engine_->Time().RealTime() < end) engine_->Step();
    }

    // The object at `address` (a name, a path or "Type#k"); fails the test if there is none.
    platform::SceneObject& At(const std::string& address) {
        platform::SceneObject* object = platform::FindByAddress(*engine_, address);
        EXPECT_NE(object, nullptr) << "no object at " << address;
        if (!object) throw std::runtime_error("no object at " + address);
        return *object;
    }
    template <class T>
    T& Get(const std::string& address) {
        T* component = At(address).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component at " + address);
        return *component;
    }

    // Taps the middle of a UI element or a world object: press this frame, release the next.
    void Tap(const std::string& address) { TapAt(Centre(At(address))); }
    void TapAt(platform::Vec2 world) {
        Queue(platform::InputEvent::Kind::PointerDown, world);
        Step();
        Queue(platform::InputEvent::Kind::PointerUp, world);
        Step();
    }
    // Presses on a UI element or world object and holds; Release lets go where the pointer is.
    void Press(const std::string& address) {
        pointer_ = Centre(At(address));
        Queue(platform::InputEvent::Kind::PointerDown, pointer_);
        Step();
    }
    void MoveTo(platform::Vec2 world) {
        pointer_ = world;
        Queue(platform::InputEvent::Kind::PointerMove, world);
        Step();
    }
    void Release() {
        Queue(platform::InputEvent::Kind::PointerUp, pointer_);
        Step();
    }
    // The window's close button (or a closing shortcut the desktop turns into it).
    void CloseWindow() {
        backend_->Queue({platform::InputEvent::Kind::Quit, {}});
        Step();
    }
    void BackKey() {
        backend_->Queue({platform::InputEvent::Kind::BackKey, {}});
        Step();
    }

    // The dump (and a script's `field` query) shows each of `names` for this component.
    static void ExpectShows(const platform::Component& component,
                            std::initializer_list<std::string_view> names) {
        platform::Inspector inspector;
        component.Inspect(inspector);
        for (std::string_view name : names) {
            EXPECT_TRUE(inspector.Json().contains(std::string(name)))
                << component.TypeName() << " does not show " << name;
        }
    }

    static platform::Vec2 Centre(const platform::SceneObject& object) {
        if (auto* rect = object.GetComponent<platform::RectTransform>()) {
            const auto corners = rect->WorldCorners();
            return (corners[0] + corners[2]) * 0.5f;
        }
        return object.Position().XY();
    }

private:
    void Queue(platform::InputEvent::Kind kind, platform::Vec2 world) {
        backend_->Queue({kind, engine_->MainCamera().WorldToScreen({world.x, world.y, 0})});
    }

    static inline int instances_ = 0;
    platform::Vec2 pointer_{};
    std::filesystem::path dataDir_;
    platform::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace game_testing

// Engine: owns the scene's objects and every platform service, and runs the frame loop.
//
// Each frame (Step), in this order:
//   1. clock: real delta (capped at 0.1 s; fixed when headless) and game delta = real × time scale
//   2. input: the backend's events become this frame's pointer and keys
//   3. start: Start of every active, enabled component not started yet, in creation order
//   4. contacts among trigger areas (trigger_area.h)
//   5. pointer: press, drag and release dispatch, UI first (press_area.h)
//   6. frame handling: Update of every active, enabled, started component, in creation order
//   7. routines whose wait is over resume (routine.h)
//   8. delayed calls and delayed destroys that are due (game time)
//   9. effects advance: animators, clip animations, particles, trails, audio scheduling
//  10. destroyed objects are removed (a destroyed object is inactive to everyone from the Destroy call)
//  11. a requested scene load replaces the scene; the new objects start next frame
//  12. render and present, only if something visible changed (never headless)
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio_mixer.h"
#include "backend.h"
#include "camera.h"
#include "clock.h"
#include "delayed_calls.h"
#include "device.h"
#include "engine_options.h"
#include "font_library.h"
#include "input.h"
#include "log.h"
#include "persistent_store.h"
#include "random.h"
#include "ref.h"
#include "renderer.h"
#include "resources.h"
#include "routine_scheduler.h"
#include "scene_list.h"
#include "scene_object.h"
#include "template.h"

namespace platform {

class ContactSystem;
class PointerDispatch;
class FrameAdvancing;
class TriggerArea;

class Engine {
public:
    Engine(EngineOptions options, std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- objects
    // A new active object (a root when `parent` is null).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroys the object and its descendants now (removed at the end of the frame) or after `delay`
    // seconds of game time. Null and already destroyed objects are ignored.
    void Destroy(SceneObject* object, float delay = 0);
    // Builds a clone of `source` at world `position`, unrotated, under `parent` (null: a root).
    SceneObject& Instantiate(const Template& source, Vec3 position, SceneObject* parent = nullptr);
    // Every live object in creation order.
    std::vector<SceneObject*> Objects() const;
    // Live root objects in creation order.
    std::vector<SceneObject*> Roots() const;
    // The first live object named `name` (active or not), in creation order, or null.
    SceneObject* Find(std::string_view name) const;
    std::size_t ObjectCount() const;
    // Counts the changes of parent so far (a new object under a parent counts): a layout that has seen the
    // same count has seen every element where it is now.
    std::uint64_t ParentChanges() const { return parentChanges_; }
    // Every live trigger area in creation order (the contact step's candidates).
    const std::vector<TriggerArea*>& TriggerAreas() const { return triggerAreas_; }

    // ---- services
    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }
    Input& GetInput() { return input_; }
    Camera& MainCamera() { return camera_; }
    Log& GetLog() { return log_; }
    SceneList& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }
    Backend& GetBackend() { return *backend_; }
    Random& Rand() { return random_; }
    // The store opens its file on first use.
    PersistentStore& Store();
    Resources& GetResources() { return resources_; }
    FontLibrary& Fonts() { return fonts_; }
    AudioMixer& Audio() { return audio_; }
    Renderer& GetRenderer() { return renderer_; }
    const Device& GetDevice() const { return device_; }
    Device& GetDevice() { return device_; }
    const EngineOptions& Options() const { return options_; }

    // ---- input from automation
    // Adds an event to the next frame's input, after the backend's own (robot, monkey, scripts).
    void QueueInput(InputEvent event) { injected_.push_back(event); }

    // ---- frame loop
    // Runs one frame (the order above).
    void Step();
    // Sleeps until the next frame is due (a no-op headless). While resting, frames come at the backend's
    // slower rest pace, and at once when input arrives.
    void WaitForNextFrame();
    // True once half a second of frames in a row showed nothing new and took no input: a screen at rest.
    // Routines, delayed calls and motions then run on up to a rest period late.
    bool Resting() const { return quietFrames_ >= kQuietFramesBeforeRest; }
    // Runs frames until Quit (or the window closes, except in a kiosk session), pacing them with the backend.
    void Run();
    // Ends Run after the current frame.
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    // Takes a quit back (the monkey restarts a game that a child quit).
    void CancelQuit() { quit_ = false; }

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component& component);
    void Awaken(Component& component);
    void AwakenPending();
    void MarkDestroyed(SceneObject& object);
    void RunStarts();
    void RunUpdates();
    void AdvanceEffects();
    void RemoveDestroyed();
    void ReplaceScene(int index);
    void DestroyEverything();

    EngineOptions options_;
    std::unique_ptr<Backend> backend_;
    Log log_;
    Clock clock_;
    Input input_;
    Camera camera_;
    SceneList scenes_{log_};
    RoutineScheduler routines_{clock_, log_};
    DelayedCalls delayed_{clock_};
    Random random_;
    std::unique_ptr<PersistentStore> store_;
    Resources resources_;
    FontLibrary fonts_{log_};
    std::uint64_t parentChanges_ = 0;
    static constexpr int kQuietFramesBeforeRest = 30;
    int quietFrames_ = 0;  // frames in a row that presented nothing and had no input, up to the rest
    AudioMixer audio_{&log_};
    Device device_;
    Renderer renderer_{*this};
    std::unique_ptr<ContactSystem> contacts_;
    std::unique_ptr<PointerDispatch> pointer_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
    std::vector<Component*> components_;                 // creation order
    std::vector<std::pair<Component*, FrameAdvancing*>> advancing_;
    std::vector<TriggerArea*> triggerAreas_;
    std::vector<Component*> pendingAwake_;
    std::vector<InputEvent> injected_;
    int buildDepth_ = 0;
    std::uint64_t nextCreationIndex_ = 1;
    bool hasDestroyed_ = false;
    bool quit_ = false;
};

}  // namespace platform

/*
 * Keeps the scene's objects and drives their components through each frame. objects_ owns the
 * objects, while components_, advancing_, triggerAreas_ and pendingAwake_ hold plain pointers that
 * must be dropped before the objects are freed. Destruction therefore has two stages: Destroy
 * marks a subtree, and RemoveDestroyed later clears the lists and frees the memory. Creation is
 * staged too: while buildDepth_ is above 0, Register queues components, and AwakenPending wakes
 * them once the outermost build is done.
 */
#include "engine.h"

#include <algorithm>

#include "contact_system.h"
#include "data_dir.h"
#include "drawable.h"
#include "frame_hooks.h"
#include "pointer_dispatch.h"
#include "trigger_area.h"

namespace platform {

// Members are built in the order engine.h declares them, so options_ and log_ must stay above
// random_ and resources_, which use them here.
Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)),
      backend_(std::move(backend)),
      random_(options_.seed),
      resources_(options_.assetsDir.empty() ? DefaultAssetsDir() : options_.assetsDir, log_),
      device_{options_.deviceModel},
      contacts_(std::make_unique<ContactSystem>()),
      pointer_(std::make_unique<PointerDispatch>()) {
    log_.SetPrintLevel(options_.printLevel);
    backend_->AttachLog(log_);
    camera_.SetScreenSize(backend_->ScreenSize());
}

PersistentStore& Engine::Store() {
    if (!store_) {
        const auto dir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
        store_ = std::make_unique<PersistentStore>(dir / PersistentStore::kFileName, log_);
    }
    return *store_;
}

Engine::~Engine() {
    // Done in the body, while every service member still exists for the OnDisable and OnDestroy
    // handlers this runs.
    DestroyEverything();
}

// ---- objects

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(
        std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), nextCreationIndex_++)));
    SceneObject& object = *objects_.back();
    if (parent) object.SetParent(parent, false);
    return object;
}

SceneObject& Engine::Instantiate(const Template& source, Vec3 position, SceneObject* parent) {
    // A depth and not a flag, because a build may instantiate another template: only the outermost
    // call, back at 0, wakes the components.
    ++buildDepth_;
    SceneObject& root = CreateObject(source.Name(), parent);
    source.BuildInto(root);
    root.SetPosition(position);
    // Cancels the parent's rotation: under a parent turned by 30 degrees the root gets -30
    // locally. Position and rotation are set before the waking below, so OnEnable finds the clone
    // in its place.
    root.SetLocalRotation(parent ? -parent->Rotation() : 0);
    --buildDepth_;
    if (buildDepth_ == 0) AwakenPending();
    return root;
}

void Engine::Destroy(SceneObject* object, float delay) {
    if (!object || object->IsDestroyed()) return;
    if (delay > 0) {
        // The Ref reads null if the object is destroyed before the delay is over, and Destroy then
        // ignores the call.
        delayed_.Add(nullptr, delay, [this, target = Ref<SceneObject>(object)] { Destroy(target.Get()); });
        return;
    }
    MarkDestroyed(*object);
    hasDestroyed_ = true;
}

// Everything in the subtree turns inactive at once: OnDisable, routines and delayed calls end, Refs
// read null. The memory stays until the frame's removal step.
void Engine::MarkDestroyed(SceneObject& object) {
    for (SceneObject* child : object.children_) {
        if (!child->destroyed_) MarkDestroyed(*child);
    }
    // Read before destroyed_ is set, because a destroyed object counts as inactive and its
    // components would miss OnDisable. Children are marked first for the same reason, while their
    // parent still counts as active.
    const bool wasActive = object.ActiveInHierarchy();
    object.destroyed_ = true;
    object.lifetime_->alive = false;
    for (const auto& c : object.components_) {
        routines_.StopOwnedBy(c.get());
        delayed_.CancelOwnedBy(c.get());
        // Only a component that heard OnEnable hears OnDisable, and clearing the flag first keeps
        // it to one call.
        if (wasActive && c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
}

std::vector<SceneObject*> Engine::Objects() const {
    std::vector<SceneObject*> live;
    live.reserve(objects_.size());
    for (const auto& o : objects_) {
        if (!o->destroyed_) live.push_back(o.get());
    }
    return live;
}

std::vector<SceneObject*> Engine::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && !o->parent_) roots.push_back(o.get());
    }
    return roots;
}

SceneObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

std::size_t Engine::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_; }));
}

// ---- component lifecycle

void Engine::Register(Component& component) {
    // Objects and components draw from one counter, so their indices never coincide. The component
    // must be fully constructed by now, or the casts below would not find its derived type.
    component.creationIndex_ = nextCreationIndex_++;
    component.drawable_ = dynamic_cast<const Drawable*>(&component);
    components_.push_back(&component);
    if (auto* advancing = dynamic_cast<FrameAdvancing*>(&component))
        advancing_.emplace_back(&component, advancing);
    if (auto* area = dynamic_cast<TriggerArea*>(&component)) triggerAreas_.push_back(area);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&component);
    } else {
        Awaken(component);
    }
}

// A component is awake once the build that created it is finished; from then on it hears OnEnable.
void Engine::Awaken(Component& component) {
    if (buildDepth_ > 0 && !component.awake_) return;  // its build is still filling it in
    component.awake_ = true;
    // enableNotified_ makes repeated calls harmless: OnEnable is not sent again until the flag has
    // been cleared.
    if (!component.enableNotified_ && component.enabled_ && component.object_->ActiveInHierarchy()) {
        component.enableNotified_ = true;
        component.OnEnable();
    }
}

void Engine::AwakenPending() {
    // Taken out of the member first, since an OnEnable may instantiate more and change
    // pendingAwake_ during the loop.
    const auto pending = std::exchange(pendingAwake_, {});
    for (Component* c : pending) {
        if (!c->object_->destroyed_) {
            c->awake_ = true;
            Awaken(*c);
        }
    }
}

void Engine::RunStarts() {
    // Components created by a Start in this step start in this step too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component that is inactive or disabled now is not lost: it is looked at again each
        // frame until it can start.
        if (c->started_ || !c->awake_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates() {
    // The count is fixed up front, so components added by an Update wait for the next frame.
    // Indexing stays valid when the vector grows, which iterators would not.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    }
}

void Engine::AdvanceEffects() {
    const std::size_t count = advancing_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pair is copied, because AdvanceFrame may add a component and move the vector's
        // storage. started_ is not checked, so an effect created by an Update can advance before
        // its own Start.
        auto [component, advancing] = advancing_[i];
        if (component->IsActiveAndEnabled()) advancing->AdvanceFrame();
    }
}

void Engine::RemoveDestroyed() {
    if (!hasDestroyed_) return;
    hasDestroyed_ = false;
    for (const auto& o : objects_) {
        if (!o->destroyed_) continue;
        for (const auto& c : o->components_) c->OnDestroy();
    }
    // Reads through the component to its object, so these lists have to be purged before objects_
    // frees anything.
    auto gone = [](const Component* c) { return c->object_->destroyed_; };
    std::erase_if(components_, gone);
    std::erase_if(advancing_, [&](const auto& entry) { return gone(entry.first); });
    std::erase_if(triggerAreas_, gone);
    std::erase_if(pendingAwake_, [](const Component* c) { return c->object_->destroyed_; });
    // Unlink from live parents first; destroyed parents go away with their children.
    for (const auto& o : objects_) {
        if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_)
            std::erase(o->parent_->children_, o.get());
    }
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

void Engine::DestroyEverything() {
    routines_.StopAll();
    delayed_.CancelAll();
    contacts_->Reset();
    pointer_->Reset();
    for (const auto& o : objects_) {
        // Marking the roots is enough, as MarkDestroyed goes down through the children.
        if (!o->destroyed_ && !o->parent_) MarkDestroyed(*o);
    }
    // MarkDestroyed does not set this flag itself, and without it RemoveDestroyed would return at
    // once.
    hasDestroyed_ = true;
    RemoveDestroyed();
    // Destroying may have queued new work (OnDisable or OnDestroy handlers); none of it outlives the scene.
    routines_.StopAll();
    delayed_.CancelAll();
}

void Engine::ReplaceScene(int index) {
    DestroyEverything();
    audio_.Clips().NewScene();
    // Held above 0 for the whole build, so no component hears OnEnable before all of the scene's
    // objects exist.
    ++buildDepth_;
    scenes_.Build(index, *this);
    --buildDepth_;
    AwakenPending();
    backend_->SceneChanged();
}

// ---- frame loop

void Engine::Step() {
    clock_.BeginFrame(backend_->BeginFrame());
    scenes_.currentFrame_ = clock_.FrameCount();
    auto events = backend_->PollEvents();
    events.insert(events.end(), injected_.begin(), injected_.end());
    // Emptied before any game code runs, so input queued during this frame is kept for the next
    // one.
    injected_.clear();
    input_.BeginFrame(events);
    camera_.SetScreenSize(backend_->ScreenSize());
    if (input_.QuitRequested()) {
        if (options_.kiosk)
            log_.Info("kiosk: the window's close request is ignored");
        else
            quit_ = true;
    }

    RunStarts();
    contacts_->Step(*this);
    pointer_->Step(*this);
    RunUpdates();
    routines_.ResumeDue();
    delayed_.RunDue();
    AdvanceEffects();
    audio_.AdvanceFrame(clock_.UnscaledDeltaTime(), backend_->IsHeadless());
    RemoveDestroyed();
    // Comes after all game code, so nothing in this frame still runs on the old scene's objects,
    // and before rendering, so the new scene can be drawn in this same frame.
    if (auto load = scenes_.TakeDueLoad(clock_.FrameCount())) ReplaceScene(*load);
    const bool presented = !backend_->IsHeadless() && renderer_.RenderIfChanged();
    // Counts up to 30 and stays there: 29 quiet frames and one more reach rest, and a single event
    // or presented frame sets it back to 0.
    quietFrames_ = presented || !events.empty() ? 0 : std::min(quietFrames_ + 1, kQuietFramesBeforeRest);
}

void Engine::WaitForNextFrame() {
    backend_->WaitForNextFrame(Resting());
}

// If quit_ is already set, no frame runs at all, so CancelQuit has to come before a second Run.
void Engine::Run() {
    while (!quit_) {
        Step();
        WaitForNextFrame();
    }
}

}  // namespace platform

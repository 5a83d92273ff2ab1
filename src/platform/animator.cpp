/*
 * Turns trigger names into clips and hands them to the clip player, which moves the object once
 * per AdvanceFrame. Start, SetTrigger and AdvanceFrame all go through Begin first, so the default
 * pose and entry clip are applied once, whichever call comes first.
 */
#include "animator.h"

#include <utility>

#include "component_fields.h"
#include "engine.h"
#include "scene_object.h"

namespace platform {

void Animator::AddClip(std::string trigger, AnimationClip clip) {
    // The player holds its own shared pointer, so replacing the map entry leaves a running clip
    // alive.
    clips_[std::move(trigger)] = std::make_shared<const AnimationClip>(std::move(clip));
}

bool Animator::HasClip(std::string_view trigger) const {
    return Find(trigger) != nullptr;
}

std::shared_ptr<const AnimationClip> Animator::Find(std::string_view trigger) const {
    const auto it = clips_.find(trigger);
    return it == clips_.end() ? nullptr : it->second;
}

void Animator::SetTrigger(std::string_view trigger) {
    // Must come first: a later Begin would replace this trigger's clip with the entry clip.
    Begin();
    if (log_.size() == kMaxTriggerLog) log_.erase(log_.begin());
    log_.emplace_back(trigger);
    if (auto clip = Find(trigger)) {
        player_.Play(std::move(clip));
        state_ = trigger;
    }
    for (const Ref<Animator>& part : parts_) {
        if (part) part->SetTrigger(trigger);
    }
}

void Animator::AddPart(Animator& part) {
    // Triggers are passed on recursively, so parts must not form a cycle.
    parts_.emplace_back(&part);
}

void Animator::Start() {
    Begin();
}

void Animator::Begin() {
    if (std::exchange(begun_, true)) return;
    if (auto pose = Find(defaultState)) {
        player_.TakePose(Object(), *pose);
        state_ = defaultState;
    }
    if (auto entry = Find(entryState)) {
        player_.Play(std::move(entry));
        state_ = entryState;
    }
}

void Animator::AdvanceFrame() {
    Begin();
    const Clock& clock = GetEngine().Time();
    player_.Advance(Object(),
                    updateMode == UpdateMode::GameTime ? clock.DeltaTime() : clock.UnscaledDeltaTime());
}

void Animator::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("triggerLog", log_);
    inspector.Field("state", state_);
    inspector.Field("playing", player_.Clip() ? std::string_view(player_.Clip()->name) : std::string_view());
    inspector.Field("time", player_.Time());
    inspector.Field("updateMode", updateMode == UpdateMode::GameTime ? "GameTime" : "UnscaledTime");
}

// The condition holds a Ref, so it can tell when the animator is gone.
WaitForClip::WaitForClip(const Animator& animator)
    : WaitUntil{[animator = Ref<const Animator>(&animator)] { return !animator || !animator->IsPlaying(); }} {
}

}  // namespace platform

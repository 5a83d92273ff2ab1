/*
 * Keeps the registered scenes and at most one waiting load request. The load calls go through
 * Queue, which stamps the request with the frame it falls due in; TakeDueLoad hands it over once
 * that frame is reached, and Build runs the scene's function.
 */
#include "scene_list.h"

#include <string>

namespace platform {

void SceneList::Register(int index, std::string name, SceneBuild build) {
    scenes_[index] = Entry{std::move(name), std::move(build)};
}

std::optional<int> SceneList::IndexOf(std::string_view name) const {
    // The map is ordered by index, so of two scenes with the same name the lower index is found.
    for (const auto& [index, entry] : scenes_) {
        if (entry.name == name) return index;
    }
    return std::nullopt;
}

void SceneList::Queue(int index, bool async) {
    if (!scenes_.contains(index)) {
        log_.Error("no scene is registered at index " + std::to_string(index) + "; the load is ignored");
        return;
    }
    // Overwrites a waiting request. With currentFrame_ at 7, a plain load is due in frame 7 and an
    // asynchronous one in frame 8.
    pending_ = {index, currentFrame_ + (async ? 1 : 0)};
}

void SceneList::LoadScene(int index) {
    Queue(index, false);
}
void SceneList::LoadSceneAsync(int index) {
    Queue(index, true);
}

void SceneList::LoadSceneAsync(std::string_view name) {
    if (auto index = IndexOf(name)) {
        Queue(*index, true);
    } else {
        log_.Error("no scene is registered as \"" + std::string(name) + "\"; the load is ignored");
    }
}

const std::string& SceneList::ActiveName() const {
    // Static, because the function returns a reference that must outlive the call even when no
    // registered scene is active.
    static const std::string kNone;
    auto it = scenes_.find(activeIndex_);
    return it == scenes_.end() ? kNone : it->second.name;
}

std::optional<int> SceneList::TakeDueLoad(std::uint64_t frame) {
    if (!pending_ || pending_->dueFrame > frame) return std::nullopt;
    const int index = pending_->index;
    pending_.reset();
    return index;
}

void SceneList::Build(int index, Engine& engine) {
    // Set before the build function runs, so code called from it already sees the new index.
    activeIndex_ = index;
    scenes_.at(index).build(engine);
}

}  // namespace platform

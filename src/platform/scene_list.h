// The scene list: build functions registered by index and name, and load requests. A request replaces
// the scene in the frame's scene step: a plain load at the end of the frame it was made in, an
// asynchronous one at the end of the next frame (so a loading panel is drawn). The newest request wins.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "log.h"

namespace platform {

class Engine;

class SceneList {
public:
    using SceneBuild = std::function<void(Engine&)>;

    explicit SceneList(Log& log) : log_(log) {}

    // Registers the scene built by `build` under `index` and `name` (replacing an earlier one).
    void Register(int index, std::string name, SceneBuild build);
    bool IsRegistered(int index) const { return scenes_.contains(index); }
    // Index of the scene registered as `name`, if any.
    std::optional<int> IndexOf(std::string_view name) const;

    // Requests a load; an index or name nobody registered logs an error and changes nothing.
    void LoadScene(int index);
    void LoadSceneAsync(int index);
    void LoadSceneAsync(std::string_view name);

    // The scene on screen (-1 before the first load) and its name.
    int ActiveIndex() const { return activeIndex_; }
    const std::string& ActiveName() const;
    bool HasPendingLoad() const { return pending_.has_value(); }

    // The load due at the end of frame `frame`, taken out of the queue. Engine only.
    std::optional<int> TakeDueLoad(std::uint64_t frame);
    // Builds scene `index` and makes it the active one. Engine only.
    void Build(int index, Engine& engine);

private:
    struct Entry {
        std::string name;
        SceneBuild build;
    };
    struct LoadRequest {
        int index;
        std::uint64_t dueFrame;
    };

    void Queue(int index, bool async);

    Log& log_;
    std::map<int, Entry> scenes_;
    std::optional<LoadRequest> pending_;
    int activeIndex_ = -1;
    std::uint64_t currentFrame_ = 0;
    friend class Engine;
};

}  // namespace platform

// The monkey: random presses, drags, releases, back keys and button clicks across the menu and every
// level scene reachable from it — or, sent to one scene, in that scene only (it goes back in whenever an
// event leaves it) — checking after each event that nothing broke:
//   - the start-up scene and the menu never run with the time scale at 0;
//   - no button on screen stays non-interactable longer than the longest disabling wait (5 s), unless it
//     is greyed on purpose (Button::staysDisabled);
//   - the number of objects stays bounded (no leak of clones);
//   - in a kiosk session (EngineOptions::kiosk) the game never quits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace robot {

struct MonkeyOptions {
    int events = 1000;
    std::uint64_t seed = 1;
    double longestButtonWait = 5.0;  // seconds of real time a shown button may stay disabled
    std::size_t maxObjects = 5000;
    std::optional<int> stayInScene;  // the scene every event is sent in; none: wherever play leads
};

struct MonkeyReport {
    std::uint64_t seed = 0;
    int events = 0;
    std::map<std::string, int> kinds;  // events sent, by kind
    std::map<int, int> scenes;         // events sent in each scene
    std::vector<std::string> violations;

    // One JSON line: seed, events, kinds, scenes, violations.
    std::string Summary() const;
};

// Sends `options.events` events to the running game; `step` runs one frame.
MonkeyReport RunMonkey(platform::Engine& engine, const MonkeyOptions& options,
                       const std::function<void()>& step);

}  // namespace robot

/*
 * Drives the running game with random input and tests its invariants after every frame. Run picks
 * an event, sends it through `pointer_` and lets some frames pass. The pointer's step callback
 * runs one frame and then Check, so the rules are tested during gestures and waits too, not only
 * between events. Counts and violations gather in `report_`, which Run returns at the end.
 * `buttons_` serves both the choice of a click target and the timing of disabled buttons.
 */
#include "robot/monkey.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "GameManager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "robot/pointer.h"
#include "robot/scene_reading.h"

namespace robot {

namespace {

using platform::Vec2;

constexpr int kStartupScene = GameManager::kStartupScene;
constexpr int kMenuScene = static_cast<int>(GameManager::Scenes::MENU);
constexpr std::size_t kMaxViolations = 20;
constexpr double kSlack = 0.25;  // a frame or two past a wait is the wait ending, not a fault

class Monkey {
public:
    // The callback keeps `this` and a reference to `step`, so the monkey must stay where it was
    // built and `step` must outlive it. RunMonkey ensures both by running a temporary.
    Monkey(platform::Engine& engine, const MonkeyOptions& options, const std::function<void()>& step)
        : engine_(engine),
          options_(options),
          random_(options.seed ^ 0x6d6f6e6b6579ULL),
          pointer_(engine, [this, &step] {
              step();
              Check();
          }) {
        report_.seed = options.seed;
    }

    MonkeyReport Run() {
        if (options_.stayInScene) engine_.Scenes().LoadScene(*options_.stayInScene);
        pointer_.Wait(1);  // the first scene loads
        for (int i = 0; i < options_.events; ++i) {
            // Counted before sending, so an event that changes the scene is credited to the one it
            // was sent in.
            ++report_.scenes[engine_.Scenes().ActiveIndex()];
            SendOne();
            ++report_.events;
            pointer_.Wait(random_.Range(1, 40));
            if (engine_.QuitRequested()) {
                // The exit control or the back key in the menu: the child starts the game again.
                // A kiosk session is one a child cannot leave.
                if (engine_.Options().kiosk) Violation("the game quit in a kiosk session");
                Note("quit");
                // Cancelled before more frames run: a standing request would make WaitSeconds
                // return at once and bring this branch up again after the next event.
                engine_.CancelQuit();
                engine_.Scenes().LoadScene(options_.stayInScene.value_or(kStartupScene));
                pointer_.Wait(1);
            }
            if (options_.stayInScene && engine_.Scenes().ActiveIndex() != *options_.stayInScene) {
                Note("return");  // the event left the scene (home, back, a finished level): in again
                engine_.Scenes().LoadScene(*options_.stayInScene);
                pointer_.Wait(2);
            }
        }
        return report_;
    }

private:
    void SendOne() {
        if (engine_.Scenes().ActiveIndex() == kStartupScene && random_.Range(0, 4) != 0) {
            Note("wait");  // the logo has nothing to press; mostly let it run into the menu
            pointer_.WaitSeconds(1.5);
            return;
        }
        // Out of 100: 45 click, 20 tap, 20 drag, 5 back, 10 wait. With no button shown, a roll
        // under 45 falls through to the tap, which then gets 65. Shown also lists non-interactable
        // buttons, so clicks go to those too.
        const int roll = random_.Range(0, 100);
        const auto buttons = buttons_.Shown(engine_);
        if (roll < 45 && !buttons.empty()) {
            Note("click");
            pointer_.Tap(
                CentreOf(buttons[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons.size())))]
                             ->Object()));
        } else if (roll < 65) {
            Note("tap");
            pointer_.Tap(RandomPoint());
        } else if (roll < 85) {
            Note("drag");
            pointer_.Drag(RandomPoint(), RandomPoint(), random_.Range(2, 30));
        } else if (roll < 90) {
            Note("back");
            pointer_.Back();
        } else {
            Note("wait");
            pointer_.WaitSeconds(random_.Range(0.5f, 3.0f));
        }
    }

    Vec2 RandomPoint() {
        const float halfWidth = engine_.MainCamera().HalfWidth();
        return {random_.Range(-halfWidth, halfWidth), random_.Range(-5.0f, 5.0f)};
    }

    void Note(const std::string& kind) { ++report_.kinds[kind]; }

    // An event is counted after it is sent, so a fault during the first gesture reads "event 0"
    // and one in the wait after it "event 1". Once the list is full, further faults are dropped.
    void Violation(const std::string& what) {
        if (report_.violations.size() < kMaxViolations) {
            report_.violations.push_back("event " + std::to_string(report_.events) + ", scene " +
                                         std::to_string(engine_.Scenes().ActiveIndex()) + ": " + what);
        }
    }

    // After every frame: the invariants.
    void Check() {
        const int scene = engine_.Scenes().ActiveIndex();
        if ((scene == kStartupScene || scene == kMenuScene) && engine_.Time().TimeScale() == 0) {
            Violation("time scale 0 in the start-up scene or the menu");
        }
        if (engine_.ObjectCount() > options_.maxObjects) {
            Violation("object count " + std::to_string(engine_.ObjectCount()) + " passed the bound");
        }
        // Button times hold for one scene only: a new button at an old one's address could
        // otherwise inherit its time.
        if (scene != lastScene_) {
            disabledSince_.clear();
            reported_.clear();
            lastScene_ = scene;
        }
        const double now = engine_.Time().RealTime();
        // Rebuilt each frame from the buttons disabled now, so one that hides or becomes
        // interactable drops out and is timed afresh if it comes back disabled.
        std::unordered_map<const platform::Button*, double> still;
        for (platform::Button* button : buttons_.Shown(engine_)) {
            if (button->interactable || button->staysDisabled) continue;
            const auto it = disabledSince_.find(button);
            const double since = it == disabledSince_.end() ? now : it->second;
            still[button] = since;
            // With the default wait of 5 s, a button first seen disabled at 10.0 is reported once
            // the clock passes 15.25. The insert comes last so that only an overdue button is
            // marked, and the mark keeps later frames from repeating the report.
            if (now - since > options_.longestButtonWait + kSlack && reported_.insert(button).second) {
                Violation("button \"" + button->Object().Name() + "\" stayed disabled past its wait");
            }
        }
        disabledSince_ = std::move(still);
    }

    platform::Engine& engine_;
    MonkeyOptions options_;
    platform::Random random_;
    Pointer pointer_;
    ButtonWatch buttons_;
    MonkeyReport report_;
    int lastScene_ = -1;
    std::unordered_map<const platform::Button*, double> disabledSince_;
    std::unordered_set<const platform::Button*> reported_;
};

}  // namespace

std::string MonkeyReport::Summary() const {
    nlohmann::json line = {{"monkey", "summary"},
                           {"seed", seed},
                           {"events", events},
                           {"kinds", kinds},
                           {"violations", violations}};
    nlohmann::json byScene = nlohmann::json::object();
    // JSON object keys are strings; given the int-keyed map itself, the library would write an
    // array of pairs.
    for (const auto& [scene, count] : scenes) byScene[std::to_string(scene)] = count;
    line["scenes"] = byScene;
    return line.dump();
}

MonkeyReport RunMonkey(platform::Engine& engine, const MonkeyOptions& options,
                       const std::function<void()>& step) {
    return Monkey(engine, options, step).Run();
}

}  // namespace robot

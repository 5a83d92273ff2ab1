/*
 * Plays through the game's levels by pressing its own controls and records a result for each. Run
 * waits for the menu, opens the first level and hands each scene to a solver through PlayLevel. A
 * finished level leads on through its Next button, while an unfinished or unsolvable one is left
 * by way of the menu. GameManager's static level fields carry the choice of the next level, so
 * they are read only after the game or GetNextLevel has updated them.
 */
#include "robot/autoplay.h"

#include <nlohmann/json.hpp>

#include "GameManager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

using Level = GameManager::Level;

constexpr int kMenuScene = static_cast<int>(GameManager::Scenes::MENU);
constexpr double kPanelTimeout = 12;  // real seconds any panel or control may take to come up

// Levels numbered 0 to 3 have a sub-level panel; for the others the sub-level is neither tapped
// nor named.
bool HasSubLevels(Level level) {
    return static_cast<int>(level) < 4;
}

std::string VariantName(Level level, int subLevel) {
    std::string name(GameManager::LevelName(level));
    if (HasSubLevels(level)) name += " " + std::to_string(subLevel);
    return name;
}

class Robot {
public:
    Robot(platform::Engine& engine, const AutoplayOptions& options, const std::function<void()>& step)
        : engine_(engine), options_(options), player_(engine, options.seed, options.wrongMoveChance, step) {}

    std::vector<GameRun> Run(const std::function<void(const GameRun&)>& report) {
        std::vector<GameRun> runs;
        // If the menu never comes up, the result is an empty list and `report` is not called.
        if (!player_.WaitUntil([&] { return engine_.Scenes().ActiveIndex() == kMenuScene; }, kPanelTimeout)) {
            return runs;
        }
        Level level = options_.first.level;
        int subLevel = options_.first.subLevel;
        bool inLevel = OpenFromMenu(level, subLevel);
        // A level that fails to open ends the whole run, so fewer results than options_.games can
        // come back.
        for (int game = 0; game < options_.games && inLevel && !engine_.QuitRequested(); ++game) {
            GameRun run = PlayLevel(level, subLevel);
            report(run);
            runs.push_back(run);
            if (run.finished) {
                // Next: the level asked the game state for the following mini-game and opens it.
                level = GameManager::_level;
                subLevel = GameManager::_subLevel;
                inLevel = WaitForLevelScene();
            } else {
                // An unfinished level has not moved the game state on, so GetNextLevel is called
                // here before the fields are read. Without it the same level would be opened
                // again.
                LeaveToMenu();
                GameManager::GetNextLevel();
                level = GameManager::_level;
                subLevel = GameManager::_subLevel;
                inLevel = OpenFromMenu(level, subLevel);
            }
        }
        return runs;
    }

private:
    bool TapWhenReady(const std::string& address) {
        return player_.TapControlWhenReady(address, kPanelTimeout);
    }

    // Until a level scene is in and its objects have started (before that, panels that start hidden
    // have not hidden yet).
    bool WaitForLevelScene() {
        // Right after Next the old level scene may still be active, and its index passes the first
        // test too; requiring that no load is pending keeps it from being taken for the new one.
        const bool in = player_.WaitUntil(
            [&] { return engine_.Scenes().ActiveIndex() > kMenuScene && !engine_.Scenes().HasPendingLoad(); },
            kPanelTimeout);
        player_.Finger().Wait(1);
        return in;
    }

    bool OpenFromMenu(Level level, int subLevel) {
        // The taps follow the order in which the panels open each other. The first control that
        // does not come up in time makes the whole attempt fail.
        if (!TapWhenReady("Main Screen/Play")) return false;
        if (!TapWhenReady("Level Panel/" + std::string(GameManager::LevelName(level)))) return false;
        if (HasSubLevels(level) && !TapWhenReady("Sub Level Panel/Game " + std::to_string(subLevel)))
            return false;
        return WaitForLevelScene();
    }

    void LeaveToMenu() {
        // The pause control sits under the guide's dimming while the guide is up.
        if (player_.PressableControl("Guide Panel/Start")) TapWhenReady("Guide Panel/Start");
        if (TapWhenReady("Pause")) TapWhenReady("Pause Panel/Menu");
        // The outcome is not checked here: if the menu is not reached, the following OpenFromMenu
        // fails on its first tap and ends the run.
        player_.WaitUntil([&] { return engine_.Scenes().ActiveIndex() == kMenuScene; }, kPanelTimeout);
    }

    GameRun PlayLevel(Level level, int subLevel) {
        GameRun run;
        // Read before playing, since tapping Next at the end can change the active scene.
        run.scene = engine_.Scenes().ActiveIndex();
        run.variant = VariantName(level, subLevel);
        const double start = engine_.Time().Time();
        // The player is shared by all games, so its count is reset to make wrongMoves cover this
        // level alone.
        player_.ResetWrongMoves();
        // The guide comes up a moment after the level opens, unless the level skips it.
        player_.StartGuideIfShown();
        auto solver = SolverFor(run.scene);
        // Without a solver the run is marked skipped and `finished` is not set, which sends Run
        // through the menu to the next level.
        if (!solver) {
            run.skipped = true;
            return run;
        }
        solver->Play(player_);
        // The solver's return does not prove success; only the completion panel showing within the
        // timeout does.
        run.finished = player_.WaitUntil([&] { return player_.LevelCompleteShown(); }, kPanelTimeout);
        // Measured on the engine's clock from before the guide until the completion panel shows or
        // the wait gives up, so it includes more than the solver's moves.
        run.gameSeconds = engine_.Time().Time() - start;
        run.wrongMoves = player_.WrongMoves();
        if (run.finished) TapWhenReady("Level Complete Panel/Next");
        return run;
    }

    platform::Engine& engine_;
    AutoplayOptions options_;
    Player player_;
};

}  // namespace

std::string GameRun::JsonLine() const {
    // dump() without an indent writes no line breaks, so each result fits on one line; nlohmann's
    // default object type sorts the keys by name, not in the order given here.
    return nlohmann::json{{"scene", scene},     {"variant", variant},         {"finished", finished},
                          {"skipped", skipped}, {"gameSeconds", gameSeconds}, {"wrongMoves", wrongMoves}}
        .dump();
}

std::vector<GameRun> RunAutoplay(platform::Engine& engine, const AutoplayOptions& options,
                                 const std::function<void()>& step,
                                 const std::function<void(const GameRun&)>& report) {
    return Robot(engine, options, step).Run(report);
}

}  // namespace robot

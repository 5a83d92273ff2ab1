#include "content/scenes.h"

#include <string>
#include <utility>

#include "GameManager.h"
#include "Util/Utils.h"
#include "content/game_scenes.h"
#include "content/sandbox_scene.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace content {

namespace {

// What every scene of the game starts from, whatever way it was opened:
//   - game time running: a level left while paused (through a control under a panel, or a path still
//     to be written) would otherwise hand the next scene a time scale of 0, and its guide, rounds and
//     logo would never come;
//   - the camera fitted to the layout the scene is built for: 4:3 on a tablet, else 16:9, so a screen
//     narrower than that shows the whole layout between bars instead of cutting its sides off.
platform::SceneList::SceneBuild Fresh(platform::SceneList::SceneBuild build) {
    return [build = std::move(build)](platform::Engine& engine) {
        engine.Time().SetTimeScale(1);
        engine.MainCamera().SetLayoutAspect(Utils::IsIPad(engine.GetDevice())
                                                ? platform::Camera::kTabletAspect
                                                : platform::Camera::kWideAspect);
        build(engine);
    };
}

// Builds the mini-game scene, then hands its hint hand the moves for it.
platform::SceneList::SceneBuild WithHints(void (*build)(platform::Engine&), int index,
                                          const HintMoves& hintMoves) {
    if (!hintMoves) return build;
    return [build, index, hintMoves](platform::Engine& engine) {
        build(engine);
        for (platform::SceneObject* object : engine.Objects()) {
            if (auto* hint = object->GetComponent<HintHand>()) hint->moves = hintMoves(engine, index);
        }
    };
}

}  // namespace

void RegisterScenes(platform::Engine& engine, HintMoves hintMoves) {
    platform::SceneList& scenes = engine.Scenes();
    scenes.Register(GameManager::kStartupScene, "Logo", Fresh(BuildStartupScene));
    scenes.Register(static_cast<int>(GameManager::Scenes::MENU), std::string(GameManager::kMenuSceneName),
                    Fresh(BuildMenuScene));
    for (int index = static_cast<int>(kFirstGameScene); index <= static_cast<int>(kLastGameScene); ++index) {
        const std::string name = "Level" + std::to_string(index);
        if (const GameScene* game = FindGameScene(index)) {
            scenes.Register(index, name, Fresh(WithHints(game->build, index, hintMoves)));
        } else {
            scenes.Register(index, name,
                            Fresh([index](platform::Engine& e) { BuildPlaceholderScene(e, index); }));
        }
    }
    scenes.Register(kSampleLevelScene, "SampleLevel", Fresh(BuildSampleLevelScene));
    RegisterSandbox(engine);
}

}  // namespace content

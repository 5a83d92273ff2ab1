#include "content/scenes.h"

#include <string>

#include "GameManager.h"
#include "content/game_scenes.h"
#include "content/sandbox_scene.h"
#include "platform/engine.h"

namespace content {

void RegisterScenes(platform::Engine& engine) {
    platform::SceneList& scenes = engine.Scenes();
    scenes.Register(GameManager::kStartupScene, "Logo", BuildStartupScene);
    scenes.Register(static_cast<int>(GameManager::Scenes::MENU), std::string(GameManager::kMenuSceneName),
                    BuildMenuScene);
    for (int index = static_cast<int>(kFirstGameScene); index <= static_cast<int>(kLastGameScene); ++index) {
        const std::string name = "Level" + std::to_string(index);
        if (const GameScene* game = FindGameScene(index)) {
            scenes.Register(index, name, game->build);
        } else {
            scenes.Register(index, name, [index](platform::Engine& e) { BuildPlaceholderScene(e, index); });
        }
    }
    scenes.Register(kSampleLevelScene, "SampleLevel", BuildSampleLevelScene);
    RegisterSandbox(engine);
}

}  // namespace content

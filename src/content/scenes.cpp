#include "content/scenes.h"

#include <string>

#include "GameManager.h"
#include "content/letter_matching_scene.h"
#include "content/sandbox_scene.h"
#include "platform/engine.h"

namespace content {

void RegisterScenes(platform::Engine& engine) {
    platform::SceneList& scenes = engine.Scenes();
    scenes.Register(GameManager::kStartupScene, "Logo", BuildStartupScene);
    scenes.Register(static_cast<int>(GameManager::Scenes::MENU), std::string(GameManager::kMenuSceneName),
                    BuildMenuScene);
    for (int index = 2; index <= 13; ++index) {
        scenes.Register(index, "Level" + std::to_string(index),
                        [index](platform::Engine& e) { BuildPlaceholderScene(e, index); });
    }
    scenes.Register(static_cast<int>(GameManager::Scenes::LETTER_1), "Level2", BuildLetterMatchingScene);
    scenes.Register(static_cast<int>(GameManager::Scenes::NUMBER_2), "Level5", BuildCountingPanelsScene);
    scenes.Register(static_cast<int>(GameManager::Scenes::NUMBER_3), "Level6", BuildFruitBasketScene);
    scenes.Register(static_cast<int>(GameManager::Scenes::COLOR_2), "Level7", BuildBalloonPopScene);
    scenes.Register(kSampleLevelScene, "SampleLevel", BuildSampleLevelScene);
    RegisterSandbox(engine);
}

}  // namespace content

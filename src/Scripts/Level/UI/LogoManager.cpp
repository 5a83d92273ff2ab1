/*
 * Start silences track 0 and books one delayed call, which loads the menu scene asynchronously by
 * name.
 */
#include "Level/UI/LogoManager.h"

#include "GameManager.h"
#include "platform/engine.h"
#include "platform/video_player.h"

void LogoManager::Start() {
    videoPlayer->SetDirectAudioMute(0, true);
    Invoke([this] { LoadNextScene(); }, kShowFor);
}

void LogoManager::LoadNextScene() {
    GetEngine().Scenes().LoadSceneAsync(GameManager::kMenuSceneName);
}

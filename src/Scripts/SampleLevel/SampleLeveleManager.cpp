/*
 * A skeleton level that shows its guide at start and, once that has finished, runs a spawning
 * routine that only waits half a second. Its lifecycle methods call the base class first, and
 * NextLevel then loads the following scene.
 */
#include "SampleLevel/SampleLeveleManager.h"

#include "GameManager.h"
#include "platform/engine.h"

void SampleLeveleManager::Start() {
    Level_UI_Controller::Start();
    ShowGuide();
}

void SampleLeveleManager::Update() {
    Level_UI_Controller::Update();
}

void SampleLeveleManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(StartSpawning());
}

platform::Routine SampleLeveleManager::StartSpawning() {
    co_await platform::WaitScaled{0.5};
}

void SampleLeveleManager::Pause() {
    Level_UI_Controller::Pause();
}
void SampleLeveleManager::Resume() {
    Level_UI_Controller::Resume();
}
void SampleLeveleManager::Menu() {
    Level_UI_Controller::Menu();
}

void SampleLeveleManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

// False restarts the whole scene; true runs the spawning routine again, but only while count is
// below TOTAL_LEVELS.
void SampleLeveleManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        StartRoutine(StartSpawning());
    }
}

// The template reloads the scene it is placed in: a fixed index would open some other mini-game.
void SampleLeveleManager::ReloadThisLevel() {
    GetEngine().Scenes().LoadSceneAsync(GetEngine().Scenes().ActiveIndex());
}

// Sends a fixed half to the progress bar, whatever count is.
void SampleLeveleManager::SetProgress() {
    Level_UI_Controller::SetProgress(0.5f);
}

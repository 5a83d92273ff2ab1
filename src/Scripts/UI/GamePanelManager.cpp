/*
 * Switches the level's panels by animator triggers and keeps the dimming image behind them in
 * step. Start fetches the components that showing and hiding rely on, so it must run first. Panels
 * are shown through ShowBg and hidden through HideBg, whose delayed removal the next ShowBg
 * cancels; the loading panel alone bypasses both.
 */
#include "UI/GamePanelManager.h"

#include "UI/LevelComplete.h"
#include "UI/LevelGuide.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/scene_object.h"

void GamePanelManager::Start() {
    _levelComplete = _levelCompletePanel->GetComponent<LevelComplete>();
    _levelGuide = _levelGuidePanel->GetComponent<LevelGuide>();
    _pausedAnimator = _pausedPanel->GetComponent<platform::Animator>();
    _bgAnimator = _bgDimImg->Object().GetComponent<platform::Animator>();
}

void GamePanelManager::ShowBg() {
    for (platform::RoutineId removal : pendingBgRemovals_) StopRoutine(removal);
    pendingBgRemovals_.clear();
    _bgDimImg->Object().SetActive(true);
    _bgAnimator->SetTrigger("show");
}

void GamePanelManager::HideBg() {
    // Two hides in a row leave two removals waiting, which is why their ids are kept in a list.
    pendingBgRemovals_.push_back(StartRoutine(EnableBg()));
    _bgAnimator->SetTrigger("hide");
}

// In spite of its name it switches the image off, after a wait that leaves the hide animation time
// to play.
platform::Routine GamePanelManager::EnableBg() {
    co_await platform::WaitScaled{kBgHideTime};
    _bgDimImg->Object().SetActive(false);
}

void GamePanelManager::ShowPaused() {
    ShowBg();
    _pausedAnimator->SetTrigger("show");
}

void GamePanelManager::HidePaused() {
    HideBg();
    _pausedAnimator->SetTrigger("hide");
}

void GamePanelManager::ShowLevelGuide() {
    ShowBg();
    _levelGuide->ShowLevelGuide();
}

void GamePanelManager::HideLevelGuide() {
    HideBg();
    _levelGuide->HideLevelGuide();
}

void GamePanelManager::ShowLevelComplete() {
    ShowBg();
    _levelComplete->ShowLevelComplete();
}

void GamePanelManager::HideLevelComplete() {
    HideBg();
    _levelComplete->HideLevelComplete();
}

void GamePanelManager::ShowLoading() {
    _loadingpanel->SetActive(true);
}

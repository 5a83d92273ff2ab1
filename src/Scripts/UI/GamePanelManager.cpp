#include "UI/GamePanelManager.h"

#include "UI/LevelComplete.h"
#include "UI/LevelGuide.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/image.h"
#include "platform/scene_object.h"

void GamePanelManager::Start() {
    _levelComplete = _levelCompletePanel->GetComponent<LevelComplete>();
    _levelGuide = _levelGuidePanel->GetComponent<LevelGuide>();
    _pausedAnimator = _pausedPanel->GetComponent<platform::Animator>();
    _bgAnimator = _bgDimImg->Object().GetComponent<platform::Animator>();
    dimTakesPresses_ = _bgDimImg->blocksPresses;
}

void GamePanelManager::ShowBg() {
    for (platform::RoutineId removal : pendingBgRemovals_) StopRoutine(removal);
    pendingBgRemovals_.clear();
    _bgDimImg->Object().SetActive(true);
    _bgDimImg->blocksPresses = dimTakesPresses_;
    _bgAnimator->SetTrigger("show");
}

void GamePanelManager::HideBg() {
    pendingBgRemovals_.push_back(StartRoutine(EnableBg()));
    // The game goes on from the moment the panel is told to go: the fading dim keeps no press from it.
    _bgDimImg->blocksPresses = false;
    _bgAnimator->SetTrigger("hide");
}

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

void GamePanelManager::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_bgDimImg", _bgDimImg);
    inspector.Field("_levelCompletePanel", _levelCompletePanel);
    inspector.Field("_levelGuidePanel", _levelGuidePanel);
    inspector.Field("_pausedPanel", _pausedPanel);
    inspector.Field("_loadingpanel", _loadingpanel);
    inspector.Field("_levelComplete", _levelComplete);
    inspector.Field("_levelGuide", _levelGuide);
    inspector.Field("_pausedAnimator", _pausedAnimator);
    inspector.Field("_bgAnimator", _bgAnimator);
}

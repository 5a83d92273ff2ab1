// GamePanelManager: shows and hides the in-level panels and the dimming image behind them.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class Image;
class SceneObject;
}  // namespace platform

class LevelComplete;
class LevelGuide;

class GamePanelManager : public platform::Component {
public:
    platform::Image* _bgDimImg = nullptr;
    platform::SceneObject* _levelCompletePanel = nullptr;
    platform::SceneObject* _levelGuidePanel = nullptr;
    platform::SceneObject* _pausedPanel = nullptr;
    platform::SceneObject* _loadingpanel = nullptr;
    LevelComplete* _levelComplete = nullptr;
    LevelGuide* _levelGuide = nullptr;
    platform::Animator* _pausedAnimator = nullptr;
    platform::Animator* _bgAnimator = nullptr;

    static constexpr float kBgHideTime = 1.0f;

    // Shows the dimming image and cancels a removal still pending from an earlier HideBg, so a panel
    // shown within a second of another's hiding keeps its dimming (and what lies under it stays covered).
    void ShowBg();
    // Fades the dimming image and deactivates it a second of game time later.
    void HideBg();
    platform::Routine EnableBg();
    void ShowPaused();
    void HidePaused();
    void ShowLevelGuide();
    void HideLevelGuide();
    void ShowLevelComplete();
    void HideLevelComplete();
    // The loading screen stays up until the scene changes.
    void ShowLoading();

protected:
    void Start() override;

private:
    std::vector<platform::RoutineId> pendingBgRemovals_;  // since the last ShowBg
};

// Level_UI_Controller: the lifecycle every mini-game shares — guide, pause and resume, the progress bar,
// the praise overlay, the level-complete panel, the restart dialog, the menu and the back key.
// Each mini-game's manager derives from it and adds only its own objects and rules.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "vocabulary/spoken_lines.h"

namespace platform {
class Button;
class Canvas;
class SceneObject;
class Slider;
class Text;
}  // namespace platform

class ConfirmDialog;
class GamePanelManager;
class SoundManager;

class Level_UI_Controller : public platform::Component {
public:
    platform::SceneObject* _gamePanelObj = nullptr;
    GamePanelManager* _gamePanelManager = nullptr;
    platform::SceneObject* _letterComplete = nullptr;
    platform::Slider* _progress = nullptr;
    platform::SceneObject* _soundManagerObj = nullptr;
    platform::Canvas* _mainCanvas = nullptr;
    SoundManager* _soundManager = nullptr;
    float _progressValue = 0;
    platform::SceneObject* _dialog = nullptr;
    std::vector<platform::Button*> allBtns;
    ConfirmDialog* _confirmDialog = nullptr;

    static constexpr float kProgressPerSecond = 1.5f * 0.1f;
    static constexpr float kButtonsAfterChange = 1.0f;
    static constexpr float kButtonsAroundDialog = 0.3f;
    static constexpr float kGuideDelay = 0.2f;
    static constexpr float kPraiseShown = 1.7f;

    // ---- bound to the level's on-screen controls; managers override them
    virtual void OnGuideFinished();
    virtual void Pause();
    virtual void Resume();
    // Shows the loading panel; the override loads the next mini-game.
    virtual void NextLevel();
    virtual void Menu();
    // true: prepare the next item or round; false: restart through ReloadThisLevel.
    virtual void ResetLevel(bool nextLevel);
    virtual void ReloadThisLevel();

    // Shows the guide panel 0.2 s of game time from now.
    void ShowGuide();
    // The guide's line, built by the manager: written into `shownIn` and spoken when the guide shows.
    void SetGuideLine(platform::Text& shownIn, const vocabulary::SpokenLine& line);
    void ShowLoading();
    // Asks "Start again?" and restarts on yes.
    void Reload();
    // The bar creeps toward `value` (0..1) from the next frame on.
    void SetProgress(float value);
    // The praise overlay: after `delay`, praise for 1.7 s, then ResetLevel(true). The caller starts it.
    platform::Routine StartLetterCompleteRoutine(float delay);
    // Bar to 1, then after `delay` seconds the music fades and the level-complete panel shows.
    platform::Routine StartLevelCompleteRoutine(int delay);
    // The restart dialog's routine, started by Reload.
    platform::Routine ShowConfirmationDialog();
    // The child is playing: game time runs, no panel is up or fading (guide, pause, level complete: the
    // dimming image is on), no restart dialog, no praise between rounds, the level not finished, no
    // scene loading.
    bool InPlay() const;

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine GuideRoutine();
};

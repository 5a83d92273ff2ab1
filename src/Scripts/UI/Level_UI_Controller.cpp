/*
 * Runs a level's interface: the progress bar, guide, pause, praise, restart dialog and ways out of
 * the level. Start looks up the helpers; the panel methods then leave the visible work to
 * GamePanelManager and add sound, buttons and clock. Pause and Resume set the engine's time scale,
 * so whatever runs on game time stands still together. SetProgress only sets a target that Update
 * moves the bar towards. Longer sequences run as routines, and the restart dialog's routine waits
 * for the answer in ConfirmDialog's static result.
 */
#include "UI/Level_UI_Controller.h"

#include <string>

#include "GameManager.h"
#include "UI/ConfirmDialog.h"
#include "UI/GamePanelManager.h"
#include "UI/LevelGuide.h"
#include "UI/SoundManager.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/slider.h"
#include "platform/text.h"

void Level_UI_Controller::Start() {
    _soundManager = _soundManagerObj->GetComponent<SoundManager>();
    _progress->interactable = false;
    _gamePanelManager = _gamePanelObj->GetComponent<GamePanelManager>();
    _confirmDialog = _dialog->GetComponent<ConfirmDialog>();
    allBtns = _mainCanvas->Object().GetComponentsInChildren<platform::Button>();
}

void Level_UI_Controller::Update() {
    // Progress creep: game time, so the bar stands still while paused; no clamp at the target.
    if (_progress->Value() < _progressValue) {
        _progress->SetValue(_progress->Value() + GetEngine().Time().DeltaTime() * kProgressPerSecond);
    }
    if (GetEngine().GetInput().BackKeyWentDown()) {
        _gamePanelManager->ShowLoading();
        // The key also works in a pause, where the scale is 0 and would otherwise stay so.
        GetEngine().Time().SetTimeScale(1);
        GetEngine().Scenes().LoadSceneAsync(GameManager::kStartupScene);
    }
}

void Level_UI_Controller::ShowGuide() {
    StartRoutine(GuideRoutine());
}

void Level_UI_Controller::SetGuideLine(platform::Text& shownIn, const vocabulary::SpokenLine& line) {
    shownIn.text = line.Text();
    // Through the scene's references: a manager sets its line in its start handling, which may run
    // before the panel switcher's.
    auto* panels = _gamePanelObj->GetComponent<GamePanelManager>();
    if (auto* guide = panels->_levelGuidePanel->GetComponent<LevelGuide>()) guide->line = line;
}

// The delay is in game time, so a pause during it also holds back the guide.
platform::Routine Level_UI_Controller::GuideRoutine() {
    co_await platform::WaitScaled{kGuideDelay};
    _gamePanelManager->ShowLevelGuide();
}

bool Level_UI_Controller::InPlay() const {
    if (!_gamePanelManager || GetEngine().Time().TimeScale() == 0) return false;
    const GamePanelManager& panels = *_gamePanelManager;
    // The restart dialog pops to full size while it asks and back to nothing when answered.
    const bool asking = _dialog->ActiveInHierarchy() && _dialog->LocalScale().x > 0;
    // HideBg leaves the image active for 1 s more, so this stays false until that has passed.
    // _progressValue is the target, so a level counts as complete before the bar is full.
    return !panels._bgDimImg->Object().ActiveSelf() && !panels._loadingpanel->ActiveSelf() &&
           !_letterComplete->ActiveSelf() && !asking && _progressValue < 1;
}

void Level_UI_Controller::OnGuideFinished() {
    Utils::DisableAllButtons(*this, allBtns, kButtonsAfterChange);
    _gamePanelManager->HideLevelGuide();
}

void Level_UI_Controller::Pause() {
    // The level falls quiet: the music fades out and the guide stops talking.
    _soundManager->EndSound();
    if (LevelGuide* guide = _gamePanelManager->_levelGuide) guide->Pause();
    GetEngine().Time().SetTimeScale(0);
    _gamePanelManager->ShowPaused();
}

void Level_UI_Controller::Resume() {
    _soundManager->StartSound();
    if (LevelGuide* guide = _gamePanelManager->_levelGuide) guide->Resume();
    // Game time must run again for the dimming image to go, as its removal in HidePaused waits on
    // that clock.
    GetEngine().Time().SetTimeScale(1);
    _gamePanelManager->HidePaused();
    Utils::DisableAllButtons(*this, allBtns, kButtonsAfterChange);
}

void Level_UI_Controller::ShowLoading() {
    _gamePanelManager->ShowLoading();
}

void Level_UI_Controller::Reload() {
    StartRoutine(ShowConfirmationDialog());
}

void Level_UI_Controller::NextLevel() {
    _gamePanelManager->ShowLoading();
    _gamePanelManager->HideLevelComplete();
}

// Resume comes first because it restarts the clock. The load is requested in the same call, so the
// guide's routine, a frame later, finds it pending and keeps quiet.
void Level_UI_Controller::Menu() {
    Resume();
    _gamePanelManager->HidePaused();
    _gamePanelManager->HideLevelComplete();
    _gamePanelManager->ShowLoading();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::MENU));
}

// Empties the visible bar but leaves _progressValue alone: with a target still at 0.4, Update
// would fill the bar from 0 to 0.4 again.
void Level_UI_Controller::ResetLevel(bool nextLevel) {
    (void)nextLevel;
    Utils::DisableAllButtons(*this, allBtns, kButtonsAfterChange);
    _gamePanelManager->HideLevelComplete();
    _progress->SetValue(0);
}

void Level_UI_Controller::SetProgress(float value) {
    _progressValue = value;
    GetEngine().GetLog().Debug("PROGRESS: " + std::to_string(_progress->Value()));
}

void Level_UI_Controller::ReloadThisLevel() {
    Utils::DisableAllButtons(*this, allBtns, kButtonsAfterChange);
}

platform::Routine Level_UI_Controller::StartLetterCompleteRoutine(float delay) {
    co_await platform::WaitScaled{delay};
    // Switching the overlay on makes LetterComplete draw a praise, and InPlay is false until it
    // goes off.
    _letterComplete->SetActive(true);
    co_await platform::WaitScaled{kPraiseShown};
    _letterComplete->SetActive(false);
    ResetLevel(true);
}

platform::Routine Level_UI_Controller::StartLevelCompleteRoutine(int delay) {
    // Set before the wait, so InPlay turns false at once and the bar can fill during the delay.
    SetProgress(1);
    co_await platform::WaitScaled{static_cast<double>(delay)};
    _soundManager->EndSound();
    _gamePanelManager->ShowLevelComplete();
}

platform::Routine Level_UI_Controller::ShowConfirmationDialog() {
    platform::Animator* dialogAnimator = _dialog->GetComponent<platform::Animator>();
    Utils::DisableAllButtons(*this, allBtns, kButtonsAroundDialog);
    dialogAnimator->SetTrigger("show");
    // The result is static and keeps the last answer, which would end the wait at once. The loop
    // counts frames, not game time, so the answer is also noticed while the level is paused.
    ConfirmDialog::result = ConfirmDialog::NONE;
    while (ConfirmDialog::result == ConfirmDialog::NONE) co_await platform::NextFrame{};
    Utils::DisableAllButtons(*this, allBtns, kButtonsAroundDialog);
    dialogAnimator->SetTrigger("hide");
    if (ConfirmDialog::result == ConfirmDialog::YES) {
        GetEngine().GetLog().Debug("Yes");
        // The restart may have been asked for during a pause, so the clock, music and dimming are
        // put back first.
        Resume();
        ReloadThisLevel();
        ResetLevel(false);
        _progress->SetValue(0);
    } else {
        // Nothing else changes, so a level paused when the dialog opened stays paused.
        GetEngine().GetLog().Debug("Cancel");
    }
}

void Level_UI_Controller::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_gamePanelObj", _gamePanelObj);
    inspector.Field("_gamePanelManager", _gamePanelManager);
    inspector.Field("_letterComplete", _letterComplete);
    inspector.Field("_progress", _progress);
    inspector.Field("_soundManagerObj", _soundManagerObj);
    inspector.Field("_mainCanvas", _mainCanvas);
    inspector.Field("_soundManager", _soundManager);
    inspector.Field("_progressValue", _progressValue);
    inspector.Field("_dialog", _dialog);
    inspector.Field("allBtns", allBtns);
    inspector.Field("_confirmDialog", _confirmDialog);
}

/*
 * Drives the menu through animator triggers, hiding one panel and showing the next while the
 * buttons are briefly disabled. ShowSubLevels stores the chosen category in GameManager::_level,
 * and LoadLevel later combines it with the sub-level to find the scene. A category without
 * sub-levels loads its one scene directly. On both paths the title is started first, and
 * LoadAfterTitle then loads at once or waits for the speaker.
 */
#include "UI/UIManager.h"

#include <array>
#include <string>

#include "GameManager.h"
#include "UI/SoundManager.h"
#include "UI/Speaker.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"

namespace {

using Level = GameManager::Level;

// Scene index of each mini-game of the first four categories.
constexpr std::array<std::array<int, 3>, 4> kSubLevelScenes = {{
    {2, 3, 4},
    {2, 5, 6},
    {2, 3, 9},
    {5, 7, 8},
}};

// A panel passed here must carry an Animator, because the result is dereferenced directly.
platform::Animator& AnimatorOf(platform::SceneObject* panel) {
    return *panel->GetComponent<platform::Animator>();
}

// Categories outside the switch have no single scene and give -1; ShowSubLevels calls this only
// when HasSubLevels is false.
int OneGameScene(Level level) {
    switch (level) {
        case Level::SIMILLAR_OBJECTS:
            return static_cast<int>(GameManager::Scenes::SAME_OBJECTS);
        case Level::ANIMALS:
            return static_cast<int>(GameManager::Scenes::ANIMALS);
        case Level::PUZZLE:
            return static_cast<int>(GameManager::Scenes::PUZZLE);
        case Level::WORDS:
            return static_cast<int>(GameManager::Scenes::WORDS);
        default:
            return -1;
    }
}

}  // namespace

std::string_view UIManager::SubLevelCaption(int level, int subLevel) {
    // Sub-levels count from 1, so 0 and 4 both give an empty caption, and the title table is read
    // only for values in range.
    if (level < 0 || level >= static_cast<int>(vocabulary::kSubLevelCategories) || subLevel < 1 ||
        subLevel > 3)
        return {};
    return vocabulary::SubLevelTitle(level, subLevel).parts[0].written;
}

void UIManager::Start() {
    _soundManager = _soundManagerObj->GetComponent<SoundManager>();
    _speaker = Object().GetComponent<Speaker>();
    // Collected once, so a button added to the canvas later is not covered by the disabling in the
    // panel changes.
    allBtns = _mainCanvas->Object().GetComponentsInChildren<platform::Button>();
    ShowSoundState();
}

void UIManager::Update() {
    if (GetEngine().GetInput().BackKeyWentDown()) ExitApp();
}

void UIManager::ExitApp() {
    // In a kiosk session only the exit control's gate (ExitGate) quits: not a tap, not the back key.
    if (GetEngine().Options().kiosk) return;
    GetEngine().Quit();
}

void UIManager::OnToggleSound() {
    GameManager::ToggleMute(GetEngine().Audio());
    ShowSoundState();
}

// isMuted is static and can be set before this menu exists, so Start calls this too and the
// picture matches the current state from the beginning.
void UIManager::ShowSoundState() {
    soundBtn->GetComponent<platform::Image>()->sprite = GameManager::isMuted ? muteImg : unMutedImg;
}

void UIManager::ShowLevels(bool fromSubLevel) {
    Utils::DisableAllButtons(*this, allBtns, enableBtnAfter);
    AnimatorOf(fromSubLevel ? _subLevelPanel : _mainScreen).SetTrigger("hide");
    AnimatorOf(_levelPanel).SetTrigger("show");
}

void UIManager::ShowMainScreen() {
    Utils::DisableAllButtons(*this, allBtns, enableBtnAfter);
    AnimatorOf(_levelPanel).SetTrigger("hide");
    AnimatorOf(_mainScreen).SetTrigger("show");
}

void UIManager::ShowSubLevels(std::string_view levelName) {
    Utils::DisableAllButtons(*this, allBtns, enableBtnAfter);
    const auto level = GameManager::ParseLevel(levelName);
    GetEngine().GetLog().Debug("Level is " + std::string(levelName));
    // An unknown name returns before _level or a panel changes, so the category panel stays up.
    if (!level) {
        GetEngine().GetLog().Warning("menu: \"" + std::string(levelName) + "\" names no category");
        return;
    }
    GameManager::_level = *level;
    // Must come before LoadAfterTitle, which loads immediately when it finds nothing being said.
    SayTitle(vocabulary::CategoryTitle(static_cast<int>(*level)));
    AnimatorOf(_levelPanel).SetTrigger("hide");
    if (!GameManager::HasSubLevels(*level)) {
        _loadingPanel->SetActive(true);
        _soundManager->EndSound();
        LoadAfterTitle(OneGameScene(*level));
        return;
    }
    _sublevelTitle->text = std::string(levelName);
    const int category = static_cast<int>(*level);
    subText1->text = std::string(SubLevelCaption(category, 1));
    subText2->text = std::string(SubLevelCaption(category, 2));
    subText3->text = std::string(SubLevelCaption(category, 3));
    // subLevelPictures has four rows, so a category with sub-levels must have a value from 0 to 3.
    const auto& pictures = subLevelPictures[static_cast<std::size_t>(*level)];
    const std::array<platform::Image*, 3> shown = {subPicture1, subPicture2, subPicture3};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        shown[i]->sprite = pictures[i];
        shown[i]->Object().SetActive(pictures[i] != nullptr);
    }
    AnimatorOf(_subLevelPanel).SetTrigger("show");
}

void UIManager::LoadLevel(int subLevel) {
    // The 5 s here outlast the 2 s that a title may hold up the load, so the buttons stay disabled
    // through that wait.
    Utils::DisableAllButtons(*this, allBtns, kButtonsWhileLoading);
    GameManager::_subLevel = subLevel;
    _loadingPanel->SetActive(true);
    _soundManager->EndSound();
    AnimatorOf(_subLevelPanel).SetTrigger("hide");
    const auto level = static_cast<std::size_t>(GameManager::_level);
    if (level < kSubLevelScenes.size() && subLevel >= 1 && subLevel <= 3) {
        SayTitle(vocabulary::SubLevelTitle(static_cast<int>(level), subLevel));
        // Rows count from 0 and sub-levels from 1: category 1 with sub-level 3 reads row 1, column
        // 2, which is scene 6.
        LoadAfterTitle(kSubLevelScenes[level][static_cast<std::size_t>(subLevel - 1)]);
    }
}

void UIManager::SayTitle(const vocabulary::SpokenLine& title) {
    if (_speaker != nullptr) _speaker->Say(title);
}

void UIManager::LoadAfterTitle(int scene) {
    // With the sound off Say starts no line, so IsSpeaking is false and the scene loads without a
    // wait.
    if (_speaker != nullptr && _speaker->IsSpeaking()) {
        StartRoutine(LoadWhenSaid(scene));
    } else {
        GetEngine().Scenes().LoadScene(scene);
    }
}

platform::Routine UIManager::LoadWhenSaid(int scene) {
    // Real time keeps the limit running even at time scale 0. It also bounds the case where the
    // title itself is still waiting for other narration to end.
    const double giveUpAt = GetEngine().Time().RealTime() + kLongestTitleWait;
    co_await platform::WaitUntil{
        [this, giveUpAt] { return !_speaker->IsSpeaking() || GetEngine().Time().RealTime() >= giveUpAt; }};
    GetEngine().Scenes().LoadScene(scene);
}

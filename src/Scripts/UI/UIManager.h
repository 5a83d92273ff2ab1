// UIManager: the menu — main screen, the eight categories, the three mini-games of a category, the
// sound button and the exit control.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace platform {
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace platform

class SoundManager;

class UIManager : public platform::Component {
public:
    platform::SceneObject* _mainScreen = nullptr;
    platform::SceneObject* _levelPanel = nullptr;
    platform::SceneObject* _subLevelPanel = nullptr;
    platform::Text* _sublevelTitle = nullptr;
    platform::SceneObject* _soundManagerObj = nullptr;
    platform::SceneObject* _loadingPanel = nullptr;
    SoundManager* _soundManager = nullptr;
    platform::Canvas* _mainCanvas = nullptr;
    std::vector<platform::Button*> allBtns;
    platform::Text* subText1 = nullptr;
    platform::Text* subText2 = nullptr;
    platform::Text* subText3 = nullptr;
    // The pictures beside the three captions, and each mini-game's picture by category and sub-level
    // (set by the scene; a picture left null is hidden).
    platform::Image* subPicture1 = nullptr;
    platform::Image* subPicture2 = nullptr;
    platform::Image* subPicture3 = nullptr;
    std::array<std::array<const platform::Sprite*, 3>, 4> subLevelPictures{};
    float enableBtnAfter = 0.8f;
    platform::SceneObject* soundBtn = nullptr;
    const platform::Sprite* muteImg = nullptr;
    const platform::Sprite* unMutedImg = nullptr;

    static constexpr float kButtonsWhileLoading = 5.0f;

    // The caption of mini-game `subLevel` (1 … 3) of one of the first four categories; empty otherwise.
    static std::string_view SubLevelCaption(int level, int subLevel);

    void ExitApp();
    void OnToggleSound();
    // From the main screen (false) or back from the sub-level panel (true) to the categories.
    void ShowLevels(bool fromSubLevel);
    void ShowMainScreen();
    // Chooses the category named `levelName` (an enumerator name of GameManager::Level).
    void ShowSubLevels(std::string_view levelName);
    // Opens mini-game 1, 2 or 3 of the chosen category.
    void LoadLevel(int subLevel);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowSoundState();
};

// UIManager: the menu — main screen, the eight categories, the three mini-games of a category, the
// sound button and the exit control. A category card and a mini-game button say their title when
// pressed; a mini-game loads once its title is said (or after kLongestTitleWait).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "vocabulary/spoken_lines.h"

namespace platform {
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace platform

class SoundManager;
class Speaker;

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
    Speaker* _speaker = nullptr;  // says the titles; the one on the menu's object

    // Real seconds a chosen mini-game waits at most for its title before it loads.
    static constexpr float kLongestTitleWait = 2.0f;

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
    void SayTitle(const vocabulary::SpokenLine& title);
    // Loads `scene` once the title is said: at once when none is being said.
    void LoadAfterTitle(int scene);
    platform::Routine LoadWhenSaid(int scene);
};

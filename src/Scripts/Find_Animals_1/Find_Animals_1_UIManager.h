// Find_Animals_1_UIManager: scene 11, "find the animals". One kind and a number N (2 to 7) are drawn at
// start; N of the fifteen cells show that kind, the others show other kinds or fillers. The child taps
// the right ones; a counter shows how many are left, and the N-th right tap ends the level.
#pragma once

#include <array>

#include "Find_Animals_1/AnimalInfos.h"
#include "Puzzle_1/PuzzleCallback.h"
#include "UI/Level_UI_Controller.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

class AnimalObj;

class Find_Animals_1_UIManager : public Level_UI_Controller, public PuzzleCallback {
public:
    static constexpr int kCells = 15;

    int TOTAL_LEVELS = 0;                                  // N, set at start
    int count = 0;                                         // right taps so far
    std::array<platform::SceneObject*, kCells> animals{};  // the cells, in grid order (set in the scene)
    std::array<AnimalObj*, kCells> allAnimals{};           // their components, filled at start
    platform::Image* selectedImg = nullptr;                // a picture of the kind to find
    platform::Text* selectedText = nullptr;                // its name, singular when one is left
    platform::Text* countTxt = nullptr;                    // how many are still to find
    AnimalType selectedAnimal = AnimalType::FILLERS;
    int findCount = 0;  // N
    platform::Image* guideImg = nullptr;
    platform::Image* g1 = nullptr;  // the first other kind placed in the grid
    platform::Image* g2 = nullptr;  // the second
    platform::Text* guideTxt = nullptr;

    // Local positions of the four cells a tablet's narrower screen moves, by cell index.
    struct TabletCell {
        int cell;
        platform::Vec2 at;
    };
    static constexpr std::array<TabletCell, 4> kTabletCells{
        {{0, {-6.43f, -0.69f}}, {5, {6.64f, -0.04f}}, {9, {-6.28f, -6.04f}}, {14, {-0.75f, -5.81f}}}};
    static constexpr float kTapsAfterGuide = 1.0f;
    static constexpr int kLevelCompleteDelay = 1;
    static constexpr float kNextRoundDelay = 0.5f;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;
    // A right tap.
    void OnMatched() override;

    void DisableAllItmes();
    void EnableAllItems();
    // The cells belong to the scene: nothing to destroy.
    void DestroyAllItems() {}
    using Level_UI_Controller::SetProgress;
    // Half way; nothing in the game calls it.
    void SetProgress();
    // The counter and the name after a right tap.
    void UpdateTxt();
    // True from one second after the guide until the task is done: the only time cells take taps.
    bool TapsOpen() const { return tapsOpen_; }

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    platform::Routine EnableAfter(float seconds);
    platform::Routine StartSpawning();

    bool tapsOpen_ = false;
};

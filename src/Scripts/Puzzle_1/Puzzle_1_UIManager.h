// Puzzle_1_UIManager: scene 10, the jigsaw. Ten puzzles in a row, each an animal in five pieces, some in
// place from the start; when a puzzle is solved its animal's name is shown and spoken, praise follows and
// then the next puzzle. The next puzzle and whether the guide was seen are stored, so a child who leaves
// comes back to the first unsolved puzzle without the guide.
#pragma once

#include <string>

#include "Puzzle_1/PuzzleCallback.h"
#include "UI/Level_UI_Controller.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

namespace platform {
class AudioSource;
class SceneObject;
class Text;
}  // namespace platform

class PuzzleObject;

class Puzzle_1_UIManager : public Level_UI_Controller, public PuzzleCallback {
public:
    static inline int TITLE_DURATION = 3;  // seconds: title, finish, praise delay, level-complete delay
    int TOTAL_LEVELS = 10;                 // the puzzles of PuzzleInfos
    int count = 0;                         // the current puzzle = puzzles solved, 0 … 10
    platform::Template puzzlePrefab;       // the board
    platform::Ref<platform::SceneObject> puzzleObj;  // the current board; null once it took itself away
    platform::Ref<PuzzleObject> puzzle;              // its component
    platform::Text* titleTxt = nullptr;              // the solved puzzle's title; carries a FadeInOut
    std::string guidePrefKey = "puzzle.1.guide.shown";
    std::string progressPrefKey = "puzzle.1.progress";
    int guideShown = 0;                            // read from the store at start
    int progress = 0;                              // read from the store at start
    platform::AudioSource* audioSource = nullptr;  // the spoken animal names, on this object

    static constexpr platform::Vec3 kBoardAt{0, 0.2f, 0};
    static constexpr float kTitleDelay = 0.5f;
    static constexpr float kNameDelay = 1.0f;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;
    // The board reports its puzzle solved.
    void OnMatched() override;

    void DestroyAllItems();
    void DisableAllItmes();
    void EnableAllItems();
    // The bar heads to count / TOTAL_LEVELS; nothing in the game calls it.
    void UpdatePorgress();
    // Three pieces in place for puzzles 0 and 1, two for 2 and 3, one for the rest.
    static int FixedPieces(int puzzleIndex);

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    platform::Routine StartSpawning(int delay);
    platform::Routine ShowTtitle(std::string text);
    platform::Routine PlayAudioSound(int puzzleIndex, float delay);
};

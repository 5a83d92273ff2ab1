// Words_UIManager: scene 12, word spelling. A picture and its word in a row of slots with one to three
// letters missing; the child drags each missing letter in, the word is spoken, the picture bows out and
// back, praise follows and then the next word. Twenty of the 29 words, in a new order on every visit.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Puzzle_1/PuzzleCallback.h"
#include "UI/Level_UI_Controller.h"
#include "Words/WordInfo.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

namespace platform {
class AudioSource;
class SceneObject;
struct Sprite;
}  // namespace platform

class Words_UIManager : public Level_UI_Controller, public PuzzleCallback {
public:
    std::vector<WordInfo> words = WordInfo::All();
    std::vector<WordInfo> shuffulledWords;  // the level's word order
    std::array<platform::Vec2, 4> letterPos{
        {{-7.16f, 1.79f}, {-4.45f, 3.22f}, {6.86f, 0.96f}, {4.25f, 3.01f}}};
    float slotStart_x = -2.79f;  // not read by the game: the first x comes from the row geometry
    float slotStart_y = -2.09f;  // the row of slots
    float slotDistance_x = 2.5f;
    int unMatchedCount = 0;  // letters missing from the current word
    int matchedCount = 0;    // of those, placed so far
    static constexpr int TOTAL_LEVELS = 20;
    int count = 0;                                 // words completed
    platform::Template letterPrefab;               // one slot with its letter
    platform::SceneObject* wordImgObj = nullptr;   // the picture: triggers "start" and "end"
    platform::SceneObject* slotsParent = nullptr;  // where the slots of a word go
    std::map<int, float> startPos{{5, -5.29f}};    // not read by the game
    std::vector<const platform::Sprite*> allImages;
    std::vector<platform::Ref<platform::SceneObject>> allLetters;  // the slots of the current word
    platform::AudioSource* audioSource = nullptr;                  // the word narration, on this object

    static constexpr float kSpawnDelay = 0.5f;
    static constexpr float kWordShown = 1.0f;
    static constexpr float kNarrationDelay = 0.5f;
    static constexpr float kPictureOut = 2.5f;
    static constexpr float kPictureBack = 0.6f;
    static constexpr float kPraiseDelay = 1.0f;
    static constexpr int kLevelCompleteDelay = 1;
    static constexpr float kTabletSlotScale = 0.5f;

    // The row geometry for a word of `count` letters, on this device.
    float getStartX(int count) const;
    float getDistance(int count) const;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;
    // A missing letter was placed.
    void OnMatched() override;

    void DestroyAllItems();
    void DisableAllItmes();
    void EnableAllItems();
    // The word being spelled.
    const WordInfo& CurrentWord() const;

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    platform::Routine StartSpawning(float delay);
    platform::Routine ShowImage();
    platform::Routine PlayAudioSound(int wordIndex, float delay);
    bool Tablet() const;
};

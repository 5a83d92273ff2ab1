// Simillar_Object_UIManager: the similar-objects game. Five rounds; each deals four of its five pictures
// to both rows of four cards, each row in its own order, and the child taps the pairs. A right pair
// sounds, bursts and leaves; a wrong pair shakes and both cards are free again. The praise overlay
// leads from one round to the next, the level-complete panel follows the fifth.
#pragma once

#include <array>

#include "SimillarObjects/SimillarCallback.h"
#include "UI/Level_UI_Controller.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
struct Sprite;
}  // namespace platform

class SameObj;

class Simillar_Object_UIManager : public Level_UI_Controller, public SimillarCallback {
public:
    static constexpr int TOTAL_LEVELS = 5;  // rounds in the level
    static constexpr int kPictures = 5;     // pictures per round's set
    static constexpr int kCards = 8;        // two rows of four
    static constexpr int kPairs = kCards / 2;
    int count = 0;  // rounds completed
    // Row: round 0 … 4; column: picture index 0 … 4.
    std::array<std::array<const platform::Sprite*, kPictures>, TOTAL_LEVELS> sprites{};
    // The cards, each carrying a SameObj: 0 … 3 the first row, 4 … 7 the second. Set in the scene.
    std::array<platform::Ref<platform::SceneObject>, kCards> gameObjects{};
    platform::Ref<SameObj> selectedObj;  // the first card of the pair being tried, or none
    int matchedCount = 0;                // pairs found in this round
    int unMatchedCount = 0;              // pairs to find in this round

    static constexpr const char* kPicturesPath = "Sprites/simillar_objects/Main";
    static constexpr float kDealInterval = 0.5f;
    static constexpr float kNextRoundDelay = 1.0f;  // after the praise overlay
    static constexpr float kExitDelay = 0.75f;      // a found pair leaves this long after its match
    static constexpr float kPraiseDelay = 2.0f;
    static constexpr int kLevelCompleteDelay = 2;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    // true: the next round (if any is left); false: restarts through ReloadThisLevel.
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnSelected(SameObj& obj) override;
    // A right pair, `a` the card selected first.
    void Matched(SameObj& a, SameObj& b);
    // 0.75 s of game time, then both cards of a found pair leave (skipping one already gone).
    platform::Routine Exit(platform::Ref<SameObj> a, platform::Ref<SameObj> b);
    // One round: the draws, `delay` seconds, then the eight cards 0.5 s apart, first row first.
    platform::Routine StartSpawning(float delay);
    void DisableAllItmes();
    void EnableAllItems();
    // Destroys the cards still there.
    void DestroyAllItems();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // The card of entry `i` of gameObjects, or null once it is gone.
    SameObj* Card(int i) const;
    void LoadPictures();
};

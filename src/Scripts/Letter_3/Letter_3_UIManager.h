// Letter_3_UIManager: scene 4, "Bubble Pop". One target letter for the level; soap bubbles rise from the
// bottom, one every 5 s at a random x, the first of each short cycle carrying the target. Each caught
// letter flies to the target image and the bar grows by a fifth, with play going on; the fifth letter
// to arrive completes the level.
#pragma once

#include <array>

#include "Balloons/BalloonCallback.h"
#include "Balloons/BalloonRound.h"
#include "UI/Level_UI_Controller.h"
#include "platform/routine.h"
#include "platform/template.h"

namespace platform {
class Animator;
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace platform

class Letter_3_UIManager : public Level_UI_Controller, public BalloonCallback {
public:
    std::array<const platform::Sprite*, 26> _letterSprites{};  // A … Z
    int _currentIndex = 0;                                     // the target letter for the whole level
    platform::Template _balloonPreFab;                         // the bubble
    platform::Image* _selectedLetterImage = nullptr;           // the target; caught letters fly to it
    platform::Animator* _selectedLetterAnim = nullptr;         // trigger "matched"
    platform::SceneObject* _balloonContainer = nullptr;
    platform::Image* _guideLetterImg = nullptr;
    platform::Text* _gudeTxt = nullptr;
    static constexpr float MIN_X = -7.2f;
    static constexpr float MAX_X = 7.2f;
    static constexpr float START_Y = -4.5f;
    bool spawaning = true;      // the spawning routine goes on while true
    bool blankBaloons = true;   // distractor bubbles carry no letter while true
    int matchedCount = 0;       // catches, 0 … 5
    int arrivedCount = 0;       // caught letters that reached the target image
    BalloonRound balloonRound;  // live from the first bubble until the fifth catch

    static constexpr int kCatches = 5;
    static constexpr int kLetters = 26;
    static constexpr float kSpawnInterval = 5;  // seconds of game time between bubbles
    // On a tablet's narrower screen the drawn x is brought in by this much, so every bubble (1.85
    // across) comes up whole: ±7.2 becomes ±5.6, inside the 4:3 screen's ±6.67.
    static constexpr float kTabletSpread = 5.6f / 7.2f;
    float spread = 1;  // kTabletSpread on a tablet

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    // Always restarts through ReloadThisLevel.
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched() override;
    void OnUnMatched() override {}
    void OnLetterArrived() override;

    // A bubble at once, then one every 5 s while `spawaning`.
    platform::Routine StartSpwaning();
    void EnableBalloons();
    void DisableBalloons();
    using Level_UI_Controller::SetProgress;
    // The bar heads to the arrived fifths.
    void SetProgress();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // The next bubble of the cycle: the target when it opens a cycle, else blank or a random letter.
    // `cycle` counts bubbles since the last target bubble, `blanks` the blank bubbles made.
    void MakeBubble(int& cycle, int& blanks);
};

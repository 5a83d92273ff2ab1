// Letter_2_UIManager: scene 3, "Letter Balloons" and "Find Shapes". One target letter (or shape) for the
// whole level; in each of five turns three balloons come up in a row, one of them carrying the target.
// Tapping it sends its picture to the target image, the turn's balloons leave, and the praise overlay
// leads to the next turn; the fifth arrival completes the level.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "Balloons/BalloonCallback.h"
#include "Balloons/BalloonRound.h"
#include "UI/Level_UI_Controller.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

namespace platform {
class Animator;
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace platform

class Letter_2_UIManager : public Level_UI_Controller, public BalloonCallback {
public:
    std::array<const platform::Sprite*, 26> _letterSprites{};  // A … Z
    std::array<const platform::Sprite*, 8> _shapesSprites{};   // in GameShape order
    int totalCount = 26;                                       // items of the variant
    std::span<const platform::Sprite* const> _objectSprites;   // the variant's sprite set
    int _currentIndex = 0;                                     // the target item for the whole level
    platform::Template _balloonPreFab;                         // letters variant
    platform::Template _shapePrefab;                           // shapes variant
    platform::Image* _selectedLetterImage = nullptr;           // the target; pictures fly to it
    platform::Image* _selectedLetterBgImage = nullptr;
    platform::Animator* _selectedLetterAnim = nullptr;  // trigger "matched"
    platform::SceneObject* _balloonContainer = nullptr;
    platform::Image* _guideLetterImg = nullptr;
    platform::SpriteRenderer* _bgImage = nullptr;  // the scene's background picture
    platform::Image* _guideBalloon1 = nullptr;     // the guide's three balloons, left to right
    platform::Image* _guideBalloon2 = nullptr;
    platform::Image* _guideBalloon3 = nullptr;
    const platform::Sprite* _shapesBgSprite = nullptr;
    platform::Text* _gudeTxt = nullptr;
    static constexpr float B_1_X = -4.0f;
    static constexpr float B_2_X = 0.0f;
    static constexpr float B_3_X = 4.0f;
    bool blankBaloons = true;  // distractors carry no picture while true
    int matchedCount = 0;      // turns won, 0 … 5
    bool isShapes = false;
    std::vector<platform::Ref<platform::SceneObject>> allBalloons;  // the current turn's
    BalloonRound balloonRound;     // a turn is live from its first balloon until it is won
    platform::RoutineId spawning;  // the turn's StartSpwaning, stopped when the turn is won early

    static constexpr int kTurns = 5;
    static constexpr float kSpawnY = -0.5f;
    static constexpr float kSpawnInterval = 0.5f;  // seconds of game time between a turn's balloons
    static constexpr float kExitRemoval = 2;       // seconds from "exit" to removal
    static constexpr float kPraiseDelay = 0.5f;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    // true: the next turn, same target; false: restart through ReloadThisLevel.
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched() override;
    void OnUnMatched() override {}
    void OnLetterArrived() override;

    // Starts a turn: the target image shows, tapping is on, the balloons come.
    void SetLetters(bool first);
    // The turn's three balloons, 0.5 s apart.
    platform::Routine StartSpwaning();
    void EnableBalloons();
    void DisableBalloons();
    using Level_UI_Controller::SetProgress;
    // The bar heads to matchedCount / 5.
    void SetProgress();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // What happens once a turn has all the balloons it will get: past the first won turn, distractors
    // carry items.
    void EndOfSpawning();
    // The UI size the target image and the guide's shapes take for `shape`.
    static platform::Vec2 ShapeSize(int shape);
    void ShowShape(platform::Image& image, int shape) const;
};

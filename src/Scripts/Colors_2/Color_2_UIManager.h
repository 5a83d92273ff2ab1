// Color_2_UIManager: "Balloon Pop". One colour is chosen for the level; in each of five rounds three or
// four balloons appear one after another, exactly one of them in that colour, and popping it wins the
// round. Wrong balloons only answer with their own wrong-tap reaction.
#pragma once

#include <array>
#include <vector>

#include "Balloons/BalloonCallback.h"
#include "Balloons/BalloonRound.h"
#include "UI/Level_UI_Controller.h"
#include "Util/GameColor.h"
#include "platform/ref.h"
#include "platform/template.h"

namespace platform {
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace platform

class Color_2_UIManager : public Level_UI_Controller, public BalloonCallback {
public:
    using Position = std::array<float, 2>;  // (x, y) on the play field

    static constexpr int TOTAL_LEVELS = 5;
    int count = 0;  // rounds completed
    static constexpr int TOTAL_COLORS = kGameColorCount;
    platform::Image* guideB_left = nullptr;
    platform::Image* guideB_middle = nullptr;  // shows the chosen colour
    platform::Image* guideB_right = nullptr;
    platform::Text* guideTxt = nullptr;
    platform::Text* selectedColorTxt = nullptr;
    std::array<platform::Template, TOTAL_COLORS> balloonPrefabs;  // in GameColor order, with a BalloonDef
    platform::SceneObject* kid = nullptr;
    platform::SceneObject* container = nullptr;                // parent of the spawned balloons
    std::array<const platform::Sprite*, TOTAL_COLORS> kids{};  // figure per GameColor
    std::vector<GameColor> otherColors;  // this round's distractors: never the chosen colour, no duplicates
    std::vector<platform::Ref<platform::SceneObject>> allBalloons;  // spawned this round
    GameColor selectedColor = GameColor::BLUE;
    int correctColorsOnScreen = 0;
    int correctColorsMatched = 0;
    int numberOfBalloons = 0;
    BalloonRound balloonRound;     // whether a Resume may turn tapping back on
    platform::RoutineId spawning;  // this round's StartSpawning, stopped when the round is won early
    std::array<Position, 3> three_ballons_pos{{{-0.3f, 0}, {3, 0}, {6.3f, 0}}};
    std::array<Position, 4> four_ballons_pos{{{-1, 0.5f}, {4, 0.5f}, {1.5f, -1.5f}, {6.5f, -1.5f}}};

    static constexpr float kTabletShiftX = 1.5f;
    static constexpr float kSpawnInterval = 0.4f;
    static constexpr float kPraiseDelay = 0.6f;
    static constexpr int kLevelCompleteDelay = 1;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched() override;
    void OnUnMatched() override {}
    void OnLetterArrived() override {}

    // Draws the distractors: one while fewer than two rounds are done, else `count` of them.
    void SelectOtherColors();
    // One round: its balloons, 0.4 s apart.
    platform::Routine StartSpawning();
    // Starts a round's StartSpawning in place of one still spawning, keeping its id.
    void SpawnRound();
    // Sends every balloon of the round that still exists away.
    void exitAll();
    // Destroys every balloon of the round that still exists (the list is kept).
    void DestroyAllItems();
    void EnableAllItems();
    void DisableAllItmes();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
};

// Color_3_UIManager: "Item Sorting". Two bins in two different colours; six objects, three of each
// colour, come one after another along the floor and the child drags each into the bin of its colour.
// A wrong bin sends the object back; the sixth sorted object completes the level. There are no rounds.
#pragma once

#include <array>
#include <vector>

#include "Color_3/ColorObjCallBack.h"
#include "UI/Level_UI_Controller.h"
#include "Util/GameColor.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

namespace platform {
class SceneObject;
struct Sprite;
}  // namespace platform

class Color_3_UIManager : public Level_UI_Controller, public ColorObjCallBack {
public:
    using Position = std::array<float, 2>;  // (x, y) on the play field

    static constexpr int TOTAL_LEVELS = 6;  // objects to sort
    static constexpr int kPerColor = TOTAL_LEVELS / 2;
    int count = 0;                                       // objects sorted so far
    std::vector<const platform::Sprite*> color1Sprites;  // pictures of color1, the first kPerColor used
    std::vector<const platform::Sprite*> color2Sprites;
    platform::SceneObject* colorSlot1 = nullptr;  // carries the first ColorSlot
    platform::SceneObject* colorSlot2 = nullptr;
    platform::Template objectPrefab;  // a sortable object (carries a ColorObj)
    std::array<Position, TOTAL_LEVELS> pos{
        {{-6, -2.1f}, {-3.7f, -2.5f}, {-1.08f, -2.9f}, {1.69f, -2.79f}, {4.16f, -2.14f}, {6.39f, -1.76f}}};
    GameColor color1 = GameColor::BLUE;
    GameColor color2 = GameColor::GREEN;                             // never equal to color1
    std::vector<platform::Ref<platform::SceneObject>> allColorObjs;  // the spawned objects
    platform::SceneObject* container = nullptr;                      // parent of the spawned objects

    static constexpr float kSpawnInterval = 0.5f;
    static constexpr int kLevelCompleteDelay = 1;
    // The tablet's field is narrower: the row of objects is drawn together this much so none is cut off.
    static constexpr float kTabletSpread = 0.78f;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    // false: restarts through ReloadThisLevel; true: nothing (there are no rounds).
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched() override;
    void OnUnMatched() override {}

    // The six objects, 0.5 s apart, alternating colours from color2's.
    platform::Routine StartSpawning();
    // Hides every object (a hidden object neither shows nor reacts); EnableAllItems shows them again.
    void DisableAllItmes();
    void EnableAllItems();
    // Destroys the objects still there and forgets them all.
    void DestroyAllItems();
    using Level_UI_Controller::SetProgress;
    // Progress 0.5; nothing in the game calls it.
    void SetProgress();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // The pictures of `color`, by name; a warning if fewer than kPerColor.
    std::vector<const platform::Sprite*> PicturesOf(GameColor color);
};

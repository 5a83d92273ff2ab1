// Shapes_3_UIManager: "Connecting Shapes". Four rounds of 1, 2, 3 and 3 pairs: a left and a right column
// of shapes, each left shape's twin somewhere on the right. The child draws a line from a shape to its
// twin; the shape's name shows while drawing. A quarter of the bar per round, the praise between rounds,
// the level-complete panel after the fourth.
#pragma once

#include <array>
#include <vector>

#include "Shapes_3/MatchCallback.h"
#include "UI/Level_UI_Controller.h"
#include "Util/GameShape.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

namespace platform {
class SceneObject;
class Text;
struct Sprite;
}  // namespace platform

class MatchObject;

class Shapes_3_UIManager : public Level_UI_Controller, public MatchCallback {
public:
    static constexpr int TOTAL_LEVELS = 4;                        // rounds
    int count = 0;                                                // rounds completed
    int shapesInThisRound = 0;                                    // pairs in this round: 1, 2 or 3
    float xA = -4.22f;                                            // the left column
    float xB = 4.22f;                                             // the right column
    std::array<float, 3> threePosA{3.23f, 0.84f, -1.77f};         // the rows, top to bottom
    std::vector<platform::Ref<platform::SceneObject>> allShapes;  // this round's clones
    platform::Template shapeMatchPrefab;
    platform::Text* shapeTxt = nullptr;                                   // the pressed shape's name
    std::array<const platform::Sprite*, kGameShapeCount> shapeSprites{};  // in GameShape order
    int matchedCount = 0;                                                 // pairs connected in this round
    platform::SceneObject* container = nullptr;                           // parent of the clones

    static constexpr float kSpawnInterval = 0.5f;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr int kLevelCompleteDelay = 1;
    static constexpr float kProgressPerRound = 0.25f;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    // false: restarts through ReloadThisLevel; true: the next round, if one is left.
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched() override;
    void OnSelected(GameShape shape) override;
    void OnUnSelected() override;

    // Lays out one round: the rows and kinds drawn, then the left column, then the right, 0.5 s apart.
    platform::Routine StartSpawning();
    // Destroys the clones still there and forgets them all.
    void DestroyAllItems();
    void DisableAllItmes();
    void EnableAllItems();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // `n` distinct integers from [0, range), drawn one after another (a repeat is drawn again).
    std::vector<int> DistinctDraws(int n, int range);
    void SetTouchEnabled(bool enabled);
};

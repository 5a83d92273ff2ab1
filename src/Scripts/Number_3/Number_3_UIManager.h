// Number_3_UIManager: "Fruit Basket". In each of five rounds one to ten fruits of a kind not seen before
// in the level come onto the tree one by one, then three baskets with different numerals; tapping the
// basket whose numeral counts the fruits sends every fruit flying into it, the baskets leave and praise
// leads to the next round. A wrong basket only answers for itself.
#pragma once

#include <array>
#include <vector>

#include "Number_3/BasketCallback.h"
#include "UI/Level_UI_Controller.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "vocabulary/fruits.h"
#include "vocabulary/numbers.h"

namespace platform {
class SceneObject;
struct Sprite;
}  // namespace platform

class Number_3_UIManager : public Level_UI_Controller, public BasketCallback {
public:
    using Position = std::array<float, 2>;  // (x, y) on the play field

    static constexpr int TOTAL_ROUNDS = 5;
    static constexpr int kNumbers = static_cast<int>(vocabulary::kNumberWords.size());
    static constexpr int kFruitKinds = static_cast<int>(vocabulary::kFruits.size());
    static constexpr int kBaskets = 3;

    int selectedIndex = 9;  // this round's number index: it shows selectedIndex + 1 fruits
    std::array<const platform::Sprite*, kNumbers> numberSprites{};  // index k shows the numeral k + 1
    std::array<const platform::Sprite*, kFruitKinds> fruitSprites{};
    std::array<Position, kNumbers> fruitPos{{{-5, 3.81f},
                                             {-3.76f, 3.2f},
                                             {-2.91f, 2.15f},
                                             {-6.48f, 2.78f},
                                             {-2.24f, -0.05f},
                                             {-4.71f, 2.1f},
                                             {-3.36f, 0.96f},
                                             {-6.13f, 1.16f},
                                             {-6.95f, -0.21f},
                                             {-4.84f, 0.3f}}};
    std::array<Position, kBaskets> basketnPos{{{-1, -2.6f}, {2.5f, -2.6f}, {6, -2.6f}}};
    platform::Vec2 correctBasketPos{};                             // where this round's fruits fly
    int count = 0;                                                 // rounds completed
    platform::Template fruitPrefab;                                // carries a Fruit
    platform::Template basketPrefab;                               // carries a Basket
    platform::SceneObject* treeObj = nullptr;                      // parent of the spawned fruits
    std::vector<platform::Ref<platform::SceneObject>> allFruits;   // this round's fruits
    std::vector<platform::Ref<platform::SceneObject>> allBaskets;  // this round's baskets
    std::vector<int> fruitsDone;                                   // fruit kinds used in this level

    static constexpr float kTabletShiftX = 1.5f;
    static constexpr float kFruitInterval = 0.4f;
    static constexpr float kBasketInterval = 0.5f;
    static constexpr float kFlightTime = 3;  // from the right tap to the baskets' "exit"
    static constexpr float kGoneAfterExit = 1;
    static constexpr float kAfterExit = 0.1f;  // from "exit" to the praise or the level's end

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched() override;

    void DisableBaskets();
    void EnableBaskets();
    // Destroys this round's fruits and baskets that still exist, and empties both lists.
    void DestroyAllItems();
    // One round: the fruits 0.4 s apart, then the three baskets 0.5 s apart.
    platform::Routine StartSpawning();
    // The fruits fly into the right basket, the baskets hide, leave 3 s later, and the round ends.
    platform::Routine StartMatchSequence();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // A numeral for a wrong basket that no basket of the round shows yet.
    int DrawOtherNumber(const std::vector<int>& numbers);
    void SetTouch(bool enabled);
};

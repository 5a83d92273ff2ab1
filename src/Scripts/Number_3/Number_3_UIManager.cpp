/*
 * Deals rounds in which fruits appear one by one on the tree, followed by baskets of which one
 * shows their number. The first round starts from OnGuideFinished, later ones from
 * ResetLevel(true). StartSpawning picks the number and fills allFruits and allBaskets; the right
 * tap returns through OnMatched, which advances count and starts the match sequence. That sequence
 * empties the scene and hands over to the base controller's praise or level-complete routine,
 * depending on count.
 */
#include "Number_3/Number_3_UIManager.h"

#include <algorithm>
#include <cstddef>

#include "GameManager.h"
#include "Number_3/Basket.h"
#include "Number_3/Fruit.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/engine.h"

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

// ---- start

void Number_3_UIManager::Start() {
    Level_UI_Controller::Start();
    if (Utils::IsIPad(GetEngine().GetDevice())) {
        // The slot tables are changed in place before the first round, so every round uses the
        // shifted values. The fruit slots move by the same amount as the tree, which keeps the
        // fruits on it.
        for (Position& position : basketnPos) position[0] -= kTabletShiftX;
        for (Position& position : fruitPos) position[0] += kTabletShiftX;
        const platform::Vec3 tree = treeObj->Position();
        treeObj->SetPosition({tree.x + kTabletShiftX, tree.y, 0});
    }
    ShowGuide();
}

// ---- rounds

platform::Routine Number_3_UIManager::StartSpawning() {
    platform::Random& random = GetEngine().Rand();
    platform::Engine& engine = GetEngine();
    selectedIndex = random.Range(0, kNumbers);
    // Kinds already used are drawn again, so no fruit repeats within the level. The redraw can end
    // only while a kind is still unused, so there must be at least as many kinds as rounds.
    int selectedFruite = random.Range(0, kFruitKinds);
    while (Contains(fruitsDone, selectedFruite)) selectedFruite = random.Range(0, kFruitKinds);
    fruitsDone.push_back(selectedFruite);
    // The last round's baskets were let go by its match sequence and its fruits went into the basket.
    allBaskets.clear();
    allFruits.clear();

    // The bound is inclusive because selectedIndex counts from 0: index 3 hangs four fruits, and
    // the right basket shows 4.
    for (int i = 0; i <= selectedIndex; ++i) {
        co_await platform::WaitScaled{kFruitInterval};
        const Position& at = fruitPos[At(i)];
        platform::SceneObject& fruit = engine.Instantiate(fruitPrefab, {at[0], at[1], 0}, treeObj);
        fruit.GetComponent<Fruit>()->Init(fruitSprites[At(selectedFruite)]);
        allFruits.emplace_back(&fruit);
    }

    // Starting the list with the right index keeps the other baskets from drawing it, so just one
    // basket in the round can match.
    std::vector<int> numbers{selectedIndex};
    const int correctBasket = random.Range(0, kBaskets);
    for (int i = 0; i < kBaskets; ++i) {
        co_await platform::WaitScaled{kBasketInterval};
        const Position& at = basketnPos[At(i)];
        platform::SceneObject& basket = engine.Instantiate(basketPrefab, {at[0], at[1], 0});
        int number = selectedIndex;
        if (i == correctBasket) {
            // Stored before this basket exists for the player to tap, so the fruits have their
            // target when OnMatched comes.
            correctBasketPos = {at[0], at[1]};
        } else {
            number = DrawOtherNumber(numbers);
        }
        basket.GetComponent<Basket>()->Init(number, selectedIndex, numberSprites[At(number)], this);
        allBaskets.emplace_back(&basket);
        numbers.push_back(number);
    }
}

// The first draw leaves out the last numeral (max excluded), a redraw does not.
int Number_3_UIManager::DrawOtherNumber(const std::vector<int>& numbers) {
    platform::Random& random = GetEngine().Rand();
    // The result is never in the list: with {4}, a draw of 4 is repeated and a draw of 7 is
    // returned. The list must leave at least one number index free.
    int number = random.Range(0, kNumbers - 1);
    while (Contains(numbers, number)) number = random.Range(0, kNumbers);
    return number;
}

void Number_3_UIManager::OnMatched() {
    StartRoutine(StartMatchSequence());
    ++count;
    // The cast keeps the fraction, which an integer division would drop.
    SetProgress(static_cast<float>(count) / TOTAL_ROUNDS);
}

// A right tap before every basket is out does not stop the round's spawning: the late baskets join
// allBaskets before the flight is over, so they leave with the others.
platform::Routine Number_3_UIManager::StartMatchSequence() {
    // Baskets are dealt only after the last fruit, so the whole set is in the list by the time of
    // a right tap.
    for (const auto& fruit : allFruits) {
        if (fruit) fruit->GetComponent<Fruit>()->OnMathced(correctBasketPos);
    }
    for (const auto& basket : allBaskets) {
        if (basket) basket->GetComponent<Basket>()->Hide();
    }
    co_await platform::WaitScaled{kFlightTime};
    for (const auto& basket : allBaskets) {
        if (!basket) continue;
        basket->GetComponent<Basket>()->Exit();
        // The delay leaves the "exit" animation time to play before the object goes.
        GetEngine().Destroy(basket.Get(), kGoneAfterExit);
    }
    co_await platform::WaitScaled{kAfterExit};
    // Read after the waits, so it already includes the round just won. The next round is not
    // started here but in ResetLevel.
    if (count < TOTAL_ROUNDS) {
        StartRoutine(StartLetterCompleteRoutine(0));
    } else {
        StartRoutine(StartLevelCompleteRoutine(0));
        allBaskets.clear();
        allFruits.clear();
    }
}

void Number_3_UIManager::SetTouch(bool enabled) {
    for (const auto& basket : allBaskets) {
        // Enabling does not reopen a basket tapped right, because its tap handler tests matched as
        // well.
        if (basket) basket->GetComponent<Basket>()->touchEnabled = enabled;
    }
}

void Number_3_UIManager::DisableBaskets() {
    SetTouch(false);
}

void Number_3_UIManager::EnableBaskets() {
    SetTouch(true);
}

void Number_3_UIManager::DestroyAllItems() {
    for (const auto& fruit : allFruits) GetEngine().Destroy(fruit.Get());
    allFruits.clear();
    for (const auto& basket : allBaskets) GetEngine().Destroy(basket.Get());
    allBaskets.clear();
}

// ---- the level lifecycle

void Number_3_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(StartSpawning());
}

void Number_3_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableBaskets();
}

void Number_3_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableBaskets();
}

void Number_3_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Number_3_UIManager::Menu() {
    Level_UI_Controller::Menu();
    // Has to follow the base call, which resumes the level and so switches the baskets on again.
    DisableBaskets();
}

void Number_3_UIManager::ResetLevel(bool nextLevel) {
    // False reloads the whole scene; true deals the next round, and does nothing once the last
    // round is won.
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_ROUNDS) {
        StartRoutine(StartSpawning());
    }
}

void Number_3_UIManager::ReloadThisLevel() {
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::NUMBER_3));
}

void Number_3_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("selectedIndex", selectedIndex);
    inspector.Field("count", count);
    inspector.Field("correctBasketPos", correctBasketPos);
    inspector.Field("allFruits", allFruits);
    inspector.Field("allBaskets", allBaskets);
    inspector.Field("fruitsDone", fruitsDone);
}

/*
 * Deals the rounds and judges the taps. The pictures are loaded once at the start; after the guide
 * StartSpawning deals the same eight card objects anew in each round. Cards report taps to
 * OnSelected, which remembers the first card in selectedObj and compares the second with it.
 * Matched counts the pairs and, on the last one, raises count and starts the praise or the
 * level-complete routine. ResetLevel(true) then deals the next round.
 */
#include "SimillarObjects/Simillar_Object_UIManager.h"

#include <string>
#include <vector>

#include "GameManager.h"
#include "SimillarObjects/SameObj.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/engine.h"

// ---- start

void Simillar_Object_UIManager::Start() {
    Level_UI_Controller::Start();
    LoadPictures();
    ShowGuide();
}

// Picture k of the path goes to round k / 5, index k % 5. Only the first 25 are used: a longer set
// cannot reach past the last round, and a shorter one leaves its missing pictures empty (and says so).
void Simillar_Object_UIManager::LoadPictures() {
    const auto& all = GetEngine().GetResources().LoadAll(kPicturesPath);
    constexpr std::size_t kWanted = TOTAL_LEVELS * kPictures;
    if (all.size() != kWanted) {
        std::string line = "Simillar_Object_UIManager: ";
        line += kPicturesPath;
        line += " has " + std::to_string(all.size()) + " pictures, " + std::to_string(kWanted) + " expected";
        GetEngine().GetLog().Warning(line);
    }
    // Picture 13, for example, goes to sprites[2][3], as 13 / 5 is 2 and 13 % 5 is 3.
    for (std::size_t k = 0; k < kWanted && k < all.size(); ++k)
        sprites[k / kPictures][k % kPictures] = all[k];
}

// DestroyAllItems leaves the entries of gameObjects in place, so callers must expect null here and
// skip that card.
SameObj* Simillar_Object_UIManager::Card(int i) const {
    const auto& object = gameObjects[static_cast<std::size_t>(i)];
    return object ? object->GetComponent<SameObj>() : nullptr;
}

// ---- rounds

platform::Routine Simillar_Object_UIManager::StartSpawning(float delay) {
    // The counters are reset before the first wait. Cards found in the round before stay matched
    // until Init deals them again, so they cannot add to the new count.
    matchedCount = 0;
    unMatchedCount = kPairs;
    platform::Random& random = GetEngine().Rand();
    std::vector<int> pictures{0, 1, 2, 3, 4};
    Utils::Shuffle(pictures, random);
    pictures.resize(kPairs);  // one of the five sits this round out
    // Both rows shuffle a copy of the same four pictures, so each picture lies once in each row
    // and the round has exactly four pairs.
    std::vector<int> row1 = pictures;
    Utils::Shuffle(row1, random);
    std::vector<int> row2 = pictures;
    Utils::Shuffle(row2, random);
    co_await platform::WaitScaled{delay};
    // count must be below TOTAL_LEVELS here, as it indexes sprites; ResetLevel checks that before
    // starting this routine.
    const auto& round = sprites[static_cast<std::size_t>(count)];
    for (int i = 0; i < kCards; ++i) {
        // Cards 0 to 3 read row1 and cards 4 to 7 read row2 from its start, so card 5 gets
        // row2[1].
        const int picture =
            i < kPairs ? row1[static_cast<std::size_t>(i)] : row2[static_cast<std::size_t>(i - kPairs)];
        if (SameObj* card = Card(i)) {
            // Active first: a card dealt while inactive would lose its entry sound and its "enter".
            card->Object().SetActive(true);
            card->Init(picture, round[static_cast<std::size_t>(picture)], this);
        }
        co_await platform::WaitScaled{kDealInterval};
    }
}

void Simillar_Object_UIManager::OnSelected(SameObj& obj) {
    platform::Log& log = GetEngine().GetLog();
    SameObj* first = selectedObj.Get();
    if (!first) {
        selectedObj = &obj;
        obj.Selected();
        log.Debug("Selected card " + std::to_string(obj.myIndex));
    } else if (first == &obj) {
        return;
    } else if (first->myIndex == obj.myIndex) {
        log.Debug("Pair found: " + std::to_string(obj.myIndex));
        selectedObj = nullptr;
        Matched(*first, obj);
    } else {
        log.Debug("Not a pair: " + std::to_string(first->myIndex) + " and " + std::to_string(obj.myIndex));
        // Both cards get the wrong-pair reaction, though only the first was marked selected.
        // Emptying selectedObj afterwards makes the next tap start a new try.
        first->UnMatched();
        obj.UnMatched();
        selectedObj = nullptr;
    }
}

void Simillar_Object_UIManager::Matched(SameObj& a, SameObj& b) {
    a.Matched();
    b.Matched();
    // Started before the early returns below, so the last pair of a round leaves like the others.
    StartRoutine(Exit(&a, &b));
    if (++matchedCount != unMatchedCount) return;
    ++count;
    if (count == TOTAL_LEVELS) {
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
        return;
    }
    // The cast keeps this from being an integer division, which would give 0 in every round
    // reached here. After two rounds the value is 2 / 5 = 0.4.
    SetProgress(static_cast<float>(count) / TOTAL_LEVELS);
    StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
}

// Takes Refs and not plain pointers because the cards can be destroyed during the wait, for
// instance by NextLevel or ReloadThisLevel.
platform::Routine Simillar_Object_UIManager::Exit(platform::Ref<SameObj> a, platform::Ref<SameObj> b) {
    co_await platform::WaitScaled{kExitDelay};
    if (a) a->Exit();
    if (b) b->Exit();
}

void Simillar_Object_UIManager::DisableAllItmes() {
    for (int i = 0; i < kCards; ++i) {
        if (SameObj* card = Card(i)) card->touchEnabled = false;
    }
}

void Simillar_Object_UIManager::EnableAllItems() {
    for (int i = 0; i < kCards; ++i) {
        if (SameObj* card = Card(i)) card->touchEnabled = true;
    }
}

void Simillar_Object_UIManager::DestroyAllItems() {
    for (const auto& card : gameObjects) GetEngine().Destroy(card.Get());
}

// ---- the level lifecycle

void Simillar_Object_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(StartSpawning(0));
}

void Simillar_Object_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableAllItmes();
}

void Simillar_Object_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableAllItems();
}

void Simillar_Object_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Simillar_Object_UIManager::Menu() {
    Level_UI_Controller::Menu();
    DisableAllItmes();
}

void Simillar_Object_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        // count already names the round to deal, since Matched raised it when the last pair was
        // found. After the fifth round it equals TOTAL_LEVELS and nothing is dealt.
        StartRoutine(StartSpawning(kNextRoundDelay));
    }
}

void Simillar_Object_UIManager::ReloadThisLevel() {
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::SAME_OBJECTS));
}

void Simillar_Object_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("count", count);
    inspector.Field("selectedObj", selectedObj);
    inspector.Field("matchedCount", matchedCount);
    inspector.Field("unMatchedCount", unMatchedCount);
}

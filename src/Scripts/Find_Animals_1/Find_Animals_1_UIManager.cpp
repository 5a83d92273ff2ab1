/*
 * Draws a search task over a fixed grid of cells and counts the right taps until the task is done.
 * Start picks the target kind and number, deals a picture to each cell and leaves the cells
 * closed. The end of the guide starts a timed wait that opens them, and from then on each found
 * cell calls OnMatched, which moves the progress, the counter and finally the level's completion.
 * tapsOpen_ records whether the task accepts taps at all, while the cells' own touchEnabled flags
 * also drop during a pause.
 */
#include "Find_Animals_1/Find_Animals_1_UIManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Find_Animals_1/AnimalObj.h"
#include "GameManager.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"

// ---- the task, drawn at start

void Find_Animals_1_UIManager::Start() {
    Level_UI_Controller::Start();
    platform::Engine& engine = GetEngine();
    platform::Log& log = engine.GetLog();
    if (Utils::IsIPad(engine.GetDevice())) {
        for (const TabletCell& moved : kTabletCells) {
            platform::SceneObject& cell = *animals[static_cast<std::size_t>(moved.cell)];
            cell.SetLocalPosition({moved.at.x, moved.at.y, cell.LocalPosition().z});
        }
    }
    ShowGuide();

    platform::Random& random = engine.Rand();
    // The draw starts at 1, so the kind with value 0 is never the target, though it may still fill
    // other cells.
    selectedAnimal = static_cast<AnimalType>(random.Range(1, static_cast<int>(AnimalInfos::infos.size())));
    findCount = random.Range(2, 8);
    TOTAL_LEVELS = findCount;
    AnimalInfo& info = *AnimalInfos::GetAnimalInfo(selectedAnimal);
    // The sheet must be loaded before Picture is asked for the guide and target images below, or
    // they would get null.
    info.LoadSprites(engine.GetResources());
    log.Debug(info.title + " SPRITES:" + std::to_string(info.sprites.size()));

    guideImg->sprite = info.Picture(0);
    SetGuideLine(*guideTxt, vocabulary::FindAnimalsGuide(findCount, selectedAnimal));
    selectedImg->sprite = info.Picture(0);
    selectedText->text = info.title;
    countTxt->text = std::to_string(findCount);

    std::vector<int> targets;
    // Draws distinct cells by trying again on a repeat. This ends quickly because at most 7 of the
    // 15 cells are taken.
    while (static_cast<int>(targets.size()) < findCount) {
        int cell = random.Range(0, kCells);
        while (std::ranges::find(targets, cell) != targets.end()) cell = random.Range(0, kCells);
        targets.push_back(cell);
    }

    int othersPlaced = 0;
    for (int i = 0; i < kCells; ++i) {
        const auto at = static_cast<std::size_t>(i);
        allAnimals[at] = animals[at]->GetComponent<AnimalObj>();
        AnimalInfo* kind = &info;
        if (std::ranges::find(targets, i) == targets.end()) {
            int k = random.Range(0, static_cast<int>(AnimalInfos::infos.size()));
            // A second draw of the target kind would put more right cells in the grid than
            // findCount, so it is drawn again. The value doubles as the row index, which relies on
            // the table being in AnimalType order.
            while (static_cast<AnimalType>(k) == selectedAnimal) {
                k = random.Range(0, static_cast<int>(AnimalInfos::infos.size()));
            }
            kind = &AnimalInfos::infos[static_cast<std::size_t>(k)];
            kind->LoadSprites(engine.GetResources());
            log.Debug("RANDOM ANIMAL " + kind->title + " Sprites " + std::to_string(kind->sprites.size()));
            // The guide shows the first two other kinds dealt, which may be the same kind twice.
            // At least 15 − 7 = 8 cells hold other kinds, so both images are always reached.
            if (othersPlaced == 0) g1->sprite = kind->Picture(0);
            if (othersPlaced == 1) g2->sprite = kind->Picture(0);
            ++othersPlaced;
        }
        const int picture = random.Range(0, kind->piecesCount);
        // A sheet shorter than its piecesCount is only logged: the cell gets a null picture but
        // keeps its kind, so it still counts as right or wrong.
        if (!kind->Picture(picture)) {
            log.Warning("Find_Animals_1_UIManager: " + kind->spritePath + " has no picture " +
                        std::to_string(picture + 1));
        }
        allAnimals[at]->Init(selectedAnimal, kind->animalType, kind->Picture(picture), this);
    }
    // Must follow the loop, which fills allAnimals.
    DisableAllItmes();
}

// ---- taps

platform::Routine Find_Animals_1_UIManager::EnableAfter(float seconds) {
    co_await platform::WaitScaled{seconds};
    tapsOpen_ = count < TOTAL_LEVELS;
    if (tapsOpen_) EnableAllItems();
}

void Find_Animals_1_UIManager::OnMatched() {
    ++count;
    // With N = 3 the first two finds set the bar to 1/3 and 2/3; the third closes all cells and
    // starts the completion routine instead.
    if (count < TOTAL_LEVELS) {
        SetProgress(static_cast<float>(count) / static_cast<float>(TOTAL_LEVELS));
    } else {
        tapsOpen_ = false;
        DisableAllItmes();
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
    }
    UpdateTxt();
}

// Reads the count OnMatched has just raised, so it must run after the increment.
void Find_Animals_1_UIManager::UpdateTxt() {
    const int remaining = findCount - count;
    countTxt->text = std::to_string(remaining);
    if (remaining == 0) {
        countTxt->text.clear();
        selectedText->text.clear();
    } else if (remaining == 1) {
        // Shortens the text already on screen, so this may run only once per level. It does,
        // because each find lowers the remaining number by one and N is at least 2.
        selectedText->text = AnimalInfos::Singular(selectedText->text);
    }
}

void Find_Animals_1_UIManager::DisableAllItmes() {
    for (AnimalObj* cell : allAnimals) {
        if (cell) cell->touchEnabled = false;
    }
}

void Find_Animals_1_UIManager::EnableAllItems() {
    // Found cells are reopened too; their matched flag still makes them ignore taps.
    for (AnimalObj* cell : allAnimals) {
        if (cell) cell->touchEnabled = true;
    }
}

void Find_Animals_1_UIManager::SetProgress() {
    Level_UI_Controller::SetProgress(0.5f);
}

platform::Routine Find_Animals_1_UIManager::StartSpawning() {
    co_await platform::WaitScaled{kNextRoundDelay};
}

// ---- the level lifecycle

void Find_Animals_1_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(EnableAfter(kTapsAfterGuide));
}

void Find_Animals_1_UIManager::Pause() {
    Level_UI_Controller::Pause();
    // tapsOpen_ is left alone, so that Resume can tell whether the cells were open.
    DisableAllItmes();
}

void Find_Animals_1_UIManager::Resume() {
    Level_UI_Controller::Resume();
    // Only while taps are open: a Resume during the guide or its second of grace, or after the last
    // find, would otherwise make the cells tappable when they must not be.
    if (tapsOpen_) EnableAllItems();
}

void Find_Animals_1_UIManager::Menu() {
    Level_UI_Controller::Menu();
    DisableAllItmes();
}

void Find_Animals_1_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    // GetNextLevel moves the shared game state on as well as returning a scene, so it must be
    // called once per level change; a second call would skip a mini-game.
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Find_Animals_1_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        StartRoutine(StartSpawning());
    }
}

void Find_Animals_1_UIManager::ReloadThisLevel() {
    // Names the scene directly, so the current category and its place in the cycle stay as they
    // are.
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::ANIMALS));
}

void Find_Animals_1_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("TOTAL_LEVELS", TOTAL_LEVELS);
    inspector.Field("count", count);
    inspector.Field("selectedAnimal", selectedAnimal);
    inspector.Field("findCount", findCount);
    inspector.Field("tapsOpen", tapsOpen_);
}

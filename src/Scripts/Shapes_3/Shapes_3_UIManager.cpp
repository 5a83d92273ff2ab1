/*
 * Runs the level's rounds: after the guide, StartSpawning lays out a round, and the shapes'
 * callbacks update the name text and count the pairs. OnMatched closes a round by raising count
 * and starting the praise or the level-complete routine; ResetLevel(true) spawns the next round,
 * whose size depends on count. Pausing, resuming and clearing reach the clones through allShapes.
 */
#include "Shapes_3/Shapes_3_UIManager.h"

#include <algorithm>
#include <string>

#include "GameManager.h"
#include "Shapes_3/MatchObject.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/text.h"

// ---- start

void Shapes_3_UIManager::Start() {
    Level_UI_Controller::Start();
    ShowGuide();
}

// ---- rounds

std::vector<int> Shapes_3_UIManager::DistinctDraws(int n, int range) {
    platform::Random& random = GetEngine().Rand();
    std::vector<int> drawn;
    // Ends only if n is at most range, as there must be n different values to find. The rounds ask
    // for up to 3 of the 3 rows, and kGameShapeCount must likewise be at least 3.
    while (static_cast<int>(drawn.size()) < n) {
        const int value = random.Range(0, range);
        if (std::ranges::find(drawn, value) == drawn.end()) drawn.push_back(value);
    }
    return drawn;
}

platform::Routine Shapes_3_UIManager::StartSpawning() {
    shapesInThisRound = count == 0 ? 1 : count == 1 ? 2 : 3;
    DestroyAllItems();
    const int n = shapesInThisRound;
    // Rows are drawn separately for each column, so twins need not face each other, while kinds is
    // drawn once and shared by both.
    const std::vector<int> rowsA = DistinctDraws(n, static_cast<int>(threePosA.size()));
    const std::vector<int> rowsB = DistinctDraws(n, static_cast<int>(threePosA.size()));
    const std::vector<int> kinds = DistinctDraws(n, kGameShapeCount);
    platform::Log& log = GetEngine().GetLog();
    for (int i = 0; i < 2 * n; ++i) {
        co_await platform::WaitScaled{kSpawnInterval};
        const bool left = i < n;
        // j restarts at 0 for the right column. With n = 2, i = 0 and 1 place kinds[0] and
        // kinds[1] on the left, and i = 2 and 3 place the same two on the right, so each shape has
        // its twin.
        const std::size_t j = static_cast<std::size_t>(left ? i : i - n);
        const int row = (left ? rowsA : rowsB)[j];
        const float y = threePosA[static_cast<std::size_t>(row)];
        platform::SceneObject& clone =
            GetEngine().Instantiate(shapeMatchPrefab, {left ? xA : xB, y, 0}, container);
        const auto kind = static_cast<GameShape>(kinds[j]);
        clone.GetComponentInChildren<MatchObject>()->Init(kind, shapeSprites[static_cast<std::size_t>(kind)],
                                                          this);
        allShapes.emplace_back(&clone);
        log.Debug("YPOS INDEX: " + std::to_string(row));
        log.Debug("THIS SHAPE IS: " + Utils::GetShapeText(kinds[j]));
    }
}

void Shapes_3_UIManager::OnSelected(GameShape shape) {
    shapeTxt->color = Utils::GetShapeColor(shape);
    shapeTxt->text = Utils::GetShapeText(static_cast<int>(shape));
}

void Shapes_3_UIManager::OnUnSelected() {
    shapeTxt->text.clear();
}

void Shapes_3_UIManager::OnMatched() {
    shapeTxt->text.clear();
    // Only the round's last pair raises count. In the second round the first pair makes
    // matchedCount 1 of 2 and count stays 1; the next makes it 2 of 2 and count becomes 2.
    if (++matchedCount == shapesInThisRound) ++count;
    GetEngine().GetLog().Debug("MATCHED COUNT " + std::to_string(matchedCount));
    if (count == TOTAL_LEVELS) {
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
        return;
    }
    if (matchedCount == shapesInThisRound) {
        // StartSpawning does not reset this, so it must return to zero here or the next round
        // would start with pairs already counted.
        matchedCount = 0;
        StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
        SetProgress(static_cast<float>(count) * kProgressPerRound);
    }
}

void Shapes_3_UIManager::DestroyAllItems() {
    for (const auto& clone : allShapes) GetEngine().Destroy(clone.Get());
    allShapes.clear();
}

void Shapes_3_UIManager::SetTouchEnabled(bool enabled) {
    for (const auto& clone : allShapes) {
        if (!clone) continue;
        if (auto* shape = clone->GetComponentInChildren<MatchObject>(true)) shape->setTouchEnabled(enabled);
    }
}

void Shapes_3_UIManager::DisableAllItmes() {
    SetTouchEnabled(false);
}

void Shapes_3_UIManager::EnableAllItems() {
    SetTouchEnabled(true);
}

// ---- the level lifecycle

void Shapes_3_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(StartSpawning());
}

void Shapes_3_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableAllItmes();
}

void Shapes_3_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableAllItems();
}

void Shapes_3_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Shapes_3_UIManager::Menu() {
    Level_UI_Controller::Menu();
    DisableAllItmes();
}

void Shapes_3_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        // OnMatched has already raised count, so the routine sizes the new round from it.
        StartRoutine(StartSpawning());
    }
}

void Shapes_3_UIManager::ReloadThisLevel() {
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::SHAPE_3));
}

void Shapes_3_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("count", count);
    inspector.Field("shapesInThisRound", shapesInThisRound);
    inspector.Field("matchedCount", matchedCount);
    inspector.Field("allShapes", static_cast<int>(allShapes.size()));
}

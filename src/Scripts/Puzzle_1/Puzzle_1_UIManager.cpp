/*
 * Plays the puzzles one after another around a single index, count. StartSpawning lays out the
 * board for count; the board calls OnMatched when its last piece is in, and that advances count,
 * stores it and starts the title, the spoken name and the completion routine. ResetLevel(true)
 * lays out the next board while puzzles are left. The first board comes straight from Start or, if
 * the guide is shown, from OnGuideFinished. The refs to the board can go null, so pausing and
 * clean-up test them first.
 */
#include "Puzzle_1/Puzzle_1_UIManager.h"

#include <string>

#include "GameManager.h"
#include "Puzzle_1/PuzzleInfos.h"
#include "Puzzle_1/PuzzleObject.h"
#include "UI/FadeInOut.h"
#include "Util/AudioUtils.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/text.h"

// ---- start-up

void Puzzle_1_UIManager::Start() {
    Level_UI_Controller::Start();
    audioSource = Object().GetComponent<platform::AudioSource>();
    // Set from the table before the stored progress is checked against it, so an accepted index
    // always has a row.
    TOTAL_LEVELS = static_cast<int>(PuzzleInfos::puzzles.size());
    platform::PersistentStore& store = GetEngine().Store();
    guideShown = store.GetInt(guidePrefKey);
    progress = store.GetInt(progressPrefKey);
    // The game writes only 0 … 9 here; anything else comes from a damaged or foreign store file.
    if (progress < 0 || progress >= TOTAL_LEVELS) {
        GetEngine().GetLog().Warning("Puzzle_1_UIManager: stored puzzle " + std::to_string(progress) +
                                     " under " + progressPrefKey + " is not one of " +
                                     std::to_string(TOTAL_LEVELS) + "; the level starts at the first");
        progress = 0;
    }
    // Before the first board is laid out, whatever its zero wait lasts.
    count = progress;
    if (guideShown != 0) {
        StartRoutine(StartSpawning(0));
    } else {
        ShowGuide();
    }
    SetProgress(static_cast<float>(progress) / static_cast<float>(TOTAL_LEVELS));
}

int Puzzle_1_UIManager::FixedPieces(int puzzleIndex) {
    return puzzleIndex < 2 ? 3 : puzzleIndex < 4 ? 2 : 1;
}

// ---- a puzzle

platform::Routine Puzzle_1_UIManager::StartSpawning(int delay) {
    // Here count is read after the wait, so the board shows the puzzle that is current then, not
    // the one current when the routine was started.
    co_await platform::WaitScaled{static_cast<double>(delay)};
    platform::SceneObject& board = GetEngine().Instantiate(puzzlePrefab, kBoardAt, Object().Parent());
    puzzleObj = &board;
    puzzle = board.GetComponent<PuzzleObject>();
    puzzle->SetPuzzle(PuzzleInfos::puzzles[static_cast<std::size_t>(count)], FixedPieces(count), *this);
}

void Puzzle_1_UIManager::OnMatched() {
    // Both routines get the solved puzzle's data by value before count moves on, since they wait
    // first and would otherwise show and speak the next puzzle. With count at 9 they use row 9,
    // and count then becomes 10, which has no row.
    StartRoutine(ShowTtitle(PuzzleInfos::puzzles[static_cast<std::size_t>(count)].title));
    StartRoutine(PlayAudioSound(count, kNameDelay));
    ++count;
    platform::PersistentStore& store = GetEngine().Store();
    // After the last puzzle both keys go back to 0, so the next visit starts at the first puzzle
    // with the guide. Storing 10 instead would fail the range check in Start.
    if (count == TOTAL_LEVELS) {
        StartRoutine(StartLevelCompleteRoutine(TITLE_DURATION));
        store.SetInt(progressPrefKey, 0);
        store.SetInt(guidePrefKey, 0);
        return;
    }
    SetProgress(static_cast<float>(count) / static_cast<float>(TOTAL_LEVELS));
    StartRoutine(StartLetterCompleteRoutine(static_cast<float>(TITLE_DURATION)));
    // Stored at the moment of solving, not when the next board appears, so leaving during the
    // praise does not bring the solved puzzle back.
    store.SetInt(progressPrefKey, count);
}

platform::Routine Puzzle_1_UIManager::ShowTtitle(std::string text) {
    co_await platform::WaitScaled{kTitleDelay};
    titleTxt->text = std::move(text);
    // The text starts fully transparent, so the new title is not seen before its fade begins. It
    // fades in 0.5 s after the solve and starts to fade out at 3.5 s.
    titleTxt->color.a = 0;
    auto* fade = titleTxt->Object().GetComponent<FadeInOut>();
    fade->FadeIn(*titleTxt);
    co_await platform::WaitScaled{static_cast<double>(TITLE_DURATION)};
    fade->FadeOut(*titleTxt);
}

platform::Routine Puzzle_1_UIManager::PlayAudioSound(int puzzleIndex, float delay) {
    co_await platform::WaitScaled{delay};
    AudioUtils::PlaySegment(*audioSource, AudioUtils::GetPuzzleSound(puzzleIndex));
}

void Puzzle_1_UIManager::UpdatePorgress() {
    SetProgress(static_cast<float>(count) / static_cast<float>(TOTAL_LEVELS));
}

// ---- the board, while there is one (it takes itself away after its finish)

void Puzzle_1_UIManager::DestroyAllItems() {
    // Both refs point at the same board, so testing the component covers the object too. The
    // board's pieces are destroyed before the board itself.
    if (!puzzle) return;
    puzzle->DistroyAll();
    GetEngine().Destroy(puzzleObj.Get());
}

void Puzzle_1_UIManager::DisableAllItmes() {
    if (puzzle) puzzle->DisableAll();
}

void Puzzle_1_UIManager::EnableAllItems() {
    if (puzzle) puzzle->EnableAll();
}

// ---- the level lifecycle

void Puzzle_1_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(StartSpawning(0));
    // Written only when the guide has finished, so a child who leaves halfway through sees it
    // again.
    GetEngine().Store().SetInt(guidePrefKey, 1);
}

void Puzzle_1_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableAllItmes();
}

void Puzzle_1_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableAllItems();
}

void Puzzle_1_UIManager::Menu() {
    Level_UI_Controller::Menu();
    DisableAllItmes();
}

void Puzzle_1_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Puzzle_1_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        StartRoutine(StartSpawning(0));
    }
}

void Puzzle_1_UIManager::ReloadThisLevel() {
    DestroyAllItems();
    platform::PersistentStore& store = GetEngine().Store();
    // Both zeros are stored before the scene is loaded, since the new scene's Start reads them to
    // choose the puzzle and to decide on the guide.
    store.SetInt(progressPrefKey, 0);
    store.SetInt(guidePrefKey, 0);
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::PUZZLE));
}

void Puzzle_1_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("TOTAL_LEVELS", TOTAL_LEVELS);
    inspector.Field("count", count);
    inspector.Field("puzzleObj", puzzleObj);
    inspector.Field("guidePrefKey", guidePrefKey);
    inspector.Field("progressPrefKey", progressPrefKey);
    inspector.Field("guideShown", guideShown);
    inspector.Field("progress", progress);
}

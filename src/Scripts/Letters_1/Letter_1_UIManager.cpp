/*
 * Runs the matching game for letters, numbers or shapes, with the variant choosing the item count,
 * store keys, background and narration clip. Start restores the stored item and shows either the
 * guide or the pieces. The outline calls Matched, which snaps the piece and starts the narration
 * and the completion routine; ResetLevel then lays out an item and stores it. _letterIndex ties
 * together the piece, the outline, the caption, the narration and the bar.
 */
#include "Letters_1/Letter_1_UIManager.h"

#include <string>

#include "GameManager.h"
#include "Letters_1/Letter.h"
#include "Letters_1/LetterSlot.h"
#include "Util/AudioUtils.h"
#include "Util/Utils.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace {

// Where piece and outline may be placed, world units (bounds included).
struct PlacementRange {
    float minX, maxX, minY, maxY;
};

// The shapes variant keeps clear of its caption; a tablet's narrower screen takes a narrower x range.
PlacementRange RangeFor(bool tablet, bool shapes) {
    PlacementRange range =
        tablet ? PlacementRange{-4.8f, 4.8f, -1.0f, 2.5f} : PlacementRange{-6.0f, 6.12f, -1.2f, 2.75f};
    // Only the top edge is lowered, from 2.5 on a tablet or 2.75 elsewhere.
    if (shapes) range.maxY = 1.87f;
    return range;
}

}  // namespace

// ---- start-up

void Letter_1_UIManager::Start() {
    Level_UI_Controller::Start();
    audio = Object().GetComponent<platform::AudioSource>();
    // The letters variant takes neither branch and keeps the member defaults. The keys must be
    // settled before the store is read below.
    if (Utils::IsLevelNumberOne()) {
        lettersCount = 10;
        guidePrefKey = "number.1.guide.shown";
        progressPrefKey = "number.1.progress";
        _gameBgImage->sprite = _numberBgSprite;
        audio->clip = numberSounds;
    } else if (Utils::IsLevelShapeOne()) {
        lettersCount = 8;
        guidePrefKey = "dhape.1.guide.shown";  // the key stored files already use
        progressPrefKey = "shape.1.progress";
        _gameBgImage->sprite = _shapeBgSprite;
        _shapeTxt->Object().SetActive(true);
        audio->clip = shapeSounds;
    }
    platform::PersistentStore& store = GetEngine().Store();
    _guideShown = store.GetInt(guidePrefKey);
    _progressd = store.GetInt(progressPrefKey);
    GetEngine().GetLog().Debug("GUIDE:" + std::to_string(_guideShown) +
                               " PROGRESS:" + std::to_string(_progressd));

    // This only logs. A value that is too large is turned to 0 by ResetLevel, and a negative one
    // fails the test for 1 or more below, leaving _letterIndex at 0.
    if (_progressd < 0 || _progressd >= lettersCount) {
        GetEngine().GetLog().Warning("Letter_1_UIManager: stored item " + std::to_string(_progressd) +
                                     " under " + progressPrefKey + " is not one of " +
                                     std::to_string(lettersCount) + "; the level starts at the first");
    }

    SetRandomPosition();
    // Both stay hidden until the stored flag shows them below or OnGuideFinished does.
    _letter->SetActive(false);
    _letterSlot->SetActive(false);
    // Item 0 needs no reset, since piece and outline begin at index 0 themselves; only the shape's
    // caption has to be filled in.
    if (_progressd >= 1) {
        _letterIndex = _progressd;
        ResetLevel(false);
    } else if (Utils::IsLevelShapeOne()) {
        _shapeTxt->text = Utils::GetShapeText(_letterIndex);
    }

    if (_guideShown != 0) {
        _letter->SetActive(true);
        _letterSlot->SetActive(true);
    } else {
        ShowGuide();
        // Stored as soon as the guide appears, not when it ends, so a child who leaves midway does
        // not get it again on return.
        store.SetInt(guidePrefKey, 1);
    }
}

// ---- play

void Letter_1_UIManager::SetRandomPosition() {
    const PlacementRange range = RangeFor(Utils::IsIPad(GetEngine().GetDevice()), Utils::IsLevelShapeOne());
    platform::Random& random = GetEngine().Rand();
    const float x1 = random.Range(range.minX, range.maxX);
    const float y1 = random.Range(range.minY, range.maxY);
    float x2 = 0, y2 = 0;
    // Only the outline is drawn again. With the piece at (0, 0), (3, 2) is 3.6 away and rejected,
    // while (3, 3) is 4.2 away and kept. The narrowest x range is 9.6 wide, so a spot at least 4
    // away exists for any piece position; narrower ranges or a larger kMinApart could make this
    // loop endless.
    do {
        x2 = random.Range(range.minX, range.maxX);
        y2 = random.Range(range.minY, range.maxY);
    } while ((platform::Vec2{x2, y2} - platform::Vec2{x1, y1}).Length() < kMinApart);
    _letter->SetPosition({x1, y1, 0});
    _letterSlot->SetPosition({x2, y2, 0});
}

void Letter_1_UIManager::Matched() {
    // The outline's position is read now, before a later ResetLevel moves it.
    _letter->GetComponent<Letter>()->OnMatched(_letterSlot->Position());
    StartRoutine(PlayLetterSound());
    // The last index is 25 for letters, 9 for numbers and 7 for shapes.
    if (_letterIndex == lettersCount - 1) {
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
    } else {
        StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
    }
}

platform::Routine Letter_1_UIManager::PlayLetterSound() {
    co_await platform::WaitScaled{kNarrationDelay};
    // The item on screen when the wait ends: a pause only postpones the narration.
    const NarrationSegment segment = Utils::IsLevelNumberOne()  ? AudioUtils::GetNumberSound(_letterIndex)
                                     : Utils::IsLevelShapeOne() ? AudioUtils::GetShapeSound(_letterIndex)
                                                                : AudioUtils::GetLetterSound(_letterIndex);
    PlaySound(segment[0], segment[1]);
}

void Letter_1_UIManager::PlaySound(float start, float end) {
    AudioUtils::PlaySegment(*audio, {start, end});
}

void Letter_1_UIManager::SetProgress() {
    // Counts the items before the one on screen: index 13 of 26 gives 0.5, and the last letter
    // gives 25/26, just short of full.
    Level_UI_Controller::SetProgress(static_cast<float>(_letterIndex) / static_cast<float>(lettersCount));
}

void Letter_1_UIManager::ResetLevel(bool nextLevel) {
    if (nextLevel) ++_letterIndex;
    // Past the last item (also a stored item beyond this variant's, from a damaged store file): the first.
    if (_letterIndex >= lettersCount) {
        _letterIndex = 0;
        Level_UI_Controller::ResetLevel(nextLevel);
    }
    // Piece and outline get the same index, which keeps their pictures a pair.
    _letter->GetComponent<Letter>()->Reset(_letterIndex);
    _letterSlot->GetComponent<LetterSlot>()->Reset(_letterIndex);
    if (Utils::IsLevelShapeOne()) _shapeTxt->text = Utils::GetShapeText(_letterIndex);
    SetRandomPosition();
    SetProgress();
    // Stored on each layout, so the store names the item on screen and Start can return to it.
    GetEngine().Store().SetInt(progressPrefKey, _letterIndex);
    GetEngine().GetLog().Debug("NEW LETTER INDEX: " + std::to_string(_letterIndex));
}

// ---- the lifecycle

void Letter_1_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    _letter->SetActive(true);
    _letterSlot->SetActive(true);
}

void Letter_1_UIManager::Pause() {
    Level_UI_Controller::Pause();
    // The base class's pause does not stand in for this call: the piece holds its own drag lock,
    // which Resume must release.
    _letter->GetComponent<Letter>()->Pause();
}

void Letter_1_UIManager::Resume() {
    Level_UI_Controller::Resume();
    _letter->GetComponent<Letter>()->Resume();
}

void Letter_1_UIManager::Menu() {
    _letter->SetActive(false);
    _letterSlot->SetActive(false);
    Level_UI_Controller::Menu();
}

void Letter_1_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    platform::PersistentStore& store = GetEngine().Store();
    // Clearing both values makes the next visit to this variant begin at the first item, with the
    // guide.
    store.SetInt(progressPrefKey, 0);
    store.SetInt(guidePrefKey, 0);
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Letter_1_UIManager::ReloadThisLevel() {
    _letterIndex = 0;
    // Written before the scene loads, because Start reads it to choose the item. The guide flag is
    // left alone, so a guide already seen is not shown again.
    GetEngine().Store().SetInt(progressPrefKey, 0);
    _letter->SetActive(false);
    ShowLoading();
    Level_UI_Controller::ReloadThisLevel();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::LETTER_1));
}

void Letter_1_UIManager::ReloadFromLevelComplete() {
    GetEngine().Store().SetInt(progressPrefKey, 0);
    ReloadThisLevel();
}

void Letter_1_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("_letterIndex", _letterIndex);
    inspector.Field("_letter", _letter);
    inspector.Field("_letterSlot", _letterSlot);
    inspector.Field("_guideShown", _guideShown);
    inspector.Field("_progressd", _progressd);
    inspector.Field("guidePrefKey", guidePrefKey);
    inspector.Field("progressPrefKey", progressPrefKey);
    inspector.Field("lettersCount", lettersCount);
}

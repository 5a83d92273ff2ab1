/*
 * Runs a level of balloon turns around one target item, in a letter or a shape variant chosen at
 * start. Each turn begins in SetLetters, which launches the spawning routine. The balloons then
 * report back in two stages: OnMatched counts the win at once and stops any further spawning, and
 * OnLetterArrived, when the picture reaches the target image, moves the bar, clears the balloons
 * and starts the praise or the level's completion. balloonRound makes sure that a turn is won only
 * once.
 */
#include "Letter_2/Letter_2_UIManager.h"

#include "Balloons/Balloon.h"
#include "GameManager.h"
#include "Util/GameShape.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace {

// Indexed by a balloon's place in the turn: 0 left, 1 middle, 2 right.
constexpr std::array<float, 3> kBalloonX{Letter_2_UIManager::B_1_X, Letter_2_UIManager::B_2_X,
                                         Letter_2_UIManager::B_3_X};

}  // namespace

// ---- start

void Letter_2_UIManager::Start() {
    // The variant is settled first, because the sprite set, item count, guide and balloon template
    // all depend on it.
    isShapes = Utils::IsLevelShapesTwo();
    _selectedLetterAnim = _selectedLetterImage->Object().GetComponent<platform::Animator>();
    _selectedLetterImage->Object().SetActive(false);
    _selectedLetterBgImage->Object().SetActive(false);
    ShowGuide();
    if (isShapes) {
        totalCount = kGameShapeCount;
        _objectSprites = _shapesSprites;
        // Shape distractors carry pictures from the first turn; the letter variant starts with
        // blank ones.
        blankBaloons = false;
        _bgImage->sprite = _shapesBgSprite;
    } else {
        _objectSprites = _letterSprites;
    }
    // The upper bound is excluded: Z, and the last shape, are never the target.
    platform::Random& random = GetEngine().Rand();
    _currentIndex = random.Range(0, totalCount - 1);
    if (isShapes) {
        _guideLetterImg->Object().SetActive(false);
        // The side shapes are drawn independently, so either may repeat the other or the target in
        // the middle.
        const int left = random.Range(0, totalCount - 1);
        const int right = random.Range(0, totalCount - 1);
        ShowShape(*_guideBalloon1, left);
        ShowShape(*_guideBalloon2, _currentIndex);
        ShowShape(*_guideBalloon3, right);
        SetGuideLine(*_gudeTxt, vocabulary::ShapeObjectGuide(_currentIndex));
        _selectedLetterImage->Object().GetComponent<platform::RectTransform>()->SetSize(
            ShapeSize(_currentIndex));
    } else {
        _guideLetterImg->sprite = _objectSprites[static_cast<std::size_t>(_currentIndex)];
        // Children learning to read see the word spelt right.
        SetGuideLine(*_gudeTxt, vocabulary::LetterBalloonGuide(_currentIndex));
    }
    _selectedLetterImage->sprite = _objectSprites[static_cast<std::size_t>(_currentIndex)];
    // The flag is static and outlives the scene. ReloadThisLevel and the last arrival leave it
    // true, so without this line a new level would begin with balloons that take no taps.
    Balloon::disabled = false;
    Level_UI_Controller::Start();
}

// Width and height differ only for the crescent, which is narrow, and the rectangle, which is low;
// every other shape gets a 70 by 70 square.
platform::Vec2 Letter_2_UIManager::ShapeSize(int shape) {
    switch (static_cast<GameShape>(shape)) {
        case GameShape::CRESCENT:
            return {55, 70};
        case GameShape::RECTANGLE:
            return {70, 45};
        default:
            return {70, 70};
    }
}

void Letter_2_UIManager::ShowShape(platform::Image& image, int shape) const {
    image.sprite = _shapesSprites[static_cast<std::size_t>(shape)];
    image.Object().GetComponent<platform::RectTransform>()->SetSize(ShapeSize(shape));
}

// ---- turns

void Letter_2_UIManager::SetLetters(bool first) {
    (void)first;
    _selectedLetterImage->Object().SetActive(true);
    _selectedLetterBgImage->Object().SetActive(true);
    Balloon::disabled = false;
    // The routine's id is kept so that OnMatched can stop it when the turn is won before the last
    // balloon.
    spawning = StartRoutine(StartSpwaning());
}

platform::Routine Letter_2_UIManager::StartSpwaning() {
    // Drops only the references to the last turn's balloons; the objects themselves were given
    // their delayed removal in OnLetterArrived.
    allBalloons.clear();
    platform::Random& random = GetEngine().Rand();
    // The upper bound is excluded: the target is the left or the middle balloon, never the right.
    const int targetAt = random.Range(0, 2);
    const platform::Vec2 target = _selectedLetterImage->Object().Position().XY();
    const platform::Template& prefab = isShapes ? _shapePrefab : _balloonPreFab;
    for (int i = 0; i < 3; ++i) {
        int item = _currentIndex;
        // A distractor with a picture is drawn from the same range as the target and may equal it,
        // so a turn can hold more than one right balloon.
        if (i != targetAt) item = blankBaloons ? Balloon::kBlank : random.Range(0, totalCount - 1);
        platform::SceneObject& object = GetEngine().Instantiate(
            prefab, {kBalloonX[static_cast<std::size_t>(i)], kSpawnY, 0}, _balloonContainer);
        auto* balloon = object.GetComponent<Balloon>();
        // The blank marker is not a sprite index and must be sorted out before the array is read.
        const platform::Sprite* picture =
            item == Balloon::kBlank ? nullptr : _objectSprites[static_cast<std::size_t>(item)];
        balloon->SetLetterIndex(item, _currentIndex, picture, target, this);
        if (isShapes) balloon->setShape();
        balloonRound.BalloonOut();
        allBalloons.emplace_back(&object);
        // The wait also follows the third balloon, so an unbroken run reaches EndOfSpawning 1.5
        // seconds after the first one.
        co_await platform::WaitScaled{kSpawnInterval};
    }
    EndOfSpawning();
}

void Letter_2_UIManager::EndOfSpawning() {
    // Winning turn 1 before its spawning ends makes the count 1 here, so turn 2 already has
    // pictures. If turn 1 is won later, the count is still 0 here and turn 2 starts with blanks.
    if (blankBaloons && matchedCount == 1) blankBaloons = false;
}

void Letter_2_UIManager::EnableBalloons() {
    Balloon::disabled = false;
}

void Letter_2_UIManager::DisableBalloons() {
    Balloon::disabled = true;
}

void Letter_2_UIManager::SetProgress() {
    // The cast avoids integer division: two wins give 0.4, not 0.
    SetProgress(static_cast<float>(matchedCount) / kTurns);
}

// ---- the balloons' reports

void Letter_2_UIManager::OnMatched() {
    // A turn counts once: a second balloon carrying the target (a distractor may) wins nothing more.
    if (!balloonRound.Live()) return;
    // Raised before EndOfSpawning is called below, since that reads the new count.
    ++matchedCount;
    balloonRound.Won();
    // A turn won before its last balloon came brings no more: a late one would never be sent away.
    // Its spawning ends here, so what happens at the end of spawning happens now.
    if (IsRoutineRunning(spawning)) {
        StopRoutine(spawning);
        EndOfSpawning();
    }
}

void Letter_2_UIManager::OnLetterArrived() {
    GetEngine().GetLog().Debug("LETTER ARRIVEDDDD");
    _selectedLetterAnim->SetTrigger("matched");
    // The bar moves when the picture lands, not at the tap, though the count was raised back then.
    SetProgress();
    for (const auto& object : allBalloons) {
        if (!object) continue;  // popped and removed already
        object->GetComponent<Balloon>()->Exit();
        // Removal is delayed so that the exit can play out; the next turn may begin while these
        // balloons still exist.
        GetEngine().Destroy(object.Get(), kExitRemoval);
    }
    // Wins one to four lead to praise; the fifth blocks taps and completes the level without
    // delay.
    if (matchedCount != kTurns) {
        StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
    } else {
        Balloon::disabled = true;
        StartRoutine(StartLevelCompleteRoutine(0));
    }
}

// ---- the level lifecycle

void Letter_2_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    SetLetters(false);
}

void Letter_2_UIManager::Pause() {
    Level_UI_Controller::Pause();
    balloonRound.Pause();
}

void Letter_2_UIManager::Resume() {
    Level_UI_Controller::Resume();
    balloonRound.Resume();
}

// Both paths keep the rules of Start: a new turn reuses _currentIndex, while a reload draws a new
// target.
void Letter_2_UIManager::ResetLevel(bool nextLevel) {
    if (nextLevel) {
        SetLetters(false);
    } else {
        ReloadThisLevel();
    }
}

void Letter_2_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Letter_2_UIManager::Menu() {
    // Balloons are spawned under this container, so hiding it takes them all off the screen at
    // once.
    _balloonContainer->SetActive(false);
    Level_UI_Controller::Menu();
}

void Letter_2_UIManager::ReloadThisLevel() {
    Balloon::disabled = true;
    // LETTER_2 and SHAPE_2 are the same scene index, so this restarts either variant; Start then
    // works out again which one is being played.
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::LETTER_2));
}

void Letter_2_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("totalCount", totalCount);
    inspector.Field("_currentIndex", _currentIndex);
    inspector.Field("blankBaloons", blankBaloons);
    inspector.Field("matchedCount", matchedCount);
    inspector.Field("isShapes", isShapes);
    // Counts the balloons spawned this turn, including popped ones, whose emptied references stay
    // in the list until the next turn.
    inspector.Field("allBalloons", static_cast<int>(allBalloons.size()));
    inspector.Field("turnLive", balloonRound.Live());
}

/*
 * Runs a level in which bubbles rise and the child catches the ones carrying a target letter drawn
 * at start. When the guide ends, a spawning routine starts and hands each bubble its letter, the
 * target, the place to fly to and this object as its callback. Bubbles report back twice: a catch
 * advances matchedCount and can end the round, while a landing advances arrivedCount, the bar and
 * level completion. Balloon::disabled is shared by the bubbles, and `spawaning` is the flag that
 * lets the routine go on.
 */
#include "Letter_3/Letter_3_UIManager.h"

#include <string>

#include "Balloons/Balloon.h"
#include "GameManager.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"

// ---- start

void Letter_3_UIManager::Start() {
    ShowGuide();
    if (Utils::IsIPad(GetEngine().GetDevice())) spread = kTabletSpread;
    // The upper bound is excluded: Z is never the target.
    _currentIndex = GetEngine().Rand().Range(0, kLetters - 1);
    const platform::Sprite* letter = _letterSprites[static_cast<std::size_t>(_currentIndex)];
    _guideLetterImg->sprite = letter;
    _selectedLetterImage->sprite = letter;
    SetGuideLine(*_gudeTxt, vocabulary::LetterBubbleGuide(_currentIndex));
    _selectedLetterAnim = _selectedLetterImage->Object().GetComponent<platform::Animator>();
    Level_UI_Controller::Start();
}

// ---- bubbles

platform::Routine Letter_3_UIManager::StartSpwaning() {
    // Both counters live in the routine and are passed by reference, so MakeBubble advances them
    // between waits.
    int cycle = 0;
    int blanks = 0;
    platform::Random& random = GetEngine().Rand();
    platform::Log& log = GetEngine().GetLog();
    MakeBubble(cycle, blanks);
    while (true) {
        co_await platform::WaitScaled{kSpawnInterval};
        // Gives 3 or 4, drawn afresh before each bubble. A cycle that has reached 3 therefore
        // closes on a draw of 3 or runs to a fourth bubble, and at 4 either draw closes it.
        const int cycleLength = random.Range(3, 5);
        log.Debug("RAND: " + std::to_string(cycleLength));
        // The opening cycle has a fixed length: target, blank, blank. Setting the count to 0 makes
        // the next bubble a target again.
        if (blankBaloons && cycle == 3) {
            cycle = 0;
        } else if (cycle >= cycleLength) {
            cycle = 0;
            log.Debug("RESETTING ON: " + std::to_string(cycleLength));
        }
        // Must follow the cycle test above. Cleared earlier, the flag would leave the end of the
        // blank cycle to the random length, and a draw of 4 would put a random letter before the
        // next target.
        if (blanks == 2) blankBaloons = false;
        // Tested after the wait, so a fifth catch made during those five seconds ends the routine
        // without another bubble.
        if (!spawaning) co_return;
        MakeBubble(cycle, blanks);
    }
}

void Letter_3_UIManager::MakeBubble(int& cycle, int& blanks) {
    platform::Random& random = GetEngine().Rand();
    ++cycle;
    // On a tablet a drawn x of 3.6 becomes 2.8; elsewhere spread is 1 and the value stands.
    const float x = random.Range(MIN_X, MAX_X) * spread;
    int letter = _currentIndex;
    // A count of 1 after the increment means this bubble opens the cycle and keeps the target
    // letter.
    if (cycle != 1) {
        if (blankBaloons) {
            letter = Balloon::kBlank;
            ++blanks;
        } else {
            // The draw does not leave out the target, so a distractor can carry the right letter
            // too.
            letter = random.Range(0, kLetters - 1);
        }
    }
    platform::SceneObject& object =
        GetEngine().Instantiate(_balloonPreFab, {x, START_Y, 0}, _balloonContainer);
    // The blank test comes first so that kBlank is not used as an index into the sprites.
    const platform::Sprite* picture =
        letter == Balloon::kBlank ? nullptr : _letterSprites[static_cast<std::size_t>(letter)];
    object.GetComponent<Balloon>()->SetLetterIndex(letter, _currentIndex, picture,
                                                   _selectedLetterImage->Object().Position().XY(), this);
    balloonRound.BalloonOut();
}

void Letter_3_UIManager::EnableBalloons() {
    // The flag is static, so one write reaches all bubbles, and its value outlasts a scene reload.
    Balloon::disabled = false;
}

void Letter_3_UIManager::DisableBalloons() {
    Balloon::disabled = true;
}

void Letter_3_UIManager::SetProgress() {
    // The cast keeps the fraction: two arrivals give 0.4, where integer division would give 0.
    SetProgress(static_cast<float>(arrivedCount) / kCatches);
}

// ---- the bubbles' reports

void Letter_3_UIManager::OnMatched() {
    // After the fifth catch nothing counts: the level has its five letters.
    if (!balloonRound.Live()) return;
    ++matchedCount;
    if (matchedCount == kCatches) {
        balloonRound.Won();
        // No bubble comes after the fifth catch: a new one would switch tapping on again.
        spawaning = false;
    }
}

// Arrivals are counted on their own: after two quick catches the fourth letter may land when the
// count is already five, and the level completes only when the fifth letter is in.
void Letter_3_UIManager::OnLetterArrived() {
    GetEngine().GetLog().Debug("LETTER ARRIVEDDDD");
    _selectedLetterAnim->SetTrigger("matched");
    ++arrivedCount;
    SetProgress();
    if (arrivedCount == kCatches) {
        Balloon::disabled = true;
        spawaning = false;
        StartRoutine(StartLevelCompleteRoutine(0));
    }
}

// ---- the level lifecycle

void Letter_3_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    // Clears the flag that ReloadThisLevel leaves set, so bubbles respond again after a restart.
    Balloon::disabled = false;
    StartRoutine(StartSpwaning());
}

void Letter_3_UIManager::Pause() {
    Level_UI_Controller::Pause();
    balloonRound.Pause();
}

void Letter_3_UIManager::Resume() {
    Level_UI_Controller::Resume();
    balloonRound.Resume();
}

void Letter_3_UIManager::ResetLevel(bool nextLevel) {
    (void)nextLevel;
    ReloadThisLevel();
}

void Letter_3_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Letter_3_UIManager::Menu() {
    // Bubbles are created under this container, so hiding it takes them all off the screen at
    // once.
    _balloonContainer->SetActive(false);
    Level_UI_Controller::Menu();
}

void Letter_3_UIManager::ReloadThisLevel() {
    Balloon::disabled = true;
    ShowLoading();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::LETTER_3));
}

void Letter_3_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("_currentIndex", _currentIndex);
    inspector.Field("spawaning", spawaning);
    inspector.Field("blankBaloons", blankBaloons);
    inspector.Field("matchedCount", matchedCount);
    inspector.Field("arrivedCount", arrivedCount);
    inspector.Field("live", balloonRound.Live());
}

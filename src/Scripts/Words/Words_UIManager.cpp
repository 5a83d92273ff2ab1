/*
 * Runs the spelling level word by word. Once the guide ends, StartSpawning clears the old slots,
 * waits, shows the picture and lays out the letters, some in place and some scattered. Each
 * snapped letter calls OnMatched, and the last one starts the narration, the picture's animation
 * and either the praise or the level's end. The variable count is both the number of words done
 * and the index of the current word, so the moment it rises decides which word the other methods
 * see.
 */
#include "Words/Words_UIManager.h"

#include <algorithm>
#include <string>

#include "GameManager.h"
#include "Util/AudioUtils.h"
#include "Util/Utils.h"
#include "Words/LetterObj.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "vocabulary/words.h"

namespace {

// One row per word length: the x of the first slot on a normal screen and on a tablet.
struct RowGeometry {
    int length;
    float firstX, firstXTablet;
};

// The first slot's x by word length; the step between slots is 2.0 for 7 and 8 letters, 1.97 for 9 and
// slotDistance_x otherwise, one less on a tablet.
constexpr RowGeometry kRows[] = {{3, -2.49f, -1.49f}, {4, -3.87f, -2.37f}, {5, -5.0f, -3.2f},
                                 {6, -6.34f, -3.84f}, {7, -6.29f, -3.79f}, {8, -7.0f, -4.0f},
                                 {9, -7.88f, -4.88f}};

}  // namespace

// ---- start-up

void Words_UIManager::Start() {
    allImages = GetEngine().GetResources().LoadAll(vocabulary::kWordPicturesPath);
    // Too few pictures only cause a warning; StartSpawning shows no sprite for a word whose index
    // lies past the end.
    if (static_cast<int>(allImages.size()) < vocabulary::kWordPictureCount) {
        GetEngine().GetLog().Warning("Words_UIManager: " + std::string(vocabulary::kWordPicturesPath) +
                                     " has " + std::to_string(allImages.size()) + " pictures, " +
                                     std::to_string(vocabulary::kWordPictureCount) + " expected");
    }
    audioSource = Object().GetComponent<platform::AudioSource>();
    Level_UI_Controller::Start();
    ShowGuide();
    // Shuffles a copy, so words keeps its listed order. The copy must be filled before
    // StartSpawning first runs, because CurrentWord indexes it.
    shuffulledWords = words;
    Utils::Shuffle(shuffulledWords, GetEngine().Rand());
}

bool Words_UIManager::Tablet() const {
    return Utils::IsIPad(GetEngine().GetDevice());
}

float Words_UIManager::getStartX(int letters) const {
    const auto row = std::ranges::find(kRows, letters, &RowGeometry::length);
    if (row == std::end(kRows)) return slotDistance_x;
    return Tablet() ? row->firstXTablet : row->firstX;
}

// The step goes with getStartX. Four letters start at -3.87 and step by 2.5, giving -3.87, -1.37,
// 1.13 and 3.63; on a tablet they start at -2.37 and step by 1.5, ending at 2.13.
float Words_UIManager::getDistance(int letters) const {
    const float step = letters == 7 || letters == 8 ? 2.0f : letters == 9 ? 1.97f : slotDistance_x;
    return Tablet() ? step - 1 : step;
}

// The index is capped at the last word, so a count past the end still gives a valid entry. The
// list must not be empty, which Inspect checks before calling.
const WordInfo& Words_UIManager::CurrentWord() const {
    return shuffulledWords[static_cast<std::size_t>(
        std::min(count, static_cast<int>(shuffulledWords.size()) - 1))];
}

// ---- a word

platform::Routine Words_UIManager::StartSpawning(float delay) {
    // The old slots go before the wait, so the row stays empty during the delay.
    DestroyAllItems();
    unMatchedCount = 0;
    matchedCount = 0;
    // A copy taken before the wait, so the routine keeps the same word however count or the list
    // changes meanwhile.
    const WordInfo word = CurrentWord();
    co_await platform::WaitScaled{delay};

    const auto picture = static_cast<std::size_t>(word.index);
    wordImgObj->GetComponent<platform::SpriteRenderer>()->sprite =
        picture < allImages.size() ? allImages[picture] : nullptr;
    wordImgObj->SetActive(true);

    platform::Random& random = GetEngine().Rand();
    const int n = static_cast<int>(word.title.size());
    // The upper bound is exclusive: a three-letter word loses 1 or 2 letters, and one of four or
    // more loses 1 to 3. At least one letter therefore stays in place as long as the word has two
    // or more.
    unMatchedCount = random.Range(1, std::min(n, 4));
    std::vector<int> positions(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = i;
    Utils::Shuffle(positions, random);
    // The first entries of the shuffled positions are distinct, so no position is picked twice.
    const std::vector<int> missing(positions.begin(), positions.begin() + unMatchedCount);

    std::vector<platform::Vec2> scatter(letterPos.begin(), letterPos.end());
    for (const platform::Vec2 pos : scatter) {
        GetEngine().GetLog().Debug("POS: " + std::to_string(pos.x) + "," + std::to_string(pos.y));
    }
    // At most three letters are missing and there are four points, so each missing letter gets a
    // point of its own and nextScatter stays in range.
    Utils::Shuffle(scatter, random);

    float x = getStartX(n);
    std::size_t nextScatter = 0;
    for (int i = 0; i < n; ++i) {
        platform::SceneObject& slot = GetEngine().Instantiate(letterPrefab, {x, slotStart_y, 0}, slotsParent);
        const bool isMissing = std::ranges::find(missing, i) != missing.end();
        const platform::Vec2 at = isMissing ? scatter[nextScatter++] : platform::Vec2{};
        slot.GetComponentInChildren<LetterObj>()->Init(
            std::string(1, word.title[static_cast<std::size_t>(i)]), at, !isMissing, this);
        // z stays 1: the slot's own units must turn back into world units for the snap test.
        if (Tablet()) slot.SetLocalScale({kTabletSlotScale, kTabletSlotScale, 1});
        // Kept as Refs, so the loops over allLetters can skip a slot that has been destroyed.
        allLetters.emplace_back(&slot);
        x += getDistance(n);
    }
    co_await platform::WaitScaled{kWordShown};
}

void Words_UIManager::OnMatched() {
    ++matchedCount;
    if (matchedCount != unMatchedCount) return;
    // Must come before the increment: CurrentWord still means the word just spelled. The index is
    // passed by value, so the routine is unaffected when count moves on.
    StartRoutine(PlayAudioSound(CurrentWord().index, kNarrationDelay));
    ++count;
    StartRoutine(ShowImage());
    // The twentieth word ends the level instead of leading to praise and another word, and the
    // progress is not updated for it.
    if (count == TOTAL_LEVELS) {
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
        return;
    }
    // The cast avoids integer division: after 5 words the progress is 5 / 20 = 0.25, not 0.
    SetProgress(static_cast<float>(count) / TOTAL_LEVELS);
    StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
}

platform::Routine Words_UIManager::ShowImage() {
    auto* animator = wordImgObj->GetComponent<platform::Animator>();
    // The waits add up: "end" fires 2.5 seconds after the last letter and "start" 0.6 seconds
    // later, at 3.1.
    co_await platform::WaitScaled{kPictureOut};
    animator->SetTrigger("end");
    co_await platform::WaitScaled{kPictureBack};
    animator->SetTrigger("start");
}

platform::Routine Words_UIManager::PlayAudioSound(int wordIndex, float delay) {
    co_await platform::WaitScaled{delay};
    AudioUtils::PlaySegment(*audioSource, AudioUtils::GetWordSound(wordIndex));
}

// ---- the letters of the word on screen

void Words_UIManager::DestroyAllItems() {
    for (const auto& slot : allLetters) {
        if (slot) GetEngine().Destroy(slot.Get());
    }
    allLetters.clear();
}

// Reaches each letter through its slot. When letters trade slots each slot still holds one, so
// none is missed.
void Words_UIManager::DisableAllItmes() {
    for (const auto& slot : allLetters) {
        if (slot) slot->GetComponentInChildren<LetterObj>()->SetTouchEnabled(false);
    }
}

void Words_UIManager::EnableAllItems() {
    for (const auto& slot : allLetters) {
        if (slot) slot->GetComponentInChildren<LetterObj>()->SetTouchEnabled(true);
    }
}

// ---- the level lifecycle

void Words_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    // The first word is spawned here, not in Start, so no letters appear while the guide is
    // showing.
    StartRoutine(StartSpawning(kSpawnDelay));
}

void Words_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableAllItmes();
}

void Words_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableAllItems();
}

void Words_UIManager::Menu() {
    Level_UI_Controller::Menu();
    DisableAllItmes();
}

void Words_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

// For the next word nothing needs advancing, since OnMatched has already raised count. After the
// twentieth word a call with true does nothing.
void Words_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        StartRoutine(StartSpawning(kSpawnDelay));
    }
}

void Words_UIManager::ReloadThisLevel() {
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::WORDS));
}

void Words_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("word", shuffulledWords.empty() ? std::string() : CurrentWord().title);
    inspector.Field("unMatchedCount", unMatchedCount);
    inspector.Field("matchedCount", matchedCount);
    inspector.Field("count", count);
    inspector.Field("allLetters", static_cast<int>(allLetters.size()));
}

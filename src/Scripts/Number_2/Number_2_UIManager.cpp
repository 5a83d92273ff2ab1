#include "Number_2/Number_2_UIManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "GameManager.h"
#include "Number_2/NumberPanel.h"
#include "Util/AudioUtils.h"
#include "Util/Utils.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

// ---- start

void Number_2_UIManager::Start() {
    Level_UI_Controller::Start();
    if (Utils::IsIPad(GetEngine().GetDevice())) {
        B_1_X = -kTabletSideSlot;
        B_3_X = kTabletSideSlot;
    }
    audioSource = Object().GetComponent<platform::AudioSource>();
    isColor = Utils::IsLevelColorOne();
    if (isColor) {
        bg->sprite = colorBgImage;
        totalPanels = kColors;
        guideImg->sprite = colorGuideSprite;
        guideImg->color = Utils::GetDisplayColor(GameColor::RED);
        SetGuideLine(*guideTxt, vocabulary::GuideLine(vocabulary::GuidePhrase::REVEAL_COLOR));
        audioSource->clip = colorAudio;
    } else {
        audioSource->clip = numberAudio;
    }
    ShowGuide();
}

// ---- rounds

// The round is dealt from matchedCount as it stands when the round begins, and from then on only from
// that first position: a reveal while the round is still coming in (possible after a pause and resume,
// which switches on the panels already out) moves matchedCount on but not the panels still to come. A
// round begins only once every panel dealt before it is revealed, so the positions run 0, 1, 2, … once
// each and never past the last number or colour, and the reveals reach the level's end.
platform::Routine Number_2_UIManager::StartSpwaning() {
    if (matchedCount != 0) co_await platform::WaitScaled{kNextRoundDelay};
    numbersList.clear();
    const int first = matchedCount;
    if (!isColor && first == totalPanels - 1) {
        // Ten comes alone, in the middle, and can be tapped at once.
        SpawnPanel(first, B_2_X);
        EnableNumbers();
        co_return;
    }
    const float slots[kPanelsPerRound] = {B_1_X, B_2_X, B_3_X};
    const int end = std::min(first + kPanelsPerRound, totalPanels);
    for (int i = first; i < end; ++i) {
        SpawnPanel(i, slots[i - first]);
        co_await platform::WaitScaled{kSpawnInterval};
    }
    EnableNumbers();
}

void Number_2_UIManager::SpawnPanel(int i, float x) {
    platform::SceneObject& object = GetEngine().Instantiate(numberPanelPrefab, {x, kSlotY, 0}, container);
    auto* panel = object.GetComponent<NumberPanel>();
    panel->touchEnabled = false;
    const auto at = static_cast<std::size_t>(i);
    if (isColor) {
        panel->InitColor(allColors[at], colors[at], this);
    } else {
        panel->Init(i, _numberSprite[at], _iconsSprite[at], Utils::GetNumberText(i), this);
    }
    numbersList.emplace_back(&object);
}

void Number_2_UIManager::OnMatched(int index) {
    StartRoutine(PlayAudioSound(index));
    ++matchedCount;
    SetProgress(static_cast<float>(matchedCount) / static_cast<float>(totalPanels));
    if (matchedCount == totalPanels) {
        StartRoutine(DestroyAfterExtit());
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
    } else if (matchedCount % kPanelsPerRound == 0) {
        StartRoutine(DestroyAfterExtit());
        StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
        StartRoutine(StartSpwaning());
    }
}

// The words share the manager's one source: a later word replaces the one still sounding, and the stop
// scheduled for the earlier word went with it, so it never cuts the later word short.
platform::Routine Number_2_UIManager::PlayAudioSound(int count) {
    co_await platform::WaitScaled{kWordDelay};
    const NarrationSegment times = isColor ? AudioUtils::GetColorSound(static_cast<GameColor>(count))
                                           : AudioUtils::GetNumberSound(count);
    AudioUtils::PlaySegment(*audioSource, times);
}

platform::Routine Number_2_UIManager::DestroyAfterExtit() {
    co_await platform::WaitScaled{kExitDelay};
    for (const auto& panel : numbersList) {
        if (!panel) continue;
        panel->GetComponent<NumberPanel>()->Exit();
        GetEngine().Destroy(panel.Get(), kGoneAfterExit);
    }
    numbersList.clear();
}

void Number_2_UIManager::SetTouch(bool enabled) {
    for (const auto& panel : numbersList) {
        if (panel) panel->GetComponent<NumberPanel>()->touchEnabled = enabled;
    }
}

void Number_2_UIManager::DisableNumbers() {
    SetTouch(false);
}

void Number_2_UIManager::EnableNumbers() {
    SetTouch(true);
}

// ---- the level lifecycle

void Number_2_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    StartRoutine(StartSpwaning());
}

void Number_2_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableNumbers();
}

void Number_2_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableNumbers();
}

void Number_2_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Number_2_UIManager::Menu() {
    // The base resumes, which switches the panels on for a moment; they are off again before any tap.
    Level_UI_Controller::Menu();
    DisableNumbers();
}

// Rounds move on from OnMatched, so the praise's reset has nothing to do.
void Number_2_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) ReloadThisLevel();
}

void Number_2_UIManager::ReloadThisLevel() {
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::NUMBER_2));
}

void Number_2_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("_iconsSprite", _iconsSprite);
    inspector.Field("_numberSprite", _numberSprite);
    inspector.Field("B_1_X", B_1_X);
    inspector.Field("B_2_X", B_2_X);
    inspector.Field("B_3_X", B_3_X);
    inspector.Field("numberPanelPrefab", numberPanelPrefab);
    inspector.Field("guideImg", guideImg);
    inspector.Field("guideTxt", guideTxt);
    inspector.Field("totalPanels", totalPanels);
    inspector.Field("bg", bg);
    inspector.Field("colorBgImage", colorBgImage);
    inspector.Field("colorGuideSprite", colorGuideSprite);
    inspector.Field("colors", colors);
    inspector.Field("numberAudio", numberAudio);
    inspector.Field("colorAudio", colorAudio);
    inspector.Field("audioSource", audioSource);
    inspector.Field("allColors", allColors);
    inspector.Field("matchedCount", matchedCount);
    inspector.Field("isColor", isColor);
    inspector.Field("numbersList", numbersList);
}

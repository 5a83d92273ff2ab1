/*
 * Runs the balloon rounds of one level around a single chosen colour. Start draws that colour and
 * a first distractor, fills the guide and label, and the end of the guide starts the first round.
 * StartSpawning creates the balloons and counts the correct ones; OnMatched compares taps with
 * that count, closes the round and starts either the praise or the level completion.
 * ResetLevel(true) then clears the old balloons and spawns again. Tapping hangs on the static
 * Balloon::disabled flag, which balloonRound switches for pause, resume and a win.
 */
#include "Colors_2/Color_2_UIManager.h"

#include <algorithm>
#include <span>
#include <string>

#include "Balloons/Balloon.h"
#include "Balloons/BalloonDef.h"
#include "GameManager.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace {

// Turns a colour into an index for the arrays kept in GameColor order.
std::size_t At(GameColor color) {
    return static_cast<std::size_t>(color);
}

// The picture a balloon template shows (the guide reuses it), read from its definition.
const platform::Sprite* PictureOf(const platform::Template& balloonPrefab) {
    const auto* def = balloonPrefab.GetDefinition<BalloonDef>();
    return def ? def->picture : nullptr;
}

}  // namespace

// ---- start

void Color_2_UIManager::Start() {
    Level_UI_Controller::Start();
    if (Utils::IsIPad(GetEngine().GetDevice())) {
        const platform::Vec3 at = kid->LocalPosition();
        kid->SetLocalScale({0.5f, 0.5f, 1});
        kid->SetLocalPosition({at.x, at.y - 1, 0});
        // Moves both layouts left on a tablet, so the rightmost x of 6.3 becomes 4.8.
        for (Position& position : three_ballons_pos) position[0] -= kTabletShiftX;
        for (Position& position : four_ballons_pos) position[0] -= kTabletShiftX;
    }
    selectedColor = static_cast<GameColor>(GetEngine().Rand().Range(0, TOTAL_COLORS));
    // Needs selectedColor already drawn. This distractor also serves the first two rounds, which
    // do not draw again, so their wrong balloons have the colour shown in the guide.
    SelectOtherColors();
    SetGuideLine(*guideTxt, vocabulary::ColorBalloonGuide(selectedColor));
    // The colour texts are the enumerator names, which is what the label shows.
    selectedColorTxt->text = Utils::GetColorText(selectedColor);
    selectedColorTxt->color = Utils::GetDisplayColor(selectedColor);
    guideB_left->sprite = PictureOf(balloonPrefabs[At(otherColors.front())]);
    guideB_right->sprite = guideB_left->sprite;
    guideB_middle->sprite = PictureOf(balloonPrefabs[At(selectedColor)]);
    kid->GetComponent<platform::SpriteRenderer>()->sprite = kids[At(selectedColor)];
    ShowGuide();
    // The flag is static and outlives a scene, so a value left by an earlier win or Menu is
    // cleared here.
    Balloon::disabled = false;
}

// ---- rounds

void Color_2_UIManager::SelectOtherColors() {
    otherColors.clear();
    // With count at 0 or 1 one distractor is wanted, then 2, 3 and 4 in the later rounds. The loop
    // ends only if there are more colours than that, so the last round needs at least five.
    const std::size_t wanted = static_cast<std::size_t>(count < 2 ? 1 : count);
    while (otherColors.size() < wanted) {
        const auto color = static_cast<GameColor>(GetEngine().Rand().Range(0, TOTAL_COLORS));
        // Rejects the chosen colour, which would put a second correct balloon in the round, and
        // colours already drawn.
        if (color == selectedColor || std::ranges::find(otherColors, color) != otherColors.end()) continue;
        otherColors.push_back(color);
    }
}

platform::Routine Color_2_UIManager::StartSpawning() {
    // The references to the last round are lost here, so ResetLevel destroys those balloons before
    // spawning.
    allBalloons.clear();
    correctColorsOnScreen = 0;
    correctColorsMatched = 0;
    std::span<const Position> posArray;
    // Rounds one and two use three balloons; from the third on there are four, with fresh
    // distractors.
    if (count < 2) {
        posArray = three_ballons_pos;
        numberOfBalloons = 3;
    } else {
        SelectOtherColors();
        posArray = four_ballons_pos;
        numberOfBalloons = 4;
    }
    platform::Random& random = GetEngine().Rand();
    // The upper bound is excluded, so the chosen colour is never the last balloon.
    const int correctBallonIndex = random.Range(0, numberOfBalloons - 1);
    for (int i = 0; i < numberOfBalloons; ++i) {
        co_await platform::WaitScaled{kSpawnInterval};
        GameColor color = selectedColor;
        // With three balloons the correct index is 0 or 1, with four it is 0 to 2. The count rises
        // only when that balloon's turn comes, so it stays 0 until then.
        if (i == correctBallonIndex) {
            ++correctColorsOnScreen;
        } else {
            // Draws with replacement, so several wrong balloons may share a colour.
            color =
                otherColors[static_cast<std::size_t>(random.Range(0, static_cast<int>(otherColors.size())))];
        }
        const Position& at = posArray[static_cast<std::size_t>(i)];
        platform::SceneObject& balloon =
            GetEngine().Instantiate(balloonPrefabs[At(color)], {at[0], at[1], 0}, container);
        // Every balloon is given the chosen colour, not its own, along with this manager as the
        // receiver.
        balloon.GetComponent<Balloon>()->SetColorIndex(selectedColor, this);
        // The round turns live with its first balloon; a Resume before that leaves tapping off.
        balloonRound.BalloonOut();
        allBalloons.emplace_back(&balloon);
    }
}

void Color_2_UIManager::SpawnRound() {
    StopRoutine(spawning);  // one round spawns at a time
    spawning = StartRoutine(StartSpawning());
}

void Color_2_UIManager::OnMatched() {
    ++correctColorsMatched;
    // One correct balloon is spawned per round, so the first match normally reaches the count and
    // wins.
    if (correctColorsMatched != correctColorsOnScreen) return;
    ++count;
    SetProgress(static_cast<float>(count) / TOTAL_LEVELS);
    exitAll();
    // A round won before all its balloons came brings no more: they would arrive after the others left
    // and stand about during the praise.
    StopRoutine(spawning);
    // Balloons on their way out take no taps, not even after a Pause and Resume.
    balloonRound.Won();
    // The count has already risen: wins one to four lead to the praise, the fifth to level
    // completion.
    if (count < TOTAL_LEVELS) {
        StartRoutine(StartLetterCompleteRoutine(kPraiseDelay));
    } else {
        StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
    }
}

void Color_2_UIManager::exitAll() {
    for (const auto& balloon : allBalloons) {
        // Balloons already gone leave empty references, which are skipped.
        if (balloon) balloon->GetComponent<Balloon>()->Exit();
    }
}

void Color_2_UIManager::DestroyAllItems() {
    for (const auto& balloon : allBalloons) GetEngine().Destroy(balloon.Get());
}

void Color_2_UIManager::EnableAllItems() {
    Balloon::disabled = false;
}
void Color_2_UIManager::DisableAllItmes() {
    Balloon::disabled = true;
}

// ---- the level lifecycle

void Color_2_UIManager::OnGuideFinished() {
    // The base class handles the end of the guide before the first balloon is scheduled.
    Level_UI_Controller::OnGuideFinished();
    SpawnRound();
}

void Color_2_UIManager::Pause() {
    Level_UI_Controller::Pause();
    balloonRound.Pause();
}

void Color_2_UIManager::Resume() {
    Level_UI_Controller::Resume();
    balloonRound.Resume();
}

void Color_2_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Color_2_UIManager::Menu() {
    Level_UI_Controller::Menu();
    // Sets the flag directly and leaves the round's live state alone, so a later Resume can still
    // restore tapping in a live round.
    Balloon::disabled = true;
}

void Color_2_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) {
        // A restart reloads the whole scene, whereas the next round reuses it, keeping count and
        // selectedColor. After the fifth win a request for another round does nothing.
        ReloadThisLevel();
    } else if (count < TOTAL_LEVELS) {
        DestroyAllItems();
        SpawnRound();
    }
}

void Color_2_UIManager::ReloadThisLevel() {
    // Removes the balloons at once instead of leaving them on screen while the scene loads.
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::COLOR_2));
}

void Color_2_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("count", count);
    inspector.Field("selectedColor", selectedColor);
    inspector.Field("otherColors", otherColors);
    inspector.Field("allBalloons", static_cast<int>(allBalloons.size()));
    inspector.Field("correctColorsOnScreen", correctColorsOnScreen);
    inspector.Field("correctColorsMatched", correctColorsMatched);
    inspector.Field("numberOfBalloons", numberOfBalloons);
    inspector.Field("roundLive", balloonRound.Live());
}

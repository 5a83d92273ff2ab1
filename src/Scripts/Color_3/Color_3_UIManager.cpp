/*
 * Runs the sorting level from colour choice to completion. Start draws two colours, sets up the
 * slots, loads the pictures and shows the guide; the end of the guide starts the spawning routine.
 * The slots report back through OnMatched, which drives the progress and starts the completion
 * routine. Spawned objects are held by reference in allColorObjs, which the pause, menu and
 * scene-change paths use to hide, show or destroy them.
 */
#include "Color_3/Color_3_UIManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Color_3/ColorObj.h"
#include "Color_3/ColorSlot.h"
#include "GameManager.h"
#include "Util/Utils.h"
#include "platform/component_fields.h"
#include "platform/engine.h"

// ---- start

void Color_3_UIManager::Start() {
    Level_UI_Controller::Start();
    if (Utils::IsIPad(GetEngine().GetDevice())) {
        // Scales x towards the centre: the outermost 6.39 becomes about 4.98 and -6 becomes -4.68.
        // This has to happen before spawning reads the positions.
        for (Position& at : pos) at[0] *= kTabletSpread;
    }
    platform::Random& random = GetEngine().Rand();
    color1 = static_cast<GameColor>(random.Range(0, kGameColorCount));
    // Redraws until the colours differ, which needs at least two colours to end.
    do {
        color2 = static_cast<GameColor>(random.Range(0, kGameColorCount));
    } while (color2 == color1);
    colorSlot1->GetComponent<ColorSlot>()->Init(color1, this);
    colorSlot2->GetComponent<ColorSlot>()->Init(color2, this);
    color1Sprites = PicturesOf(color1);
    color2Sprites = PicturesOf(color2);
    ShowGuide();
}

std::vector<const platform::Sprite*> Color_3_UIManager::PicturesOf(GameColor color) {
    std::string name = Utils::GetColorText(color);
    // The folder name is the colour text in lower case, so BLUE is looked up as Sprites/blue. The
    // lambda takes unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string path = "Sprites/" + name;
    std::vector<const platform::Sprite*> pictures = GetEngine().GetResources().LoadAll(path);
    if (pictures.size() < static_cast<std::size_t>(kPerColor)) {
        GetEngine().GetLog().Warning("Color_3_UIManager: " + path + " has " +
                                     std::to_string(pictures.size()) + " pictures, " +
                                     std::to_string(kPerColor) + " wanted");
        // Padding with null keeps the indexing in StartSpawning within range when pictures are
        // short.
        pictures.resize(kPerColor, nullptr);
    }
    return pictures;
}

// ---- the objects

platform::Routine Color_3_UIManager::StartSpawning() {
    bool alternate = true;
    std::size_t oneCount = 0, twoCount = 0;
    for (const Position& at : pos) {
        // The wait comes before each object, so the first appears after 0.5 s and the sixth after
        // 3 s of game time.
        co_await platform::WaitScaled{kSpawnInterval};
        platform::SceneObject& object = GetEngine().Instantiate(objectPrefab, {at[0], at[1], 0}, container);
        auto* sortable = object.GetComponent<ColorObj>();
        // Positions 0, 2 and 4 get color2 and 1, 3 and 5 get color1, so each counter uses indices
        // 0 to 2, matching kPerColor.
        if (alternate) {
            sortable->Init(color2, color2Sprites[twoCount++]);
        } else {
            sortable->Init(color1, color1Sprites[oneCount++]);
        }
        alternate = !alternate;
        allColorObjs.emplace_back(&object);
    }
}

void Color_3_UIManager::OnMatched() {
    ++count;
    // The cast avoids integer division: three sorted objects give 0.5. The equality test below
    // starts the completion once, on the sixth.
    SetProgress(static_cast<float>(count) / TOTAL_LEVELS);
    if (count == TOTAL_LEVELS) StartRoutine(StartLevelCompleteRoutine(kLevelCompleteDelay));
}

void Color_3_UIManager::SetProgress() {
    SetProgress(0.5f);
}

void Color_3_UIManager::DisableAllItmes() {
    for (const auto& object : allColorObjs) {
        // An object may have been destroyed since it was listed, so the reference is tested before
        // use.
        if (object) object->SetActive(false);
    }
}

void Color_3_UIManager::EnableAllItems() {
    for (const auto& object : allColorObjs) {
        if (object) object->SetActive(true);
    }
}

void Color_3_UIManager::DestroyAllItems() {
    for (const auto& object : allColorObjs) GetEngine().Destroy(object.Get());
    // With the list empty, a later hide or show finds nothing to touch.
    allColorObjs.clear();
}

// ---- the level lifecycle

void Color_3_UIManager::OnGuideFinished() {
    Level_UI_Controller::OnGuideFinished();
    // No object exists before this point, so nothing can be dragged while the guide is up.
    StartRoutine(StartSpawning());
}

void Color_3_UIManager::Pause() {
    Level_UI_Controller::Pause();
    DisableAllItmes();
}

void Color_3_UIManager::Resume() {
    Level_UI_Controller::Resume();
    EnableAllItems();
}

void Color_3_UIManager::NextLevel() {
    Level_UI_Controller::NextLevel();
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(GameManager::GetNextLevel());
}

void Color_3_UIManager::Menu() {
    Level_UI_Controller::Menu();
    DisableAllItmes();
}

void Color_3_UIManager::ResetLevel(bool nextLevel) {
    if (!nextLevel) ReloadThisLevel();
}

void Color_3_UIManager::ReloadThisLevel() {
    // The objects go before the scene load is requested, so none lingers while it loads
    // asynchronously.
    DestroyAllItems();
    GetEngine().Scenes().LoadSceneAsync(static_cast<int>(GameManager::Scenes::COLOR_3));
}

void Color_3_UIManager::Inspect(platform::Inspector& inspector) const {
    Level_UI_Controller::Inspect(inspector);
    inspector.Field("count", count);
    inspector.Field("color1", color1);
    inspector.Field("color2", color2);
    inspector.Field("allColorObjs", static_cast<int>(allColorObjs.size()));
}

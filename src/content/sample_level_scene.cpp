// The sample level: the whole lifecycle on the common furniture with no game of its own. Three demo
// controls stand in for play: a round won (praise overlay), progress, and the level finished.
#include "SampleLevel/SampleLeveleManager.h"
#include "content/art.h"
#include "content/level_furniture.h"
#include "content/scenes.h"
#include "content/ui_kit.h"
#include "platform/button.h"
#include "platform/engine.h"

namespace content {

using namespace platform;

void BuildSampleLevelScene(Engine& engine) {
    FurnitureDef def;
    def.background = "sample";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::SAMPLE_LEVEL);
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    auto& manager = engine.CreateObject("Sample Level").AddComponent<SampleLeveleManager>();
    WireController(furniture, manager);

    Ref<SampleLeveleManager> owner(&manager);
    const auto wide = [&](const char* colour) { return Art(engine, "Sprites/ui/buttons", colour); };
    UiButton(
        *furniture.hud, "Praise", RectDef::At(anchor::kCenter, {0, 180}, {560, 150}), wide("wide_GREEN"),
        [owner] {
            if (owner) owner->StartRoutine(owner->StartLetterCompleteRoutine(0));
        },
        furniture.clicks, "Round won", 60);
    UiButton(
        *furniture.hud, "Half", RectDef::At(anchor::kCenter, {0, 0}, {560, 150}), wide("wide_BLUE"),
        [owner] {
            if (owner) owner->SetProgress();
        },
        furniture.clicks, "Half way", 60);
    UiButton(
        *furniture.hud, "Finish", RectDef::At(anchor::kCenter, {0, -180}, {560, 150}), wide("wide_ORANGE"),
        [owner] {
            if (owner) owner->StartRoutine(owner->StartLevelCompleteRoutine(1));
        },
        furniture.clicks, "Finish level", 60);
}

}  // namespace content

// Scene 4, "Bubble Pop": under water, soap bubbles rising from the sand, the target tile in the top-right
// corner, and a guide of a bubble carrying the target letter with the hand on it between two empty ones.
#include <cstddef>
#include <string>

#include "Letter_3/Letter_3_UIManager.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/balloon_templates.h"
#include "content/level_furniture.h"
#include "content/target_tile.h"
#include "content/ui_kit.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"

namespace content {

using namespace platform;

namespace {

constexpr float kGuideTextSize = 50;

struct GuideBubble {
    Vec2 at;
    float across;
};
// Canvas units in the guide's demonstration group: the big one in the middle carries the letter.
constexpr GuideBubble kGuideBubbles[] = {{{-220, -40}, 130}, {{0, 10}, 230}, {{220, 50}, 110}};

// The bubbles and the hand; returns the letter in the middle bubble.
Image& BuildGuidePicture(Engine& engine, SceneObject& handGroup) {
    const Sprite* bubble = Art(engine, "Sprites/bubbles", "bubble");
    for (std::size_t i = 0; i < std::size(kGuideBubbles); ++i) {
        const GuideBubble& b = kGuideBubbles[i];
        UiImage(handGroup, "Guide Bubble " + std::to_string(i + 1),
                RectDef::At(anchor::kCenter, b.at, {b.across, b.across}), bubble);
    }
    const Vec2 middle = kGuideBubbles[1].at;
    Image& letter =
        UiImage(handGroup, "Guide Letter", RectDef::At(anchor::kCenter, middle, {140, 146}), nullptr);
    letter.preserveAspect = true;
    UiImage(handGroup, "Hand",
            RectDef::At(anchor::kCenter, middle + Vec2{58, -52}, {120, 131}, {0.49f, 0.84f}),
            Art(engine, "Sprites/ui", "hand"));
    return letter;
}

}  // namespace

void BuildBubblePopScene(Engine& engine) {
    Image* guideLetter = nullptr;
    FurnitureDef def;
    def.background = "scene_4";
    def.guideDemo = [&](SceneObject& handGroup) { guideLetter = &BuildGuidePicture(engine, handGroup); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    SceneObject& bubbles = engine.CreateObject("Bubbles", furniture.playField);
    const TargetTile tile = BuildTargetTile(engine, *furniture.hud);

    auto& manager = engine.CreateObject("Bubble Pop").AddComponent<Letter_3_UIManager>();
    WireController(furniture, manager);
    for (std::size_t i = 0; i < manager._letterSprites.size(); ++i) {
        manager._letterSprites[i] =
            Art(engine, "Sprites/pictures/letters", Utils::GetLetter(static_cast<int>(i)));
    }
    manager._balloonPreFab = BubbleTemplate(engine);
    manager._selectedLetterImage = tile.target;
    manager._balloonContainer = &bubbles;
    manager._guideLetterImg = guideLetter;
    manager._gudeTxt = furniture.guideText;
}

}  // namespace content

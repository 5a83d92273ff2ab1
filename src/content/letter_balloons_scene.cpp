// Scene 3, "Letter Balloons" and "Find Shapes": a sky with the turn's three balloons in a row, the target
// tile in the top-right corner, and a guide of three balloons with the hand on the middle one. Both
// variants' sprites are placed here; the manager picks its own from the game state.
#include <array>
#include <cstddef>
#include <string>

#include "Letter_2/Letter_2_UIManager.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/balloon_templates.h"
#include "content/level_furniture.h"
#include "content/target_tile.h"
#include "content/ui_kit.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace content {

using namespace platform;

namespace {

// The guide's picture is laid out in the small units the manager sizes its shapes in (70 across) and
// drawn this many times larger.
constexpr float kGuideScale = 1.9f;
constexpr float kGuideApart = 80;       // between the guide's balloons, small units
constexpr Vec2 kGuideBalloon{70, 133};  // the balloon picture's proportions, string included
constexpr float kGuideBodyCentre = 23;  // the body's centre above the picture's, small units
constexpr Vec2 kGuideLetter{44, 46};    // the letter on the middle balloon, as on a real one
constexpr float kGuideTextSize = 44;    // the longest line ("… RECTANGLE shape object.") on one row

struct GuidePicture {
    std::array<Image*, 3> balloons{};
    Image* letter = nullptr;
};

// Three balloons with the target on the middle one and the hand tapping it.
GuidePicture BuildGuidePicture(Engine& engine, SceneObject& handGroup) {
    GuidePicture guide;
    SceneObject& picture = UiElement(handGroup, "Guide Picture", RectDef::Fill());
    picture.SetLocalScale({kGuideScale, kGuideScale, 1});
    for (std::size_t i = 0; i < guide.balloons.size(); ++i) {
        const float x = (static_cast<float>(i) - 1) * kGuideApart;
        guide.balloons[i] = &UiImage(picture, "Guide Balloon " + std::to_string(i + 1),
                                     RectDef::At(anchor::kCenter, {x, 0}, kGuideBalloon),
                                     Art(engine, "Sprites/balloons/picture", "letter"));
        guide.balloons[i]->preserveAspect = true;
    }
    guide.letter = &UiImage(picture, "Guide Letter",
                            RectDef::At(anchor::kCenter, {0, kGuideBodyCentre}, kGuideLetter), nullptr);
    guide.letter->preserveAspect = true;
    const Sprite* hand = Art(engine, "Sprites/ui", "hand");
    UiImage(picture, "Hand",
            RectDef::At(anchor::kCenter, {14, kGuideBodyCentre - 18}, {60, 66}, {0.49f, 0.84f}), hand);
    return guide;
}

}  // namespace

void BuildLetterBalloonsScene(Engine& engine) {
    GuidePicture guide;
    FurnitureDef def;
    def.background = "scene_3";
    def.guideDemo = [&](SceneObject& handGroup) { guide = BuildGuidePicture(engine, handGroup); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    SceneObject& balloons = engine.CreateObject("Balloons", furniture.playField);
    const TargetTile tile = BuildTargetTile(engine, *furniture.hud);

    auto& manager = engine.CreateObject("Letter Balloons").AddComponent<Letter_2_UIManager>();
    WireController(furniture, manager);
    for (std::size_t i = 0; i < manager._letterSprites.size(); ++i) {
        manager._letterSprites[i] =
            Art(engine, "Sprites/pictures/letters", Utils::GetLetter(static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < manager._shapesSprites.size(); ++i) {
        manager._shapesSprites[i] =
            Art(engine, "Sprites/pictures/shapes", Utils::GetShapeText(static_cast<int>(i)));
    }
    manager._balloonPreFab = LetterBalloonTemplate(engine);
    manager._shapePrefab = ShapeBalloonTemplate(engine);
    manager._selectedLetterImage = tile.target;
    manager._selectedLetterBgImage = tile.card;
    manager._balloonContainer = &balloons;
    manager._guideLetterImg = guide.letter;
    manager._bgImage = engine.Find("Background")->GetComponent<SpriteRenderer>();
    manager._guideBalloon1 = guide.balloons[0];
    manager._guideBalloon2 = guide.balloons[1];
    manager._guideBalloon3 = guide.balloons[2];
    manager._shapesBgSprite = Art(engine, "Sprites/backgrounds", "scene_3_shapes");
    manager._gudeTxt = furniture.guideText;
}

}  // namespace content

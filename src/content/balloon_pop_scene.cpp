// Scene 7, "Balloon Pop": a child figure in the chosen colour on a sky with clouds, a label naming the
// colour, and the colour balloons of each round to the figure's right. The guide shows three balloons
// with the hand on the middle one, the one to pop.
#include <array>
#include <cstddef>

#include "Colors_2/Color_2_UIManager.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/balloon_templates.h"
#include "content/level_furniture.h"
#include "content/scenes.h"
#include "content/ui_kit.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace content {

using namespace platform;

namespace {

constexpr Vec3 kKidAt{-5.6f, -1.7f, 0};
// Above the figure's head, in canvas units from the screen's centre (10/1080 world units each). The
// tablet's figure stands half as tall and lower, on a narrower screen, so its label comes down with it
// and a little inward to stay whole.
constexpr Vec2 kLabelAt{-605, 200};
constexpr Vec2 kTabletLabelAt{-550, -50};
constexpr Vec2 kGuideBalloon{120, 226};
constexpr float kGuideTextSize = 44;  // the widest colour word still keeps the line on one row
constexpr float kLabelTextSize = 60;

// The three guide balloons, left to right; the manager gives them their colours.
std::array<Image*, 3> BuildGuideDemo(Engine& engine, SceneObject& group) {
    std::array<Image*, 3> balloons{};
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        const float x = (static_cast<float>(i) - 1) * 210;
        balloons[i] = &UiImage(group, "Guide Balloon " + std::to_string(i + 1),
                               RectDef::At(anchor::kCenter, {x, 0}, kGuideBalloon), nullptr);
        balloons[i]->preserveAspect = true;
    }
    // The fingertip (the hand's pivot) on the middle balloon's body.
    UiImage(group, "Hand", RectDef::At(anchor::kCenter, {18, 20}, {120, 131}, {0.49f, 0.84f}),
            Art(engine, "Sprites/ui", "hand"));
    return balloons;
}

}  // namespace

void BuildBalloonPopScene(Engine& engine) {
    std::array<Image*, 3> guideBalloons{};
    FurnitureDef def;
    def.background = "scene_7";
    def.guideDemo = [&](SceneObject& group) { guideBalloons = BuildGuideDemo(engine, group); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    SceneObject& kid = engine.CreateObject("Kid", furniture.playField);
    kid.SetLocalPosition(kKidAt);
    kid.AddComponent<SpriteRenderer>();
    SceneObject& balloons = engine.CreateObject("Balloons", furniture.playField);

    const Vec2 labelAt = Utils::IsIPad(engine.GetDevice()) ? kTabletLabelAt : kLabelAt;
    SceneObject& label =
        UiImage(*furniture.hud, "Colour Label", RectDef::At(anchor::kCenter, labelAt, {320, 108}),
                Art(engine, "Sprites/counting/panel", "color_caption"))
            .Object();
    Text& colourName = UiShadowedText(label, "Colour", RectDef::Fill(14), kLabelTextSize);

    auto& manager = engine.CreateObject("Balloon Pop").AddComponent<Color_2_UIManager>();
    WireController(furniture, manager);
    manager.guideB_left = guideBalloons[0];
    manager.guideB_middle = guideBalloons[1];
    manager.guideB_right = guideBalloons[2];
    manager.guideTxt = furniture.guideText;
    manager.selectedColorTxt = &colourName;
    manager.balloonPrefabs = ColorBalloonTemplates(engine);
    manager.kid = &kid;
    manager.container = &balloons;
    for (int i = 0; i < Color_2_UIManager::TOTAL_COLORS; ++i) {
        manager.kids[static_cast<std::size_t>(i)] =
            Art(engine, "Sprites/kids", Utils::GetColorText(static_cast<GameColor>(i)));
    }
}

}  // namespace content

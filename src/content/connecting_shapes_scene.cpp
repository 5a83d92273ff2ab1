// Scene 9, "Connecting Shapes": the shape template the manager clones into two columns — a shape with
// its answers and sounds, and a handle on it that draws the line — the caption that names the pressed
// shape, and a guide of the hand drawing a line from one star to the other.
#include <string>

#include "Shapes_3/MatchObject.h"
#include "Shapes_3/Shapes_3_UIManager.h"
#include "Shapes_3/TouchDraw.h"
#include "Util/Draggable.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/level_furniture.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/clip_animation.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/trail.h"
#include "platform/trigger_area.h"

namespace content {

using namespace platform;

namespace {

// Shapes are baked 2.35 units across; the three rows are about 2.4 apart, so they are drawn smaller.
constexpr float kShapeScale = 0.85f;
constexpr Vec2 kShapeBox{1.8f, 1.8f};  // a line's tip over this is over the shape
// The handle sits on the shape's centre; a press anywhere on the shape takes it. Its tip is small, so a
// line is over the shape it points at, not a neighbour.
constexpr float kHandlePress = 1.05f;
constexpr float kHandleTip = 0.25f;
constexpr float kHandleScale = 1.4f;  // the ring marking the tip, about 0.6 units across
constexpr float kLineWidth = 0.26f;

// Sparkles around a shape while its line is being drawn.
ParticleSettings Sparkles(Engine& engine) {
    ParticleSettings look;
    look.burstCount = 0;
    look.emissionRate = 22;
    look.looping = true;
    look.lifetime = {0.6f, 1.0f};
    look.speed = {0.4f, 1.2f};
    look.emitRadius = 1.15f;
    look.startSize = 0.34f;
    look.endSize = 0.06f;
    look.startColor = Color::FromBytes(255, 255, 255);
    look.endColor = Color::FromBytes(255, 214, 64, 0);
    look.sprite = Art(engine, "Sprites/effects", "star");
    look.sortingOrder = 10;
    return look;
}

Template ShapeTemplate(Engine& engine) {
    return Template("Shape Match", [&engine](SceneObject& root) {
        root.AddComponent<ParticleEffect>(Sparkles(engine));

        SceneObject& shape = engine.CreateObject("Shape", &root);
        shape.SetLocalScale({kShapeScale, kShapeScale, 1});
        shape.AddComponent<SpriteRenderer>().sortingOrder = 2;
        shape.AddComponent<TriggerArea>(AreaShape::Box(kShapeBox * (1 / kShapeScale)));
        shape.AddComponent<AudioSource>();
        auto& animator = shape.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;  // freezes with a paused game
        animator.AddClip("enter", clips::PopIn(0.35f));
        animator.entryState = "enter";
        animator.AddClip("select", clips::ScaleTo(1, 1.12f));
        animator.AddClip("unselect",
                         clips::Together("unselect", {clips::ScaleTo(1.12f, 1), clips::Shake(0.12f)}));
        animator.AddClip("match", clips::Pulse(0.3f, 0.45f));

        SceneObject& handle = engine.CreateObject("Handle", &root);
        handle.SetLocalScale({kHandleScale, kHandleScale, 1});
        handle.AddComponent<SpriteRenderer>(Art(engine, "Sprites/effects", "ring")).sortingOrder = 4;
        handle.AddComponent<PressArea>(AreaShape::Circle(kHandlePress / kHandleScale));
        handle.AddComponent<TriggerArea>(AreaShape::Circle(kHandleTip / kHandleScale));
        handle.AddComponent<Draggable>();
        auto& line = handle.AddComponent<Trail>();
        line.time = Trail::kForever;  // a connected line stays; a failed one is cleared
        line.startWidth = line.endWidth = kLineWidth;
        line.sortingOrder = 1;  // under the shapes it joins
        auto& tip = handle.AddComponent<TouchDraw>();
        tip.parentObject = &shape;

        auto& match = shape.AddComponent<MatchObject>();
        match.myTouchDraw = &handle;
        match.matchAudio = Sound(engine, "match");
        match.unMatchAudio = Sound(engine, "wrong");
    });
}

// The hand goes from the left star to the right one, over and over.
AnimationClip DrawAcross() {
    return {.name = "draw",
            .duration = 2.4f,
            .tracks = {OffsetXTrack{{0, -250}, {0.3f, -250}, {1.5f, 250, Ease::InOut}},
                       AlphaTrack{{0, 0}, {0.2f, 1}, {2.0f, 1}, {2.3f, 0}}},
            .loop = true};
}

void BuildGuideDemo(Engine& engine, SceneObject& group) {
    SceneObject& panel = *group.Parent();
    SceneObject& picture = UiElement(panel, "Guide Picture", RectDef::Fill());
    const Sprite* star = Art(engine, "Sprites/shapes/solid", "STAR");
    for (const float x : {-250.0f, 250.0f}) {
        UiImage(picture, x < 0 ? "Left Star" : "Right Star",
                RectDef::At(anchor::kCenter, {x, 10}, {150, 150}), star);
    }
    UiImage(picture, "Line", RectDef::At(anchor::kCenter, {0, 10}, {380, 22}), nullptr,
            Utils::GetShapeColor(GameShape::STAR))
        .plainColour = true;
    group.SetParent(&picture, false);
    group.GetComponent<ClipAnimation>()->clip = DrawAcross();
    UiGuideHand(engine, group, {15, -5});
}

}  // namespace

void BuildConnectingShapesScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_9";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::DRAW_A_LINE);
    def.guideDemo = [&engine](SceneObject& group) { BuildGuideDemo(engine, group); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);

    SceneObject& shapes = engine.CreateObject("Shapes", furniture.playField);
    auto& manager = engine.CreateObject("Connecting Shapes").AddComponent<Shapes_3_UIManager>();
    WireController(furniture, manager);
    manager.shapeMatchPrefab = ShapeTemplate(engine);
    manager.container = &shapes;
    manager.shapeTxt =
        &UiText(*furniture.hud, "Shape Name", RectDef::At(anchor::kTop, {0, -205}, {900, 120}), "", 84);
    for (int i = 0; i < kGameShapeCount; ++i) {
        manager.shapeSprites[static_cast<std::size_t>(i)] =
            Art(engine, "Sprites/shapes/solid", Utils::GetShapeText(i));
    }
}

}  // namespace content

// Scene 8, "Item Sorting": two bins on a warm wooden floor, each under a label naming its colour, and the
// object template the manager clones along the floor. The guide shows the hand carrying a picture into
// a bin.
#include <string>

#include "Color_3/ColorObj.h"
#include "Color_3/ColorSlot.h"
#include "Color_3/Color_3_UIManager.h"
#include "Util/Draggable.h"
#include "content/art.h"
#include "content/effects.h"
#include "content/level_furniture.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/clip_animation.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/trigger_area.h"

namespace content {

using namespace platform;

namespace {

// The bins stand left and right above the row of objects; the bin picture is 3.8 × 2.8 units.
constexpr Vec3 kSlotAt[] = {{-3.6f, 1.05f, 0}, {3.6f, 1.05f, 0}};
// An object is over a bin while its box touches the bin's opening and body.
constexpr Vec2 kSlotBox{3.2f, 2.4f};
// The pictures are baked about 1.5 units across; shown a little larger for small hands.
constexpr float kObjectScale = 1.15f;
constexpr Vec2 kObjectPress{1.7f, 1.7f};
constexpr Vec2 kObjectBox{1.1f, 1.1f};
// The colour's label above each bin, in canvas units from the screen's centre (10/1080 world units each).
constexpr float kLabelY = 325;
constexpr Vec2 kLabelSize{340, 110};
constexpr float kLabelTextSize = 64;

constexpr StarBurst kSortedBurst{
    .count = 22, .size = 0.34f, .speed = {2.2f, 4.5f}, .lifetime = {0.5f, 0.9f}, .emitRadius = 0.4f};

// A sortable object: its picture, a press area for the finger, a small box the bins feel, its drag, its
// answers and its burst. The manager gives it its colour and picture.
Template ObjectTemplate(Engine& engine) {
    return Template("Color Object", [&engine](SceneObject& object) {
        object.SetLocalScale({kObjectScale, kObjectScale, 1});
        object.AddComponent<SpriteRenderer>().sortingOrder = 3;
        object.AddComponent<PressArea>(AreaShape::Box(kObjectPress));
        object.AddComponent<TriggerArea>(AreaShape::Box(kObjectBox));
        object.AddComponent<Draggable>();
        auto& animator = object.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;  // freezes with a paused game
        animator.AddClip("enter", clips::PopIn(0.35f, kTappablePopFrom));
        animator.entryState = "enter";
        animator.AddClip("matched",
                         clips::Together("matched", {clips::Pulse(0.3f, 0.45f), clips::Wobble(10, 0.5f)}));
        object.AddComponent<ColorObj>();
        AddStarBurst(engine.CreateObject("Burst", &object), kSortedBurst);
    });
}

ColorSlot& BuildSlot(Engine& engine, LevelFurniture& furniture, int index) {
    SceneObject& bin = engine.CreateObject("Color Slot " + std::to_string(index + 1), furniture.playField);
    bin.SetLocalPosition(kSlotAt[index]);
    bin.AddComponent<SpriteRenderer>(Art(engine, "Sprites/sorting", "slot")).sortingOrder = 1;
    bin.AddComponent<TriggerArea>(AreaShape::Box(kSlotBox));
    bin.AddComponent<AudioSource>();
    auto& slot = bin.AddComponent<ColorSlot>();
    slot._matchedAudio = Sound(engine, "match");
    slot._unMatchAudio = Sound(engine, "wrong");
    const Vec2 labelAt{kSlotAt[index].x * 108, kLabelY};  // 108 canvas units per world unit
    SceneObject& label = UiImage(*furniture.hud, "Color Label " + std::to_string(index + 1),
                                 RectDef::At(anchor::kCenter, labelAt, kLabelSize),
                                 Art(engine, "Sprites/counting/panel", "color_caption"))
                             .Object();
    slot.colorTxt = &UiShadowedText(label, "Colour", RectDef::Fill(12), kLabelTextSize);
    return slot;
}

// The hand lifts a picture from the floor, carries it up into the bin and lets go, over and over.
AnimationClip CarryIntoBin() {
    return {.name = "carry",
            .duration = 2.6f,
            .tracks = {OffsetXTrack{{0, -230}, {0.4f, -230}, {1.5f, 0, Ease::InOut}},
                       OffsetYTrack{{0, -70}, {0.4f, -70}, {1.5f, 0, Ease::InOut}},
                       AlphaTrack{{0, 0}, {0.25f, 1}, {2.2f, 1}, {2.5f, 0}}},
            .loop = true};
}

// A bin in a fixed colour with a picture of that colour going in.
void BuildGuideDemo(Engine& engine, SceneObject& group) {
    SceneObject& panel = *group.Parent();
    SceneObject& picture = UiElement(panel, "Guide Picture", RectDef::Fill());
    UiImage(picture, "Bin", RectDef::At(anchor::kCenter, {110, 0}, {230, 170}),
            Art(engine, "Sprites/sorting", "slot"), Color::FromBytes(231, 17, 33));
    group.SetParent(&picture, false);
    group.GetComponent<ClipAnimation>()->clip = CarryIntoBin();
    UiImage(group, "Apple", RectDef::At(anchor::kCenter, {110, 25}, {110, 116}),
            Art(engine, "Sprites/red", "1_apple"))
        .preserveAspect = true;
    UiGuideHand(engine, group, {125, 10});
}

}  // namespace

void BuildItemSortingScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_8";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::SORT_BY_COLOR);
    def.guideDemo = [&engine](SceneObject& group) { BuildGuideDemo(engine, group); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);

    ColorSlot& first = BuildSlot(engine, furniture, 0);
    ColorSlot& second = BuildSlot(engine, furniture, 1);
    SceneObject& objects = engine.CreateObject("Color Objects", furniture.playField);

    auto& manager = engine.CreateObject("Item Sorting").AddComponent<Color_3_UIManager>();
    WireController(furniture, manager);
    manager.colorSlot1 = &first.Object();
    manager.colorSlot2 = &second.Object();
    manager.objectPrefab = ObjectTemplate(engine);
    manager.container = &objects;
}

}  // namespace content

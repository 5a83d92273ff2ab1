// Scene 13: eight picture cards in two rows of four under a lilac sky, each with its sounds, its burst
// and its answers; the guide shows two cards with the same picture and the hand tapping the second.
#include <cstddef>
#include <string>

#include "SimillarObjects/SameObj.h"
#include "SimillarObjects/Simillar_Object_UIManager.h"
#include "content/art.h"
#include "content/effects.h"
#include "content/level_furniture.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"

namespace content {

using namespace platform;

namespace {

// Cards are baked 2.1 units across and their pictures 1.5; shown a fifth larger, for small fingers.
constexpr float kCardScale = 1.2f;
constexpr float kCardSize = 2.1f;
// Four columns that fit the tablet's narrower field (±6.67) with room to spare; two rows under the HUD.
constexpr float kColumnX[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kRowY[] = {1.05f, -2.1f};

// A found pair throws its stars over the neighbouring cards.
constexpr StarBurst kPairBurst{
    .count = 22, .size = 0.36f, .speed = {2.2f, 4.5f}, .lifetime = {0.5f, 0.9f}, .emitRadius = 0.6f};

SceneObject& BuildCard(Engine& engine, SceneObject& playField, int index) {
    const std::size_t column = static_cast<std::size_t>(index % 4);
    const std::size_t row = static_cast<std::size_t>(index / 4);
    SceneObject& card = engine.CreateObject("Card " + std::to_string(index + 1), &playField);
    card.SetLocalPosition({kColumnX[column], kRowY[row], 0});
    card.SetLocalScale({kCardScale, kCardScale, 1});
    card.AddComponent<SpriteRenderer>().sortingOrder = 3;  // the picture, over its card
    card.AddComponent<PressArea>(AreaShape::Box({kCardSize, kCardSize}));
    card.AddComponent<AudioSource>();
    auto& animator = card.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;  // freezes with a paused game
    animator.AddClip("enter", clips::PopIn(0.35f, kTappablePopFrom));
    animator.AddClip("selected", clips::ScaleTo(1, 1.12f));  // stands larger until answered
    animator.AddClip("unselected", clips::ScaleTo(1.12f, 1));
    animator.AddClip("matched", clips::Pulse(0.25f, 0.45f));
    animator.AddClip("unmatched", clips::Shake(0.18f, 0.4f));
    animator.AddClip("exit", clips::PopOut(0.3f));
    auto& same = card.AddComponent<SameObj>();
    same.entry = Sound(engine, "entry");
    same.match = Sound(engine, "match");
    same.unMtach = Sound(engine, "wrong");
    engine.CreateObject("Card Face", &card)
        .AddComponent<SpriteRenderer>(Art(engine, "Sprites/ui/cards", "card"))
        .sortingOrder = 2;
    AddStarBurst(engine.CreateObject("Burst", &card), kPairBurst);
    card.SetActive(false);  // until its first deal
    return card;
}

// Two cards with the same picture; the hand taps the second.
void BuildGuideDemo(Engine& engine, SceneObject& group) {
    const Sprite* picture = Art(engine, "Sprites/simillar_objects/Main", "6_cat");
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -130.0f : 130.0f;
        SceneObject& card =
            UiImage(group, "Guide Card " + std::to_string(i + 1),
                    RectDef::At(anchor::kCenter, {x, 0}, {220, 220}), Art(engine, "Sprites/ui/cards", "card"))
                .Object();
        UiImage(card, "Picture", RectDef::At(anchor::kCenter, {0, 0}, {150, 158}), picture).preserveAspect =
            true;
    }
    UiGuideHand(engine, group, {150, -20});
}

}  // namespace

void BuildSimilarObjectsScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_13";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::TAP_THE_SAME_PICTURES);
    def.guideDemo = [&engine](SceneObject& group) { BuildGuideDemo(engine, group); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);

    auto& manager = engine.CreateObject("Similar Objects").AddComponent<Simillar_Object_UIManager>();
    WireController(furniture, manager);
    for (int i = 0; i < Simillar_Object_UIManager::kCards; ++i) {
        manager.gameObjects[static_cast<std::size_t>(i)] = &BuildCard(engine, *furniture.playField, i);
    }
}

}  // namespace content

// Scene 6, "Fruit Basket": a fruit tree on a meadow whose fruits come out one by one, and three wicker
// baskets below with a numeral on their labels. The guide shows fruit on a branch and the hand on the
// basket that counts them.
#include <cstddef>
#include <string>

#include "Number_3/Basket.h"
#include "Number_3/Fruit.h"
#include "Number_3/Number_3_UIManager.h"
#include "content/art.h"
#include "content/effects.h"
#include "content/level_furniture.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "vocabulary/fruits.h"

namespace content {

using namespace platform;

namespace {

constexpr float kGuideTextSize = 46;
constexpr Vec3 kTreeAt{-4.6f, 0.1f, 0};
// The basket's pivot is its label; the wicker body and handle reach 0.6 below and 1.5 above it.
constexpr Vec2 kBasketPress{2.6f, 2.1f};
constexpr Vec2 kBasketPressOffset{0, 0.45f};

enum Order { kTree = 0, kBasketBody = 3, kNumeral = 4, kFruitOrder = 5, kEffects = 12 };

// ---- effects

// A short trail of sparkles behind a flying fruit.
ParticleSettings FruitTrail(Engine& engine) {
    ParticleSettings look;
    look.burstCount = 4;
    look.emissionRate = 30;
    look.duration = 1.5f;
    look.lifetime = {0.25f, 0.45f};
    look.speed = {0.2f, 0.8f};
    look.startSize = 0.22f;
    look.endSize = 0.04f;
    look.startColor = Color::FromBytes(255, 240, 150);
    look.endColor = Color::FromBytes(255, 255, 255, 0);
    look.sprite = Art(engine, "Sprites/effects", "spark");
    look.sortingOrder = kEffects;
    return look;
}

// ---- templates

Template FruitTemplate() {
    return Template("Fruit", [](SceneObject& root) {
        Engine& engine = root.GetEngine();
        root.AddComponent<SpriteRenderer>().sortingOrder = kFruitOrder;
        auto& animator = root.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;
        animator.AddClip("enter", clips::PopIn(0.3f));
        animator.entryState = "enter";
        auto& fruit = root.AddComponent<Fruit>();
        fruit.particle = &root.AddComponent<ParticleEffect>(FruitTrail(engine));
    });
}

Template BasketTemplate() {
    return Template("Basket", [](SceneObject& root) {
        Engine& engine = root.GetEngine();
        root.AddComponent<SpriteRenderer>(Art(engine, "Sprites/scene", "basket")).sortingOrder = kBasketBody;
        root.AddComponent<PressArea>(AreaShape::Box(kBasketPress, kBasketPressOffset));
        root.AddComponent<AudioSource>();
        auto& animator = root.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;
        animator.AddClip("enter", clips::PopIn(0.35f, kTappablePopFrom));
        animator.AddClip("correct", clips::Pulse(0.22f, 0.5f));
        animator.AddClip("wrong",
                         clips::Together("wrong", {clips::Shake(0.2f, 0.45f), clips::Wobble(6, 0.45f)}));
        // The baskets settle to take the fruit in, and leave downwards.
        animator.AddClip("hide", clips::Pulse(-0.08f, 0.5f));
        animator.AddClip("exit",
                         clips::Together("exit", {clips::SlideOut({0, -3}, 0.8f), clips::FadeOut(0.8f)}));
        animator.entryState = "enter";

        auto& basket = root.AddComponent<Basket>();
        basket.wrongClip = Sound(engine, "wrong");
        basket.correctClip = Sound(engine, "match");
        // Gold stars out of the right basket.
        basket.particale = &AddStarBurst(root, {.count = 30,
                                                .size = 0.36f,
                                                .speed = {2.5f, 5.0f},
                                                .lifetime = {0.6f, 1.0f},
                                                .gravity = 4,
                                                .fadeTo = Color::FromBytes(59, 173, 54, 0),
                                                .sortingOrder = kEffects});
        SceneObject& numeral = engine.CreateObject("Number", &root);
        numeral.AddComponent<SpriteRenderer>().sortingOrder = kNumeral;
        basket.numberImageObj = &numeral;
    });
}

// ---- the guide: three fruits on a branch, and the hand on the basket showing 3

void BuildGuideDemo(Engine& engine, SceneObject& group) {
    const Sprite* apple = Art(engine, "Sprites/fruits", "apple");
    for (int i = 0; i < 3; ++i) {
        UiImage(group, "Guide Fruit",
                RectDef::At(anchor::kCenter, {-250 + 85.0f * static_cast<float>(i), 40}, {100, 100}), apple);
    }
    SceneObject& basket = UiImage(group, "Guide Basket", RectDef::At(anchor::kCenter, {170, -10}, {260, 210}),
                                  Art(engine, "Sprites/scene", "basket"))
                              .Object();
    // The numeral on the basket's label (0.72 of the picture down from its top).
    UiImage(basket, "Guide Numeral", RectDef::At(anchor::kTop, {0, -152}, {70, 100}),
            Art(engine, "Sprites/numerals", "3"))
        .preserveAspect = true;
    UiImage(group, "Hand", RectDef::At(anchor::kCenter, {190, -50}, {120, 131}, {0.49f, 0.84f}),
            Art(engine, "Sprites/ui", "hand"));
}

}  // namespace

void BuildFruitBasketScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_6";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::COUNT_THE_FRUITS);
    def.guideDemo = [&](SceneObject& group) { BuildGuideDemo(engine, group); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    SceneObject& tree = engine.CreateObject("Tree", furniture.playField);
    tree.SetLocalPosition(kTreeAt);
    tree.AddComponent<SpriteRenderer>(Art(engine, "Sprites/scene", "tree")).sortingOrder = kTree;

    auto& manager = engine.CreateObject("Fruit Basket").AddComponent<Number_3_UIManager>();
    WireController(furniture, manager);
    manager.treeObj = &tree;
    manager.fruitPrefab = FruitTemplate();
    manager.basketPrefab = BasketTemplate();
    for (int i = 0; i < Number_3_UIManager::kNumbers; ++i) {
        manager.numberSprites[static_cast<std::size_t>(i)] =
            Art(engine, "Sprites/numerals", std::to_string(i + 1));
    }
    for (std::size_t kind = 0; kind < vocabulary::kFruits.size(); ++kind) {
        manager.fruitSprites[kind] = Art(engine, vocabulary::kFruitsPath, vocabulary::kFruits[kind]);
    }
}

}  // namespace content

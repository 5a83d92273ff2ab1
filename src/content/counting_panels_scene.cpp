// Scene 5, "Learn Counting" and "Learn Colors": closed gift boxes in three slots on a soft wall. A tap
// opens the lid: counting shows a numeral over that many things to count and the number word; the colour
// variant a splash of paint over a drop of it and the colour's name in its colour. The guide shows the
// hand tapping a box and what comes out of it.
#include <cstddef>
#include <string>
#include <string_view>

#include "Number_2/NumberPanel.h"
#include "Number_2/Number_2_UIManager.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/effects.h"
#include "content/level_furniture.h"
#include "content/text_shadow.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/canvas.h"
#include "platform/clip_animation.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace content {

using namespace platform;

namespace {

constexpr float kGuideTextSize = 50;

// The panel is drawn a fifth larger than its pictures are baked, and hangs below its slot's point so
// the row stays clear of the progress bar.
constexpr float kPanelScale = 1.2f;
constexpr Vec2 kCardAt{0, -0.45f};  // the 2.6 x 3.2 card's centre, panel units

// Where the card's two pictures sit around its centre: the numeral over the things to count, or the
// paint splash over a small drop of it.
struct CardLayout {
    Vec2 numberAt;
    float numberScale;
    Vec2 iconAt;
    float iconScale;
};
constexpr CardLayout kCountingCard{{0, 0.82f}, 1.25f, {0, -0.55f}, 1};
constexpr CardLayout kColorCard{{0, 0.5f}, 1.15f, {0, -0.95f}, 0.6f};

constexpr Vec2 kCaptionAt{0, kCardAt.y - 2.05f};
constexpr float kWordSize = 56;  // canvas units: the longest word ("PURPLE", "SEVEN") fits the caption
constexpr Vec2 kPressBox{2.6f, 4.1f};
constexpr Vec2 kPressOffset{0, kCardAt.y - 0.35f};  // card and caption together

// ---- the panel

// Gold stars thrown out of the opened box; the panel switches their object on at the reveal.
ParticleEffect& AddSparkles(SceneObject& object) {
    ParticleEffect& sparkles = AddStarBurst(object, {.count = 28,
                                                     .size = 0.34f,
                                                     .speed = {2.5f, 5.0f},
                                                     .lifetime = {0.6f, 1.0f},
                                                     .gravity = 4,
                                                     .emitRadius = 0.6f,
                                                     .sortingOrder = 12});
    sparkles.settings.playOnAwake = true;
    return sparkles;
}

// A piece of the panel that answers the panel's "reveal" with `reveal`, hidden (scale 0) until then.
Animator& HiddenUntilReveal(SceneObject& part, Animator& panel, AnimationClip reveal) {
    auto& animator = part.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;
    animator.AddClip("closed", clips::PopOut(0.01f));
    animator.AddClip("reveal", std::move(reveal));
    animator.defaultState = "closed";
    panel.AddPart(animator);
    return animator;
}

// A picture of the panel; the manager fills the ones without a sprite.
SceneObject& Picture(SceneObject& parent, std::string name, Vec2 at, float scale, int order,
                     std::string_view sprite = {}) {
    Engine& engine = parent.GetEngine();
    SceneObject& picture = engine.CreateObject(std::move(name), &parent);
    picture.SetLocalPosition({at.x, at.y, 0});
    picture.SetLocalScale({scale, scale, 1});
    const Sprite* art = sprite.empty() ? nullptr : Art(engine, "Sprites/counting/panel", sprite);
    picture.AddComponent<SpriteRenderer>(art).sortingOrder = order;
    return picture;
}

// The word on its caption, in canvas units on the play field, with a darker copy under it.
Text& CaptionWord(Engine& engine, SceneObject& caption) {
    const float unit = Canvas::kWorldUnitsPerCanvasUnit;
    SceneObject& shadow = engine.CreateObject("Word Shadow", &caption);
    shadow.SetLocalPosition({3 * unit, -3 * unit, 0});
    shadow.SetLocalScale({unit, unit, 1});
    shadow.AddComponent<Text>("", kWordSize, Color::FromBytes(74, 86, 128, 110));
    SceneObject& word = engine.CreateObject("Word", &caption);
    word.SetLocalScale({unit, unit, 1});
    auto& text = word.AddComponent<Text>("", kWordSize, kInk);
    shadow.AddComponent<TextShadow>(text);
    return text;
}

Template NumberPanelTemplate(const CardLayout& card) {
    return Template("Number Panel", [card](SceneObject& root) {
        Engine& engine = root.GetEngine();
        root.SetLocalScale({kPanelScale, kPanelScale, 1});
        auto& panel = root.AddComponent<NumberPanel>();
        panel.entryAudio = Sound(engine, "entry");
        panel.matchedAudio = Sound(engine, "reveal");
        panel.colorIcon = Art(engine, "Sprites/counting/panel", "color_icon");
        panel.colorInfoBg = Art(engine, "Sprites/counting/panel", "color_caption");
        root.AddComponent<AudioSource>();
        root.AddComponent<PressArea>(AreaShape::Box(kPressBox, kPressOffset));
        auto& animator = root.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;  // freezes with a paused game
        animator.AddClip("enter", clips::PopIn(0.35f, kTappablePopFrom));
        animator.AddClip("reveal", clips::Pulse(0.1f, 0.45f));
        animator.AddClip("exit",
                         clips::Together("exit", {clips::SlideOut({0, -1.2f}, 0.8f), clips::FadeOut(0.8f)}));
        animator.entryState = "enter";

        SceneObject& cardGroup = engine.CreateObject("Card", &root);
        cardGroup.SetLocalPosition({kCardAt.x, kCardAt.y, 0});
        HiddenUntilReveal(cardGroup, animator, clips::PopIn(0.4f));
        Picture(cardGroup, "Frame", {}, 1, 1, "frame");
        panel.numberObj = &Picture(cardGroup, "Number", card.numberAt, card.numberScale, 2);
        panel.iconObj = &Picture(cardGroup, "Icon", card.iconAt, card.iconScale, 2);

        SceneObject& caption = Picture(root, "Caption", kCaptionAt, 1, 2, "caption");
        HiddenUntilReveal(caption, animator, clips::PopIn(0.35f));
        panel.infoBgObj = &caption;
        panel.numberText = &CaptionWord(engine, caption);

        // The closed box: it bobs a little while it waits and bursts open on the reveal.
        SceneObject& box = engine.CreateObject("Box", &root);
        box.SetLocalPosition({kCardAt.x, kCardAt.y, 0});
        auto& lid = box.AddComponent<Animator>();
        lid.updateMode = UpdateMode::GameTime;
        lid.AddClip("reveal", clips::PopOut(0.3f));
        animator.AddPart(lid);
        Picture(box, "Box Picture", {}, 1, 3, "box")
            .AddComponent<ClipAnimation>(clips::Float(0.06f, 1.8f), true)
            .updateMode = UpdateMode::GameTime;

        SceneObject& sparkles = engine.CreateObject("Sparkles", &root);
        sparkles.SetLocalPosition({kCardAt.x, kCardAt.y, 0});
        panel.particale = &AddSparkles(sparkles);
        sparkles.SetActive(false);
    });
}

// ---- the guide: a box with the hand on it, and what comes out of it

void BuildGuideDemo(Engine& engine, SceneObject& group, Image*& picture) {
    UiImage(group, "Guide Box", RectDef::At(anchor::kCenter, {-160, 0}, {230, 230}),
            Art(engine, "Sprites/counting/panel", "box"));
    picture = &UiImage(group, "Guide Picture", RectDef::At(anchor::kCenter, {170, 0}, {210, 210}),
                       Art(engine, "Sprites/counting/icons", "3"));
    picture->preserveAspect = true;
    // The fingertip (the hand's pivot) on the box's middle.
    UiImage(group, "Hand", RectDef::At(anchor::kCenter, {-140, -30}, {120, 131}, {0.49f, 0.84f}),
            Art(engine, "Sprites/ui", "hand"));
}

}  // namespace

void BuildCountingPanelsScene(Engine& engine) {
    const bool colours = Utils::IsLevelColorOne();
    Image* guidePicture = nullptr;
    FurnitureDef def;
    def.background = "scene_5";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::REVEAL_NUMBER);
    def.guideDemo = [&](SceneObject& group) { BuildGuideDemo(engine, group, guidePicture); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    SceneObject& object = engine.CreateObject("Counting Panels");
    object.AddComponent<AudioSource>();
    auto& manager = object.AddComponent<Number_2_UIManager>();
    WireController(furniture, manager);
    manager.numberPanelPrefab = NumberPanelTemplate(colours ? kColorCard : kCountingCard);
    manager.container = furniture.playField;
    manager.guideImg = guidePicture;
    manager.guideTxt = furniture.guideText;
    manager.bg = engine.Find("Background")->GetComponent<SpriteRenderer>();
    manager.colorBgImage = Art(engine, "Sprites/backgrounds", "scene_5_colors");
    manager.colorGuideSprite = Art(engine, "Sprites/counting/panel", "color_icon");
    manager.numberAudio = Narration(engine, "narration_numbers");
    manager.colorAudio = Narration(engine, "narration_colors");
    for (int i = 0; i < Number_2_UIManager::kNumbers; ++i) {
        const std::string name = std::to_string(i + 1);
        manager._numberSprite[static_cast<std::size_t>(i)] = Art(engine, "Sprites/numerals", name);
        manager._iconsSprite[static_cast<std::size_t>(i)] = Art(engine, "Sprites/counting/icons", name);
    }
    for (std::size_t i = 0; i < manager.colors.size(); ++i) {
        manager.colors[i] = Art(engine, "Sprites/counting/colors", Utils::GetColorText(manager.allColors[i]));
    }
}

}  // namespace content

#include "content/level_furniture.h"

#include <algorithm>
#include <memory>

#include "PausePanel.h"
#include "UI/ConfirmDialog.h"
#include "UI/GamePanelManager.h"
#include "UI/HintHand.h"
#include "UI/LetterComplete.h"
#include "UI/LevelComplete.h"
#include "UI/LevelGuide.h"
#include "UI/Level_UI_Controller.h"
#include "UI/Speaker.h"
#include "content/art.h"
#include "content/scenery.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/clip_animation.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "platform/trail.h"

namespace content {

using namespace platform;

namespace {

// The controls are built before the scene's manager exists; they reach it through this slot.
struct ControllerSlot {
    Ref<Level_UI_Controller> controller;
    std::function<void()> replay;
};
using Slot = std::shared_ptr<ControllerSlot>;

// A click that calls `op` on the wired controller.
std::function<void()> Call(const Slot& slot, void (Level_UI_Controller::*op)()) {
    return [slot, op] {
        if (slot->controller) (slot->controller.Get()->*op)();
    };
}

const Sprite* Icon(Engine& engine, std::string_view name) {
    return Art(engine, "Sprites/ui/buttons", name);
}

// A card in the middle of the screen that pops in and out, hidden until shown. The card takes the
// presses that land on it, so only its own controls act, never a control or piece it covers.
SceneObject& Panel(Engine& engine, SceneObject& parent, std::string name, Vec2 size,
                   std::string_view picture) {
    Image& card = UiImage(parent, std::move(name), RectDef::At(anchor::kCenter, {0, 0}, size),
                          Art(engine, "Sprites/ui/panels", picture));
    card.blocksPresses = true;
    PopPanel(card.Object());
    return card.Object();
}

constexpr Vec2 kRoundButton{150, 150};
constexpr Vec2 kPanelButton{170, 170};

// ---- the HUD: pause control and progress bar, in one row along the top

constexpr Vec2 kPauseAt{110, -105};  // from the top-left corner
constexpr Vec2 kProgressAt{0, -90};  // from the top's middle
constexpr Vec2 kProgressSize{640, 80};
// Canvas units from the screen's top to the row's lowest edge.
constexpr float kHudRowDepth =
    std::max(-kPauseAt.y + kRoundButton.y / 2, -kProgressAt.y + kProgressSize.y / 2);
// The gap a game's pieces keep from the row and from the layout's edges, in world units.
constexpr float kPieceAreaMargin = 0.15f;

void BuildHud(Engine& engine, SceneObject& hud, const Slot& slot, AudioSource* clicks, Slider*& progress) {
    UiButton(hud, "Pause", RectDef::At(anchor::kTopLeft, kPauseAt, kRoundButton), Icon(engine, "pause"),
             Call(slot, &Level_UI_Controller::Pause), clicks);
    progress = &UiProgressBar(engine, hud, "Progress", RectDef::At(anchor::kTop, kProgressAt, kProgressSize));
}

// The layout's field (the part every screen shows) below the HUD row, less the margin.
WorldRect PieceArea(Engine& engine) {
    const float halfHeight = Camera::kHalfHeight;
    const float halfWidth = halfHeight * engine.MainCamera().LayoutAspect();
    const float top = halfHeight - kHudRowDepth * Canvas::kWorldUnitsPerCanvasUnit;
    return {{-halfWidth + kPieceAreaMargin, -halfHeight + kPieceAreaMargin},
            {halfWidth - kPieceAreaMargin, top - kPieceAreaMargin}};
}

// ---- the guide panel: a line of text, spoken; a looping demonstration that says the line again when
// tapped; the start control

SceneObject& BuildGuide(Engine& engine, SceneObject& parent, const FurnitureDef& def, const Slot& slot,
                        AudioSource* clicks, LevelFurniture& out) {
    SceneObject& panel = Panel(engine, parent, "Guide Panel", {900, 600}, "guide");
    out.guideText = &UiText(panel, "Guide Text", RectDef::At(anchor::kTop, {0, -95}, {780, 120}),
                            def.guideLine.Text(), 54);
    SceneObject& demo = UiElement(panel, "Hand Group", RectDef::At(anchor::kCenter, {0, 10}, {700, 260}));
    auto& motion = demo.AddComponent<ClipAnimation>();
    motion.clip = clips::Beat(0.08f, 1.0f);
    if (def.guideDemo) {
        def.guideDemo(demo);
    } else {
        UiImage(demo, "Hand", RectDef::At(anchor::kCenter, {0, 0}, {160, 175}),
                Art(engine, "Sprites/ui", "hand"));
    }
    UiButton(panel, "Start", RectDef::At(anchor::kBottom, {0, 105}, kPanelButton), Icon(engine, "play"),
             Call(slot, &Level_UI_Controller::OnGuideFinished), clicks);
    panel.AddComponent<AudioSource>();
    panel.AddComponent<Speaker>();
    auto& guide = panel.AddComponent<LevelGuide>();
    guide._handGroup = &demo;
    guide.line = def.guideLine;
    Ref<LevelGuide> saying(&guide);
    demo.AddComponent<Button>().AddListener([saying] {
        if (saying) saying->SayLine();
    });
    out.guideDemo = &demo;
    out.guide = &guide;
    return panel;
}

// ---- the level-complete panel: three stars, the praise line and its sound; next, menu, replay

SceneObject& BuildLevelComplete(Engine& engine, SceneObject& parent, const Slot& slot, AudioSource* clicks) {
    SceneObject& panel = Panel(engine, parent, "Level Complete Panel", {900, 650}, "panel");
    auto& complete = panel.AddComponent<LevelComplete>();
    panel.AddComponent<AudioSource>().clip = Sound(engine, "level_complete");

    SceneObject* stars[3];
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 210;
        const float y = i == 1 ? -130.0f : -160.0f;
        UiImage(panel, "Star Slot", RectDef::At(anchor::kTop, {x, y}, {170, 170}),
                Art(engine, "Sprites/ui/stars", "empty"));
        stars[i] =
            &UiImage(panel, "Star " + std::to_string(i + 1), RectDef::At(anchor::kTop, {x, y}, {170, 170}),
                     Art(engine, "Sprites/ui/stars", "full"))
                 .Object();
        auto& pop = stars[i]->AddComponent<ClipAnimation>();
        pop.clip = clips::PopIn(0.3f);
        pop.playAutomatically = true;
        stars[i]->SetActive(false);
    }
    complete._star1 = stars[0];
    complete._star2 = stars[1];
    complete._star3 = stars[2];
    complete._subTxt = &UiText(panel, "Praise", RectDef::At(anchor::kCenter, {0, 20}, {800, 110}),
                               "GOOD JOB!", 84, Color::FromBytes(240, 110, 40));
    PopPanel(complete._subTxt->Object());

    UiButton(panel, "Menu", RectDef::At(anchor::kBottom, {-230, 120}, kPanelButton), Icon(engine, "home"),
             Call(slot, &Level_UI_Controller::Menu), clicks);
    UiButton(
        panel, "Replay", RectDef::At(anchor::kBottom, {0, 120}, kPanelButton), Icon(engine, "replay"),
        [slot] {
            if (!slot->controller) return;
            if (slot->replay) {
                slot->replay();
            } else {
                slot->controller->ReloadThisLevel();
            }
        },
        clicks);
    UiButton(panel, "Next", RectDef::At(anchor::kBottom, {230, 120}, kPanelButton), Icon(engine, "next"),
             Call(slot, &Level_UI_Controller::NextLevel), clicks);
    return panel;
}

// ---- the pause panel: resume, menu, restart and the sound button

SceneObject& BuildPause(Engine& engine, SceneObject& parent, const Slot& slot, AudioSource* clicks) {
    SceneObject& panel = Panel(engine, parent, "Pause Panel", {900, 650}, "panel");
    UiText(panel, "Title", RectDef::At(anchor::kTop, {0, -110}, {700, 110}), "PAUSED", 88, kInk);
    UiButton(panel, "Resume", RectDef::At(anchor::kCenter, {0, 10}, {220, 220}), Icon(engine, "resume"),
             Call(slot, &Level_UI_Controller::Resume), clicks);
    UiButton(panel, "Menu", RectDef::At(anchor::kBottom, {-300, 120}, kPanelButton), Icon(engine, "home"),
             Call(slot, &Level_UI_Controller::Menu), clicks);
    UiButton(panel, "Restart", RectDef::At(anchor::kBottom, {-100, 120}, kPanelButton),
             Icon(engine, "replay"), Call(slot, &Level_UI_Controller::Reload), clicks);
    Button& sound = UiButton(panel, "Sound", RectDef::At(anchor::kBottom, {300, 120}, kPanelButton),
                             Icon(engine, "sound_on"), nullptr, clicks);
    auto& pause = panel.AddComponent<PausePanel>();
    pause.soundBtn = &sound.Object();
    pause.muteImg = Icon(engine, "sound_off");
    pause.unMutedImg = Icon(engine, "sound_on");
    return panel;
}

// ---- the restart dialog

SceneObject& BuildDialog(Engine& engine, SceneObject& parent, AudioSource* clicks) {
    SceneObject& dialog =
        UiElement(parent, "Confirm Dialog", RectDef::At(anchor::kCenter, {0, 0}, {740, 480}));
    PopPanel(dialog);
    // The dialog is modal: a faint veil over the whole screen keeps the pause panel's controls, which
    // the card does not quite cover, from answering in its place.
    Image& veil = UiImage(dialog, "Veil", RectDef::At(anchor::kCenter, {0, 0}, {8000, 4000}), nullptr,
                          Color{0.1f, 0.08f, 0.2f, 0.25f});
    veil.plainColour = true;
    veil.blocksPresses = true;
    UiImage(dialog, "Card", RectDef::Fill(), Art(engine, "Sprites/ui/panels", "dialog")).blocksPresses = true;
    auto& confirm = dialog.AddComponent<ConfirmDialog>();
    UiText(dialog, "Question", RectDef::At(anchor::kTop, {0, -130}, {640, 120}), "Start again?", 80, kInk);
    Ref<ConfirmDialog> answer(&confirm);
    UiButton(
        dialog, "Yes", RectDef::At(anchor::kBottom, {-140, 120}, kPanelButton), Icon(engine, "yes"),
        [answer] {
            if (answer) answer->OnYesBtnPressed();
        },
        clicks);
    UiButton(
        dialog, "Cancel", RectDef::At(anchor::kBottom, {140, 120}, kPanelButton), Icon(engine, "cancel"),
        [answer] {
            if (answer) answer->OnCancelBtnPressed();
        },
        clicks);
    return dialog;
}

// ---- the praise overlay

// A ribbon card clear of the game's pieces (FurnitureDef::praiseY) with a gold star at each end: every
// picture at the size it was baked for, and white text on red that reads on any background. Card and
// stars take the presses that land on them, as every panel's card does.
constexpr float kPraiseStarsApart = 640;

SceneObject& BuildPraise(Engine& engine, SceneObject& canvas, float y) {
    const Sprite* ribbon = Art(engine, "Sprites/ui/panels", "banner");
    const Sprite* star = Art(engine, "Sprites/ui/stars", "full");
    const Vec2 size = CanvasSize(ribbon);
    // The card is the element, so it pops in about its own centre.
    SceneObject& praise = UiElement(canvas, "Letter Complete", RectDef::At(anchor::kCenter, {0, y}, size));
    UiImage(praise, "Card", RectDef::Fill(), ribbon).blocksPresses = true;
    for (const float side : {-0.5f, 0.5f}) {
        UiImage(praise, "Star", RectDef::At(anchor::kCenter, {side * kPraiseStarsApart, 0}, CanvasSize(star)),
                star)
            .blocksPresses = true;
    }
    auto& complete = praise.AddComponent<LetterComplete>();
    complete._text =
        &UiText(praise, "Praise", RectDef::At(anchor::kCenter, {0, 6}, {480, 100}), "GREAT!", 70, kPaper);
    auto& pop = praise.AddComponent<ClipAnimation>();
    pop.clip = clips::PopIn(0.35f);
    pop.playAutomatically = true;
    praise.SetActive(false);
    return praise;
}

// ---- the hint: the guide's hand over the play field, drawn above the pieces and under the panels

constexpr float kHintHandScale = 1.6f;  // larger than in the guide: it points across the whole field
// The way of a shown drag: a warm line that reads on every background and under every piece's colour.
constexpr Color kHintPath{1.0f, 0.62f, 0.16f, 0.8f};

HintHand& BuildHint(Engine& engine, SceneObject& canvas) {
    SceneObject& layer = UiElement(canvas, "Hint", RectDef::Fill());
    auto& hint = layer.AddComponent<HintHand>();
    Image& hand = UiGuideHand(engine, layer, {0, 0});
    RectTransform* placed = hand.Object().GetComponent<RectTransform>();
    placed->SetSizeDelta(placed->SizeDelta() * kHintHandScale);
    auto& path = hand.Object().AddComponent<Trail>();
    path.time = Trail::kForever;  // the whole way stays while the drag is shown; the hand clears it
    path.startWidth = 0.2f;
    path.endWidth = 0.12f;
    path.startColor = kHintPath;
    path.endColor = Color{kHintPath.r, kHintPath.g, kHintPath.b, 0.35f};
    path.sortingOrder = 1000;  // above every piece of every game
    hint._hand = &hand.Object();
    hint._path = &path;
    return hint;
}

}  // namespace

LevelFurniture BuildLevelFurniture(Engine& engine, const FurnitureDef& def) {
    LevelFurniture out;
    auto slot = std::make_shared<ControllerSlot>();
    Background(engine, def.background);
    out.playField = &engine.CreateObject("Play Field");
    out.music = &Music(engine, "music_level", 0.5f);
    AudioSource& clicks = UiSounds(engine);
    out.clicks = &clicks;

    SceneObject& canvas = UiCanvas(engine);
    out.canvas = &canvas;
    SceneObject& hud = UiElement(canvas, "HUD", RectDef::Fill());
    out.hud = &hud;
    Slider* progress = nullptr;
    BuildHud(engine, hud, slot, &clicks, progress);
    out.pieceArea = PieceArea(engine);
    out.letterComplete = &BuildPraise(engine, canvas, def.praiseY);
    out.hint = &BuildHint(engine, canvas);

    SceneObject& panels = UiElement(canvas, "Panels", RectDef::Fill());
    out.panels = &panels;
    auto& switcher = panels.AddComponent<GamePanelManager>();
    Image& dim = UiImage(panels, "Dim", RectDef::Fill(), nullptr, Color{0.1f, 0.08f, 0.2f, 0.55f});
    dim.plainColour = true;
    dim.blocksPresses = true;
    FadePanel(dim.Object(), false);
    dim.Object().SetActive(false);
    switcher._bgDimImg = &dim;
    switcher._levelGuidePanel = &BuildGuide(engine, panels, def, slot, &clicks, out);
    switcher._levelCompletePanel = &BuildLevelComplete(engine, panels, slot, &clicks);
    switcher._pausedPanel = &BuildPause(engine, panels, slot, &clicks);
    out.dialog = &BuildDialog(engine, canvas, &clicks);
    switcher._loadingpanel = &UiLoadingPanel(engine, canvas);

    struct Wiring {
        Slot slot;
        Slider* progress;
    };
    auto wiring = std::make_shared<Wiring>(Wiring{slot, progress});
    out.wire = [wiring](Level_UI_Controller& controller, std::function<void()> replay) {
        wiring->slot->controller = &controller;
        wiring->slot->replay = std::move(replay);
        controller._progress = wiring->progress;
    };
    return out;
}

void WireController(LevelFurniture& furniture, Level_UI_Controller& controller,
                    std::function<void()> replay) {
    controller._gamePanelObj = furniture.panels;
    controller._letterComplete = furniture.letterComplete;
    controller._soundManagerObj = furniture.music;
    controller._mainCanvas = furniture.canvas->GetComponent<Canvas>();
    controller._dialog = furniture.dialog;
    furniture.hint->_controller = &controller;
    furniture.wire(controller, std::move(replay));
}

}  // namespace content

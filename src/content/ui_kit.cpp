/*
 * Assembles interface objects by layering small builders: an element is an object with a
 * RectTransform, images and texts are elements with one more component, and buttons, bars and the
 * loading screen combine these. Objects belong to the scene tree, and the builders hand back
 * references for further setup. The panel helpers instead add an Animator to an object that
 * already exists.
 */
#include "content/ui_kit.h"

#include "content/art.h"
#include "content/text_shadow.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/slider.h"
#include "platform/text.h"

namespace content {

using namespace platform;

SceneObject& UiCanvas(Engine& engine, std::string name) {
    SceneObject& canvas = engine.CreateObject(std::move(name));
    canvas.AddComponent<Canvas>();
    return canvas;
}

// The engine is taken from the parent, so the new object lands in the same engine as the parent it
// hangs under.
SceneObject& UiElement(SceneObject& parent, std::string name, const RectDef& rect) {
    SceneObject& element = parent.GetEngine().CreateObject(std::move(name), &parent);
    element.AddComponent<RectTransform>(rect);
    return element;
}

Image& UiImage(SceneObject& parent, std::string name, const RectDef& rect, const Sprite* sprite, Color tint) {
    return UiElement(parent, std::move(name), rect).AddComponent<Image>(sprite, tint);
}

Text& UiText(SceneObject& parent, std::string name, const RectDef& rect, std::string text, float size,
             Color color) {
    return UiElement(parent, std::move(name), rect).AddComponent<Text>(std::move(text), size, color);
}

namespace {

constexpr Color kTextShadow = Color::FromBytes(74, 86, 128, 200);
constexpr Vec2 kTextShadowOffset{3, -3};

}  // namespace

Text& UiShadowedText(SceneObject& parent, const std::string& name, const RectDef& rect, float size) {
    // The copy is created before the text it lies under. Both start empty in the same rect, and
    // then the copy alone is shifted by the offset.
    Text& shadow = UiText(parent, name + " Shadow", rect, "", size, kTextShadow);
    RectTransform* placed = shadow.Object().GetComponent<RectTransform>();
    placed->SetAnchoredPosition(placed->AnchoredPosition() + kTextShadowOffset);
    Text& text = UiText(parent, name, rect, "", size);
    // The follower sits on the copy and points at the main text, so callers write to the returned
    // text and leave the copy alone. Wording is all that is carried over: a later change of size
    // must be made on both.
    shadow.Object().AddComponent<TextShadow>(text);
    return text;
}

Button& UiButton(SceneObject& parent, std::string name, const RectDef& rect, const Sprite* sprite,
                 std::function<void()> onClick, AudioSource* clicks, std::string label, float labelSize) {
    SceneObject& element = UiElement(parent, std::move(name), rect);
    // A control whose art is missing still shows where to press, as a plain button.
    element.AddComponent<Image>(sprite, sprite ? kWhite : Color::FromBytes(255, 190, 60)).plainColour = true;
    auto& button = element.AddComponent<Button>();
    if (onClick) button.AddListener(std::move(onClick));
    if (clicks) {
        // The button's closure can outlive the audio source, so it holds a Ref and tests it at
        // each click. The clip is looked up once, here, not on every press.
        Ref<AudioSource> source(clicks);
        auto clip = Sound(parent.GetEngine(), "click");
        button.clickSound = [source, clip] {
            if (source) source->PlayOneShot(clip, 0.8f);
        };
    }
    // The caption is a child of the button, inset 12 units from its edges. Without a label no
    // child is created.
    if (!label.empty()) UiText(element, "Label", RectDef::Fill(12), std::move(label), labelSize, kPaper);
    return button;
}

Image& UiGuideHand(Engine& engine, SceneObject& parent, Vec2 fingertip) {
    const Sprite* hand = Art(engine, "Sprites/ui", "hand");
    // The picture's pivot is its fingertip; without the picture, about where a fingertip would be.
    const Vec2 pivot = hand ? hand->pivot : Vec2{0.5f, 0.85f};
    // Passing the pivot makes that point of the 120 × 132 rect land on `fingertip`. With the
    // fallback it lies halfway across and about 112 units along the height.
    return UiImage(parent, "Hand", RectDef::At(anchor::kCenter, fingertip, {120, 132}, pivot), hand);
}

Slider& UiProgressBar(Engine& engine, SceneObject& parent, std::string name, const RectDef& rect) {
    SceneObject& bar = UiElement(parent, std::move(name), rect);
    bar.AddComponent<Image>(Art(engine, "Sprites/ui/progress", "track"), kWhite);
    auto& slider = bar.AddComponent<Slider>();
    slider.interactable = false;
    slider.takesPresses = false;
    // The inset grows with the bar's height, so the track's rim stays in proportion: a bar 50 high
    // gets 11 units around its fill. It reads sizeDelta, so `rect` must give the height there.
    SceneObject& area = UiElement(bar, "Fill Area", RectDef::Fill(rect.sizeDelta.y * 0.22f));
    UiImage(area, "Fill", RectDef::Fill(), Art(engine, "Sprites/ui/progress", "fill"));
    // The slider resizes this rect, so the fill has to exist before it is handed over.
    slider.SetFill(area.FindChild("Fill")->GetComponent<RectTransform>());
    // Empties the bar without telling listeners, as this is setup and not progress.
    slider.SetValueWithoutNotify(0);
    return slider;
}

Animator& PopPanel(SceneObject& panel, bool startHidden) {
    auto& animator = panel.AddComponent<Animator>();
    animator.AddClip("show", clips::Together("show", {clips::PopIn(0.4f), clips::FadeIn(0.2f)}));
    animator.AddClip("hide", clips::Together("hide", {clips::PopOut(0.25f), clips::FadeOut(0.25f)}));
    if (startHidden) animator.defaultState = "hide";
    return animator;
}

// Shares its state names with PopPanel, so both kinds are driven alike, but this one touches alpha
// alone and leaves the element's scale as it is.
Animator& FadePanel(SceneObject& element, bool startHidden) {
    auto& animator = element.AddComponent<Animator>();
    animator.AddClip("show", clips::FadeIn(0.3f));
    animator.AddClip("hide", clips::FadeOut(0.3f));
    if (startHidden) animator.defaultState = "hide";
    return animator;
}

SceneObject& UiLoadingPanel(Engine& engine, SceneObject& canvas) {
    Image& loading =
        UiImage(canvas, "Loading Panel", RectDef::Fill(), Art(engine, "Sprites/backgrounds", "loading"));
    loading.blocksPresses = true;
    UiText(loading.Object(), "Loading", RectDef::At(anchor::kCenter, {0, 0}, {900, 140}), "Loading...", 96,
           kInk);
    // Switched off once its text is in place, so activating this one object brings up the whole
    // screen.
    loading.Object().SetActive(false);
    return loading.Object();
}

AudioSource& UiSounds(Engine& engine) {
    return engine.CreateObject("Interface Sounds").AddComponent<AudioSource>();
}

}  // namespace content

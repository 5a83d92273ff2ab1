// The sandbox scene: a title bent by a mesh modifier, tinted sprites, an animator cycling its clips, a
// particle burst on a timer, a trail behind an orbiting comet, buttons (one disabled) with a click
// counter, a slider, and a ball to drag onto a target that lights up. Its own small components are here.
#include "content/sandbox_scene.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Util/Draggable.h"
#include "content/art.h"
#include "content/effects.h"
#include "content/scenery.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/component_fields.h"
#include "platform/draw_list.h"
#include "platform/drawable.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/slider.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/text_mesh_modifier.h"
#include "platform/trail.h"
#include "platform/trigger_area.h"

namespace content {

namespace {

using namespace platform;

// ---- the sandbox's own components

// A plain colour square in the world: what a picture draws as when its sprite is missing.
class PlainQuad : public Component, public Drawable {
public:
    Vec2 size{1, 1};  // world units at scale 1
    Color color = kWhite;

    Layer DrawLayer() const override { return Layer::World; }
    void AppendTo(DrawList& list) const override {
        const Color shown = color.Faded(Object().WorldAlpha());
        if (shown.a <= 0) return;
        DrawCommand& quad = list.NewCommand();
        const Vec2 half = size * 0.5f;
        for (const Vec2 corner :
             {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}) {
            quad.vertices.push_back({Object().TransformPoint({corner.x, corner.y, 0}).XY(), shown, {}});
        }
        quad.indices.insert(quad.indices.end(), {0, 1, 2, 0, 2, 3});
    }
    void Inspect(Inspector& inspector) const override {
        Component::Inspect(inspector);
        inspector.Field("size", size);
        inspector.Field("color", color);
    }
};

// Tints whatever draws `object`'s picture: its sprite, or the plain square standing in for it.
void Tint(SceneObject& object, Color color) {
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) renderer->color = color;
    if (auto* quad = object.GetComponent<PlainQuad>()) quad->color = color;
}

// Bends its text's glyphs along an arc of `radius` canvas units, the middle highest.
class ArcModifier : public Component, public TextMeshModifier {
public:
    explicit ArcModifier(float radius) : radius_(radius) {}

    void ModifyMesh(std::vector<TextVertex>& vertices) override {
        for (TextVertex& v : vertices) {
            const float angle = v.position.x / radius_;
            const float distance = radius_ + v.position.y;
            v.position = {distance * std::sin(angle), distance * std::cos(angle) - radius_};
        }
    }
    void Inspect(Inspector& inspector) const override {
        Component::Inspect(inspector);
        inspector.Field("radius", radius_);
    }

private:
    float radius_;
};

// Lit while any other trigger area touches its own: `look` turns from dim to bright.
class SandboxTarget : public Component {
public:
    static constexpr Color kDim{1, 1, 1, 0.45f};
    static constexpr Color kLit = Color::FromBytes(255, 214, 40);

    Ref<SceneObject> look;

    bool Lit() const { return touching_ > 0; }
    void Inspect(Inspector& inspector) const override {
        Component::Inspect(inspector);
        inspector.Field("lit", Lit());
        inspector.Field("contacts", contacts_);
    }

protected:
    void Start() override { Show(); }
    void OnTriggerEnter(TriggerArea&) override {
        ++touching_;
        ++contacts_;
        Show();
    }
    void OnTriggerExit(TriggerArea&) override {
        --touching_;
        Show();
    }

private:
    void Show() {
        if (look) Tint(*look, Lit() ? kLit : kDim);
    }
    int touching_ = 0;
    int contacts_ = 0;  // contacts begun, ever
};

// The sandbox shows its motions for this long, then rests: a screen at rest must cost almost nothing,
// and the sandbox is where that is measured.
constexpr double kMotionSeconds = 9;

// Calls `call` at its start and then every `seconds` of game time, while the sandbox is in motion.
class Every : public Component {
public:
    Every(float seconds, std::function<void()> call) : seconds_(seconds), call_(std::move(call)) {}

protected:
    void Start() override { StartRoutine(Repeat()); }

private:
    Routine Repeat() {
        const double end = GetEngine().Time().Time() + kMotionSeconds;
        while (GetEngine().Time().Time() < end) {
            call_();
            co_await WaitScaled{seconds_};
        }
    }
    float seconds_;
    std::function<void()> call_;
};

// Moves its object around `center` once every `period` seconds of game time, while the sandbox is in
// motion.
class Orbit : public Component {
public:
    Orbit(Vec2 center, float radius, float period) : center_(center), radius_(radius), period_(period) {}

protected:
    void Start() override {
        end_ = GetEngine().Time().Time() + kMotionSeconds;
        Place();
    }
    void Update() override {
        if (GetEngine().Time().Time() >= end_) return;
        angle_ += GetEngine().Time().DeltaTime() * 2 * 3.14159265f / period_;
        Place();
    }

private:
    void Place() {
        Object().SetPosition(
            {center_.x + radius_ * std::cos(angle_), center_.y + radius_ * std::sin(angle_), 0});
    }
    Vec2 center_;
    float radius_, period_;
    float angle_ = 0;
    double end_ = 0;
};

// ---- layout

// World units per canvas unit, to place captions under world things.
constexpr float kCanvasPerWorld = 1 / Canvas::kWorldUnitsPerCanvasUnit;
constexpr float kTopRow = 1.5f;
constexpr float kBottomRow = -2.2f;

// A world picture `height` units high at `at`; a plain square of that size when the sprite is missing.
SceneObject& Picture(Engine& engine, std::string name, Vec2 at, const Sprite* sprite, float height,
                     Color tint = kWhite, SceneObject* parent = nullptr) {
    SceneObject& object = engine.CreateObject(std::move(name), parent);
    object.SetLocalPosition({at.x, at.y, 0});
    if (sprite) {
        const float scale = height / sprite->SizeInUnits().y;
        object.SetLocalScale({scale, scale, 1});
        object.AddComponent<SpriteRenderer>(sprite, tint);
    } else {
        auto& quad = object.AddComponent<PlainQuad>();
        quad.size = {height, height};
        quad.color = tint;
    }
    return object;
}

// A small caption on the canvas below the world point `at`.
void Caption(SceneObject& canvas, std::string name, Vec2 at, std::string text) {
    UiText(canvas, std::move(name), RectDef::At(anchor::kCenter, at * kCanvasPerWorld, {420, 50}),
           std::move(text), 34);
}

void BuildTitle(SceneObject& canvas) {
    Text& title =
        UiText(canvas, "Title", RectDef::At(anchor::kTop, {0, -120}, {1400, 150}), "Playroom sandbox", 96);
    title.Object().AddComponent<ArcModifier>(1100.0f);
}

void BuildTints(Engine& engine, SceneObject& canvas) {
    const Sprite* star = Art(engine, "Sprites/effects", "star");
    const Color tints[] = {kWhite, Color::FromBytes(232, 17, 33), Color::FromBytes(59, 173, 54),
                           Color::FromBytes(35, 119, 226), Color::FromBytes(133, 18, 223, 110)};
    float x = -6.0f;
    for (const Color tint : tints) {
        Picture(engine, "Tinted", {x, kTopRow}, star, 0.95f, tint);
        x += 1.0f;
    }
    Caption(canvas, "TintsCaption", {-4.0f, kTopRow - 1.3f}, "sprites with tints");
}

void BuildAnimator(Engine& engine, SceneObject& canvas) {
    SceneObject& dancer =
        Picture(engine, "Dancer", {0.2f, kTopRow}, Art(engine, "Sprites/shapes/solid", "STAR"), 1.3f);
    auto& animator = dancer.AddComponent<Animator>();
    animator.AddClip("pulse", clips::Pulse(0.25f, 0.5f));
    animator.AddClip("wobble", clips::Wobble(18, 0.7f));
    animator.AddClip("spin", AnimationClip{.name = "spin",
                                           .duration = 0.8f,
                                           .tracks = {Track{.property = Property::Rotation,
                                                            .keys = {{0, 0}, {0.8f, -360, Ease::InOut}},
                                                            .atEnd = AtEnd::Rest}}});
    animator.AddClip("shake", clips::Shake(0.2f, 0.5f));
    dancer.AddComponent<Every>(1.2f, [&animator, next = std::size_t{0}]() mutable {
        static const char* const kLoop[] = {"pulse", "wobble", "spin", "shake"};
        animator.SetTrigger(kLoop[next++ % std::size(kLoop)]);
    });
    Caption(canvas, "AnimatorCaption", {0.2f, kTopRow - 1.3f}, "animator");
}

void BuildParticles(Engine& engine, SceneObject& canvas) {
    SceneObject& burst = engine.CreateObject("Burst");
    burst.SetLocalPosition({2.9f, kTopRow, 0});
    auto& effect = AddStarBurst(
        burst,
        {.count = 28, .size = 0.28f, .speed = {0.8f, 1.9f}, .lifetime = {0.9f, 1.4f}, .gravity = 0.6f});
    burst.AddComponent<Every>(1.5f, [&effect] { effect.Play(); });
    Caption(canvas, "ParticlesCaption", {2.9f, kTopRow - 1.3f}, "particle burst");
}

void BuildTrail(Engine& engine, SceneObject& canvas) {
    const Vec2 center{5.5f, kTopRow};
    SceneObject& comet =
        Picture(engine, "Comet", center, Art(engine, "Sprites/shapes/solid", "CIRCLE"), 0.45f);
    comet.AddComponent<Orbit>(center, 0.7f, 2.4f);
    auto& trail = comet.AddComponent<Trail>();
    trail.time = 1.4f;
    trail.startWidth = 0.24f;
    trail.endWidth = 0.02f;
    trail.startColor = Color::FromBytes(35, 119, 226);
    trail.endColor = Color::FromBytes(35, 119, 226, 0);
    trail.sortingOrder = -1;
    Caption(canvas, "TrailCaption", {center.x, kTopRow - 1.3f}, "trail");
}

void BuildButtonsAndSlider(Engine& engine, SceneObject& canvas) {
    Text& clicks =
        UiText(canvas, "ClickCount", RectDef::At(anchor::kCenter, {-520, -285}, {330, 50}), "Clicks: 0", 34);
    AudioSource* sounds = &UiSounds(engine);
    UiButton(
        canvas, "PressButton", RectDef::At(anchor::kCenter, {-520, -190}, {330, 110}),
        Art(engine, "Sprites/ui/buttons", "wide_GREEN"),
        [&clicks, count = std::make_shared<int>(0)] { clicks.text = "Clicks: " + std::to_string(++*count); },
        sounds, "Press me", 44);
    Button& disabled = UiButton(
        canvas, "DisabledButton", RectDef::At(anchor::kCenter, {-170, -190}, {330, 110}),
        Art(engine, "Sprites/ui/buttons", "wide_BLUE"),
        [&clicks] { clicks.text = "Clicked the disabled one"; }, sounds, "Disabled", 44);
    disabled.interactable = false;
    disabled.staysDisabled = true;
    UiText(canvas, "DisabledCaption", RectDef::At(anchor::kCenter, {-170, -285}, {330, 50}), "never clicks",
           34);

    SceneObject& bar = UiElement(canvas, "Slider", RectDef::At(anchor::kCenter, {-345, -400}, {680, 52}));
    bar.AddComponent<Image>(Art(engine, "Sprites/ui/progress", "track"), kWhite);
    auto& slider = bar.AddComponent<Slider>();
    SceneObject& fillArea = UiElement(bar, "Fill Area", RectDef::Fill(12));
    Image& fill = UiImage(fillArea, "Fill", RectDef::Fill(), Art(engine, "Sprites/ui/progress", "fill"));
    SceneObject& handleArea = UiElement(bar, "Handle Area", RectDef::Fill());
    Image& handle = UiImage(handleArea, "Handle", RectDef::At(anchor::kCenter, {}, {84, 28}),
                            Art(engine, "Sprites/shapes/solid", "CIRCLE"));
    handle.preserveAspect = true;
    slider.SetFill(fill.Object().GetComponent<RectTransform>());
    slider.SetHandle(handle.Object().GetComponent<RectTransform>());
    Text& value =
        UiText(canvas, "SliderValue", RectDef::At(anchor::kCenter, {-345, -465}, {420, 50}), "", 34);
    const auto show = [&value](float v) {
        char text[32];
        std::snprintf(text, sizeof text, "slider %.2f", static_cast<double>(v));
        value.text = text;
    };
    slider.AddValueChangedListener(show);
    slider.SetValue(0.3f);
    show(slider.Value());
}

void BuildDragAndTarget(Engine& engine, SceneObject& canvas) {
    SceneObject& target = engine.CreateObject("Target");
    target.SetPosition({5.0f, kBottomRow, 0});
    target.AddComponent<TriggerArea>(AreaShape::Box({1.6f, 1.6f}));
    SceneObject& square =
        Picture(engine, "Look", {}, Art(engine, "Sprites/shapes/outline", "SQUARE"), 1.6f, kWhite, &target);
    target.AddComponent<SandboxTarget>().look = &square;
    Caption(canvas, "TargetCaption", {5.0f, kBottomRow - 1.15f}, "target");

    // Created after the target so it draws on top of it.
    SceneObject& draggable = engine.CreateObject("Draggable");
    draggable.SetPosition({2.0f, kBottomRow, 0});
    draggable.AddComponent<PressArea>(AreaShape::Circle(0.6f));
    draggable.AddComponent<TriggerArea>(AreaShape::Circle(0.6f));
    draggable.AddComponent<Draggable>();  // anywhere on the field
    Picture(engine, "Ball", {}, Art(engine, "Sprites/shapes/solid", "CIRCLE"), 1.2f, kWhite, &draggable);
    Caption(canvas, "DragCaption", {2.0f, kBottomRow - 1.15f}, "drag me to the target");
}

void BuildSandbox(Engine& engine) {
    // A soft blue behind everything, so the untinted white star shows.
    engine.GetRenderer().SetClearColor(Color::FromBytes(214, 228, 245));  // a flat backdrop
    SceneObject& canvas = UiCanvas(engine);
    BuildTitle(canvas);
    BuildTints(engine, canvas);
    BuildAnimator(engine, canvas);
    BuildParticles(engine, canvas);
    BuildTrail(engine, canvas);
    BuildButtonsAndSlider(engine, canvas);
    BuildDragAndTarget(engine, canvas);
}

}  // namespace

void RegisterSandbox(Engine& engine) {
    engine.Scenes().Register(kSandboxScene, std::string(kSandboxName), BuildSandbox);
}

}  // namespace content

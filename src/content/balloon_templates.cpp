#include "content/balloon_templates.h"

#include <string>
#include <string_view>
#include <utility>

#include "Balloons/Balloon.h"
#include "Balloons/BalloonLetter.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/effects.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/clip_animation.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"

namespace content {

using namespace platform;

namespace {

// How the kinds of balloon differ beyond their definition; everything else is shared.
struct BalloonKind {
    float pressRadius = 0.9f;  // world units around the body's centre (the sprites' pivot)
    bool carriesPicture = false;
    const char* popSound = "pop";
};
constexpr BalloonKind kColorKind{0.9f, false};
constexpr BalloonKind kPictureKind{1.05f, true};
constexpr BalloonKind kBubbleKind{1.0f, true, "bubble_pop"};

constexpr float kEntryVolume = 0.4f;
constexpr float kFloatPeriod = 2.6f;  // seconds of one bob and sway

// ---- animations

// The balloon's own answers, on game time so they freeze with a paused game.
void BalloonAnimations(SceneObject& balloon) {
    auto& animator = balloon.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;
    animator.AddClip("enter", clips::PopIn(0.35f));
    animator.AddClip("pop", clips::PopOut(0.18f));
    // A wrong balloon shakes its head: wide enough to see at arm's length on a tablet.
    animator.AddClip("die", clips::Together("die", {clips::Shake(0.45f, 0.6f), clips::Wobble(14, 0.6f)}));
    animator.AddClip("exit", clips::Together("exit", {clips::SlideOut({0, 9}, 1.1f), clips::FadeOut(1.1f)}));
    animator.entryState = "enter";
}

// Bobbing up and down while swaying a little on the string, for as long as the balloon lives. It plays
// on the body, so it goes on under the balloon's own answers.
AnimationClip Float() {
    AnimationClip sway{.name = "sway",
                       .duration = kFloatPeriod,
                       .tracks = {RotationTrack{{0, 0},
                                                {kFloatPeriod * 0.25f, 3, Ease::InOut},
                                                {kFloatPeriod * 0.75f, -3, Ease::InOut},
                                                {kFloatPeriod, 0, Ease::InOut}}},
                       .loop = true};
    return clips::Together("float", {clips::Float(0.12f, kFloatPeriod), std::move(sway)});
}

// A burst of stars where the picture leaves its balloon, above the balloons.
constexpr StarBurst kSparkles{.sortingOrder = 12};
// A colour balloon bursts wider: the stars are all that is left of it.
constexpr StarBurst kPopBurst{
    .count = 30, .size = 0.5f, .speed = {2.5f, 5.5f}, .emitRadius = 0.5f, .sortingOrder = 12};

// ---- the balloon

void BuildPicture(SceneObject& body, Balloon& balloon) {
    Engine& engine = body.GetEngine();
    SceneObject& picture = engine.CreateObject("Picture", &body);
    picture.AddComponent<SpriteRenderer>().sortingOrder = 1;
    auto& animator = picture.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;
    // A turn, not a swell: a shape picture's shrink in flight is its own scale.
    animator.AddClip("poped", clips::Wobble(15, 0.5f));
    AddStarBurst(picture, kSparkles);
    picture.AddComponent<BalloonLetter>();
    balloon._balloonLetterObj = &picture;
}

void BuildBalloon(SceneObject& root, const BalloonDef& def, const BalloonKind& kind, Balloon& balloon) {
    Engine& engine = root.GetEngine();
    root.AddComponent<PressArea>(AreaShape::Circle(kind.pressRadius));
    auto& audio = root.AddComponent<AudioSource>();
    audio.clip = Sound(engine, "entry");
    audio.SetVolume(kEntryVolume);
    audio.playOnAwake = true;
    balloon._matchAudio = Sound(engine, kind.popSound);
    balloon._unMatchedAudio = Sound(engine, "wrong");
    BalloonAnimations(root);

    SceneObject& body = engine.CreateObject("Body", &root);
    body.AddComponent<SpriteRenderer>(def.picture);
    auto& bob = body.AddComponent<ClipAnimation>(Float(), true);
    bob.updateMode = UpdateMode::GameTime;
    if (kind.carriesPicture) BuildPicture(body, balloon);
}

// A balloon that carries a picture. One that waits where it is put serves turns that must always be
// finishable: a balloon with the target that drifted off the top unpopped would leave the child nothing
// to tap.
Template PictureBalloon(std::string name, const BalloonDef& def, const BalloonKind& kind, bool rises) {
    return Template(std::move(name),
                    [def, kind, rises](SceneObject& root) {
                        auto& balloon = root.AddComponent<Balloon>();
                        balloon.isColorBallloon = false;
                        balloon._moveUp = rises;
                        BuildBalloon(root, def, kind, balloon);
                    })
        .WithDefinition(def);
}

Template BigBalloon(Engine& engine, std::string name, std::string_view body) {
    return PictureBalloon(std::move(name), {.picture = Art(engine, "Sprites/balloons/picture", body)},
                          kPictureKind, false);
}

}  // namespace

Template ColorBalloonTemplate(Engine& engine, GameColor color) {
    const std::string name = Utils::GetColorText(color);
    const BalloonDef def{
        .picture = Art(engine, "Sprites/balloons/color", name), .isColorBallloon = true, .color = color};
    return Template("Balloon " + name,
                    [def](SceneObject& root) {
                        auto& balloon = root.AddComponent<Balloon>();
                        balloon.isColorBallloon = true;
                        balloon._colorIndex = def.color;
                        // A colour balloon waits where it is put: a balloon of the asked colour that
                        // drifted off the top before it was popped would leave its round impossible to
                        // finish.
                        balloon._moveUp = false;
                        BuildBalloon(root, def, kColorKind, balloon);
                        // A right pop bursts into stars where the balloon was.
                        SceneObject& burst = root.GetEngine().CreateObject("Burst", &root);
                        AddStarBurst(burst, kPopBurst);
                        balloon._popBurstObj = &burst;
                    })
        .WithDefinition(def);
}

std::array<Template, kGameColorCount> ColorBalloonTemplates(Engine& engine) {
    std::array<Template, kGameColorCount> templates;
    for (int i = 0; i < kGameColorCount; ++i) {
        templates[static_cast<std::size_t>(i)] = ColorBalloonTemplate(engine, static_cast<GameColor>(i));
    }
    return templates;
}

Template LetterBalloonTemplate(Engine& engine) {
    return BigBalloon(engine, "Letter Balloon", "letter");
}

Template ShapeBalloonTemplate(Engine& engine) {
    return BigBalloon(engine, "Shape Balloon", "shape");
}

Template BubbleTemplate(Engine& engine) {
    return PictureBalloon("Bubble", {.picture = Art(engine, "Sprites/bubbles", "bubble")}, kBubbleKind, true);
}

}  // namespace content

// Scene 2: the piece and its outline on the play field, the narration, the shapes caption in the HUD
// and the guide's picture of a piece carried onto its outline. Every variant's sprites are placed here;
// the manager, the piece and the outline pick theirs from the game state.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Letters_1/Letter.h"
#include "Letters_1/LetterSlot.h"
#include "Letters_1/Letter_1_Guide.h"
#include "Letters_1/Letter_1_UIManager.h"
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
#include "platform/particle_effect.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/trigger_area.h"

namespace content {

using namespace platform;

namespace {

// Pieces are baked about 2.1 (letters, numbers) and 2.35 (shapes) units tall with their border and
// shadow; this shows a capital letter 2.0 tall, big enough for a small hand.
constexpr float kPieceScale = 1.12f;
// Generous for small fingers: a little larger than most pieces.
constexpr Vec2 kPressBox{2.5f, 2.3f};
// Two such boxes touch while the centres are within about 3.1 on both axes: the outline sees the piece
// come within its tint distance (2.0) and, on a quick drag away, still sees it leave that distance.
constexpr Vec2 kContactBox{2.8f, 2.8f};
// The outline rests a little pale and lights up warm while the piece is near.
constexpr Color kOutlineTint{1, 1, 1, 0.8f};
constexpr Color kOutlineNear = Color::FromBytes(255, 226, 140);

// The guide's picture is laid out in small units (the variant sizes of Letter_1_Guide) and drawn this
// many times larger.
constexpr float kGuidePictureScale = 3.2f;
constexpr Vec2 kGuideOutlineAt{150, 0};  // from the picture's centre, canvas units
constexpr float kGuideCarry = 300;       // how far the hand carries the piece, canvas units

// Every sprite of `path` in natural order, as a set of exactly `kCount` (missing ones stay null and
// draw nothing; Resources logs a missing path).
template <std::size_t kCount>
std::array<const Sprite*, kCount> SpriteSet(Engine& engine, std::string_view path) {
    std::array<const Sprite*, kCount> set{};
    const auto& sprites = engine.GetResources().LoadAll(path);
    if (!sprites.empty() && sprites.size() != kCount) {
        engine.GetLog().Warning("scene 2: " + std::string(path) + " has " + std::to_string(sprites.size()) +
                                " sprites, " + std::to_string(kCount) + " expected");
    }
    std::copy_n(sprites.begin(), std::min(kCount, sprites.size()), set.begin());
    return set;
}

// Fills the three sets of a piece or an outline from `kind` ("solid" or "outline").
template <class T>
void FillSprites(Engine& engine, T& holder, std::string_view kind) {
    const std::string suffix = "/" + std::string(kind);
    holder._letterSprites = SpriteSet<26>(engine, "Sprites/letters" + suffix);
    holder._numbersSprites = SpriteSet<10>(engine, "Sprites/numbers" + suffix);
    holder._shapesSprites = SpriteSet<8>(engine, "Sprites/shapes" + suffix);
}

// ---- the play field

// A burst of stars around the snapped piece, thrown wider and bigger than the stock one.
constexpr StarBurst kSnapBurst{.count = 26,
                               .size = 0.5f,
                               .speed = {2.5f, 5.0f},
                               .lifetime = {0.55f, 0.95f},
                               .gravity = 3,
                               .emitRadius = 0.5f};

SceneObject& BuildPiece(Engine& engine, SceneObject& playField) {
    SceneObject& piece = engine.CreateObject("Letter", &playField);
    piece.SetTag("letter");
    piece.SetLocalScale({kPieceScale, kPieceScale, 1});
    piece.AddComponent<SpriteRenderer>().sortingOrder = 2;
    piece.AddComponent<PressArea>(AreaShape::Box(kPressBox));
    piece.AddComponent<TriggerArea>(AreaShape::Box(kContactBox));
    auto& animator = piece.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;  // freezes with a paused game
    animator.AddClip("matched", clips::Pulse(0.18f, 0.45f));
    animator.AddClip("reset", clips::PopIn(0.35f));
    piece.AddComponent<Draggable>();
    FillSprites(engine, piece.AddComponent<Letter>(), "solid");
    AddStarBurst(engine.CreateObject("Burst", &piece), kSnapBurst);
    return piece;
}

SceneObject& BuildOutline(Engine& engine, SceneObject& playField) {
    SceneObject& outline = engine.CreateObject("Letter Slot", &playField);
    outline.SetLocalScale({kPieceScale, kPieceScale, 1});
    outline.AddComponent<SpriteRenderer>(nullptr, kOutlineTint).sortingOrder = 1;
    outline.AddComponent<TriggerArea>(AreaShape::Box(kContactBox));
    outline.AddComponent<AudioSource>().clip = Sound(engine, "match");
    auto& slot = outline.AddComponent<LetterSlot>();
    slot._overlapColor = kOutlineNear;
    FillSprites(engine, slot, "outline");
    return outline;
}

// ---- the guide's picture

// The hand lifts the piece, carries it onto the outline, lets go and fades, over and over.
AnimationClip CarryOntoOutline() {
    return {.name = "carry",
            .duration = 2.6f,
            .tracks = {OffsetXTrack{{0, -kGuideCarry}, {0.4f, -kGuideCarry}, {1.5f, 0, Ease::InOut}},
                       OffsetYTrack{{0, 0}, {0.4f, 0}, {0.95f, 25, Ease::Out}, {1.5f, 0, Ease::In}},
                       AlphaTrack{{0, 0}, {0.25f, 1}, {2.2f, 1}, {2.5f, 0}}},
            .loop = true};
}

// Places the letters variant's picture; Letter_1_Guide swaps in the numbers' or shapes' at start.
Letter_1_Guide& BuildGuidePicture(Engine& engine, SceneObject& handGroup) {
    SceneObject& panel = *handGroup.Parent();
    // The still outline must draw under the carried piece, so it comes first and the moving group is
    // moved in after it (the same place: the picture covers the panel).
    SceneObject& picture = UiElement(panel, "Guide Picture", RectDef::Fill());
    auto& guide = picture.AddComponent<Letter_1_Guide>();
    const Vec2 centre{0, 10};  // the group's place in the panel
    guide._outlineImg =
        &UiImage(picture, "Outline", RectDef::At(anchor::kCenter, centre + kGuideOutlineAt, {44, 60}),
                 Art(engine, "Sprites/letters/outline", "A"));
    handGroup.SetParent(&picture, false);
    handGroup.GetComponent<ClipAnimation>()->clip = CarryOntoOutline();
    guide._solidImg = &UiImage(handGroup, "Solid", RectDef::At(anchor::kCenter, kGuideOutlineAt, {40, 56}),
                               Art(engine, "Sprites/letters/solid", "A"));
    for (Image* image : {guide._outlineImg, guide._solidImg}) {
        image->Object().SetLocalScale({kGuidePictureScale, kGuidePictureScale, 1});
    }
    const Sprite* hand = Art(engine, "Sprites/ui", "hand");
    const Vec2 fingertip = hand ? hand->pivot : Vec2{0.5f, 0.85f};
    UiImage(handGroup, "Hand",
            RectDef::At(anchor::kCenter, kGuideOutlineAt + Vec2{15, -5}, {120, 132}, fingertip), hand);
    guide._numberSolid = Art(engine, "Sprites/numbers/solid", "1");
    guide._numberOutline = Art(engine, "Sprites/numbers/outline", "1");
    guide._shapeSolid = Art(engine, "Sprites/shapes/solid", "STAR");
    guide._shapeOutline = Art(engine, "Sprites/shapes/outline", "STAR");
    return guide;
}

}  // namespace

void BuildLetterMatchingScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_2";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::MOVE_THE_LETTER);
    Letter_1_Guide* guide = nullptr;
    def.guideDemo = [&engine, &guide](SceneObject& handGroup) {
        guide = &BuildGuidePicture(engine, handGroup);
    };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    guide->_subText = furniture.guideText;
    guide->_levelGuide = furniture.guide;
    guide->_subText->fontSize = 46;  // the longest line, the numbers', on one line

    // Piece and outline start before the manager (creation order): they find their renderer and
    // animator then, and the manager's start may already lay out a stored item on them.
    SceneObject& outline = BuildOutline(engine, *furniture.playField);
    SceneObject& piece = BuildPiece(engine, *furniture.playField);

    SceneObject& owner = engine.CreateObject("Letter Manager");
    owner.AddComponent<AudioSource>().clip = Narration(engine, "narration_letters");
    auto& manager = owner.AddComponent<Letter_1_UIManager>();
    Ref<Letter_1_UIManager> replay(&manager);
    WireController(furniture, manager, [replay] {
        if (replay) replay->ReloadFromLevelComplete();
    });
    outline.GetComponent<LetterSlot>()->_levelManagerObj = &owner;
    manager._letter = &piece;
    manager._letterSlot = &outline;
    manager._numberBgSprite = Art(engine, "Sprites/backgrounds", "scene_2_numbers");
    manager._shapeBgSprite = Art(engine, "Sprites/backgrounds", "scene_2_shapes");
    manager._gameBgImage = engine.Find("Background")->GetComponent<SpriteRenderer>();
    manager.numberSounds = Narration(engine, "narration_numbers");
    manager.shapeSounds = Narration(engine, "narration_shapes");
    manager._shapeTxt = &UiText(*furniture.hud, "Shape Caption",
                                RectDef::At(anchor::kTop, {0, -172}, {1000, 110}), "", 88, kInk);
    manager._shapeTxt->Object().SetActive(false);
}

}  // namespace content

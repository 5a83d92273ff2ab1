// Scene 12, word spelling: the picture up in the middle, its word below in a row of letter slots, and
// the missing letters scattered left and right. A missing letter's slot shows its outline; the pieces are
// the matching game's letters. The guide carries the A into C_T.
#include <array>
#include <cstddef>
#include <string>

#include "Util/Draggable.h"
#include "Util/DropTarget.h"
#include "Words/LetterObj.h"
#include "Words/Words_UIManager.h"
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

namespace content {

using namespace platform;

namespace {

using Letters = std::array<const Sprite*, 26>;

constexpr float kFrameScale = 1.25f;      // the slot picture, 1.8 × 2.1 units
constexpr float kLetterScale = 0.8f;      // the letter piece, about 1.6 × 1.7 units
// The letter's scale of 0.8 shrinks this to about 1.68 × 1.76 units in the slot's space.
constexpr Vec2 kLetterPress{2.1f, 2.2f};  // in the letter's own units: a little more than the piece
constexpr Color kOutlineTint{1, 1, 1, 0.75f};
constexpr float kGuideTextSize = 46;  // the guide's line on one row
constexpr Vec3 kPictureAt{0, 1.1f, 0};
constexpr float kPictureScale = 1.45f;

// Index 0 holds A and index 25 holds Z, so a capital letter's index is its distance from 'A'.
// `kind` names the folder the pictures come from.
Letters LetterSet(Engine& engine, const char* kind) {
    Letters set{};
    for (std::size_t i = 0; i < set.size(); ++i) {
        set[i] =
            Art(engine, std::string("Sprites/letters/") + kind, std::string(1, static_cast<char>('A' + i)));
    }
    return set;
}

// Pictures and sound are looked up once, and the builder keeps its own copies of the arrays and
// pointers for each slot it makes. The engine is captured by reference, so it must outlive the
// template.
Template SlotTemplate(Engine& engine) {
    const Letters solids = LetterSet(engine, "solid");
    const Letters outlines = LetterSet(engine, "outline");
    const Sprite* frame = Art(engine, "Sprites/words", "slot");
    auto snap = Sound(engine, "snap");
    return Template("Slot", [=, &engine](SceneObject& slot) {
        auto& target = slot.AddComponent<DropTarget>();
        // The drop spot is the slot's own origin, and the distance is judged per axis in the
        // slot's own space, so it moves along with the slot.
        target.distance = LetterObj::MATCH_DISTANCE;
        target.measure = DropTarget::Measure::PerAxis;
        target.space = DropTarget::Space::Own;
        target.spot = Vec2{0, 0};
        SceneObject& picture = engine.CreateObject("Frame", &slot);
        picture.SetLocalScale({kFrameScale, kFrameScale, 1});
        picture.AddComponent<SpriteRenderer>(frame).sortingOrder = 1;
        SceneObject& ghost = engine.CreateObject("Outline", &slot);
        ghost.SetLocalScale({kLetterScale, kLetterScale, 1});
        // Starts without a picture; the LetterObj below receives this renderer together with both
        // picture sets.
        auto& outline = ghost.AddComponent<SpriteRenderer>(nullptr, kOutlineTint);
        outline.sortingOrder = 2;

        // The piece is a child of the slot, as the frame and outline are, so placing the slot
        // places all three. Its sound, stars and animations hang on the piece itself and travel
        // with it while it is dragged.
        SceneObject& letter = engine.CreateObject("Letter", &slot);
        letter.SetLocalScale({kLetterScale, kLetterScale, 1});
        auto& piece = letter.AddComponent<SpriteRenderer>();
        letter.AddComponent<PressArea>(AreaShape::Box(kLetterPress));
        letter.AddComponent<Draggable>();
        auto& animator = letter.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;
        animator.AddClip("enter", clips::PopIn(0.4f));
        animator.AddClip("matched", clips::Pulse(0.18f, 0.4f));
        letter.AddComponent<AudioSource>().clip = snap;
        AddStarBurst(engine.CreateObject("Stars", &letter),
                     {.count = 20, .emitRadius = 0.4f, .fadeTo = Color::FromBytes(120, 200, 255, 0)});
        // Wired last, because it points at renderers on two different objects that must exist by
        // now.
        auto& component = letter.AddComponent<LetterObj>();
        component.letterSprites = solids;
        component.outlineSprites = outlines;
        component.picture = &piece;
        component.outline = &outline;
    });
}

// ---- the guide: C, a gap and T, and the hand bringing the A

AnimationClip CarryIntoGap() {
    // Offsets are from the group's rest position, so 0, 0 is the gap. The group fades in 260 left
    // and 90 up, waits until 0.4 s, then moves: at 0.95 s it is halfway, at -130, and at the top
    // of its arc, 110. It lands at 1.5 s and stays until it fades from 2.2 to 2.5 s. Length 2.6 s
    // leaves a moment at alpha 0, which hides the jump back to the start.
    return {.name = "carry",
            .duration = 2.6f,
            .tracks = {OffsetXTrack{{0, -260}, {0.4f, -260}, {1.5f, 0, Ease::InOut}},
                       OffsetYTrack{{0, 90}, {0.4f, 90}, {0.95f, 110, Ease::Out}, {1.5f, 0, Ease::In}},
                       AlphaTrack{{0, 0}, {0.25f, 1}, {2.2f, 1}, {2.5f, 0}}},
            .loop = true};
}

// The hand group must come with a parent and a ClipAnimation, since both are used without a check.
void BuildGuidePicture(Engine& engine, SceneObject& handGroup) {
    constexpr Vec2 kSlot{117, 135};
    constexpr Vec2 kLetter{91, 98};
    SceneObject& panel = *handGroup.Parent();
    SceneObject& picture =
        UiElement(panel, "Guide Picture", RectDef::At(anchor::kCenter, {0, 10}, {700, 260}));
    const Sprite* frame = Art(engine, "Sprites/words", "slot");
    const char* word = "CAT";
    for (int i = 0; i < 3; ++i) {
        // Centres fall at -140, 0 and 140; slots 117 wide leave gaps of 23.
        const Vec2 at{static_cast<float>(i - 1) * 140, -30};
        UiImage(picture, "Slot " + std::to_string(i + 1), RectDef::At(anchor::kCenter, at, kSlot), frame);
        const std::string letter(1, word[i]);
        // Only the middle letter, the A, is drawn as a faint outline; C and T are solid.
        UiImage(picture, "Letter " + letter, RectDef::At(anchor::kCenter, at, kLetter),
                Art(engine, i == 1 ? "Sprites/letters/outline" : "Sprites/letters/solid", letter))
            .color = i == 1 ? kOutlineTint : kWhite;
    }
    // From here on the group shares the picture's coordinates, which the carried letter's position
    // relies on.
    handGroup.SetParent(&picture, false);
    handGroup.GetComponent<ClipAnimation>()->clip = CarryIntoGap();
    // Same -30 as the slots, so at zero offset the A covers its outline exactly when the group
    // rests at the picture's centre.
    UiImage(handGroup, "Carried", RectDef::At(anchor::kCenter, {0, -30}, kLetter),
            Art(engine, "Sprites/letters/solid", "A"));
    // The fingertip rests on the carried letter, 12 units right of and 12 below its centre.
    UiGuideHand(engine, handGroup, {12, -42});
}

}  // namespace

// Creates the shared furniture first, since the picture, the row of slots and the manager all
// become children of its play field. The manager is then given the slot template and pointers to
// the other two.
void BuildWordSpellingScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_12";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::DRAG_THE_LETTERS);
    def.guideDemo = [&engine](SceneObject& handGroup) { BuildGuidePicture(engine, handGroup); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    SceneObject& picture = engine.CreateObject("Word Picture", furniture.playField);
    picture.SetLocalPosition(kPictureAt);
    picture.SetLocalScale({kPictureScale, kPictureScale, 1});
    picture.AddComponent<SpriteRenderer>().sortingOrder = 1;
    auto& animator = picture.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;
    // Both clips animate scale and alpha together, so the picture shrinks as it fades out and
    // grows as it fades in.
    animator.AddClip("end", clips::Together("end", {clips::PopOut(0.4f), clips::FadeOut(0.4f)}));
    animator.AddClip("start", clips::Together("start", {clips::PopIn(0.45f), clips::FadeIn(0.3f)}));
    // Inactive from the start, with no sprite set yet; the manager gets the object through
    // wordImgObj.
    picture.SetActive(false);
    SceneObject& slots = engine.CreateObject("Word", furniture.playField);

    SceneObject& owner = engine.CreateObject("Words Manager", furniture.playField);
    owner.AddComponent<AudioSource>().clip = Narration(engine, "narration_words");
    auto& manager = owner.AddComponent<Words_UIManager>();
    WireController(furniture, manager);
    manager.letterPrefab = SlotTemplate(engine);
    manager.wordImgObj = &picture;
    manager.slotsParent = &slots;
}

}  // namespace content

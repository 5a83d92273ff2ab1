// Scene 10, the jigsaw: the board in the middle of a cream room, loose pieces around it, the solved
// animal's name fading in under the board, and a guide that carries a piece onto the first board.
#include <string>

#include "Puzzle_1/PuzzleInfos.h"
#include "Puzzle_1/PuzzleObject.h"
#include "Puzzle_1/PuzzlePiece.h"
#include "Puzzle_1/Puzzle_1_UIManager.h"
#include "UI/FadeInOut.h"
#include "Util/Draggable.h"
#include "Util/DropTarget.h"
#include "Util/Utils.h"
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
#include "vocabulary/puzzles.h"

namespace content {

using namespace platform;

namespace {

// The board's units are the puzzle table's; a wide screen shows them larger. On the tablet's narrower
// screen the loose pieces at the table's outer places must stay whole.
constexpr float kWideBoardScale = 1.2f;
constexpr float kTabletBoardScale = 0.95f;

constexpr float kGuideTextSize = 46;  // the guide's line on one row
constexpr Color kTitleColor = Color::FromBytes(240, 110, 40);

Template PieceTemplate(Engine& engine) {
    auto entry = Sound(engine, "entry");
    auto snap = Sound(engine, "snap");
    return Template("Piece", [&engine, entry, snap](SceneObject& piece) {
        piece.AddComponent<SpriteRenderer>();
        piece.AddComponent<PressArea>(AreaShape::Box({1, 1}));
        piece.AddComponent<Draggable>();
        piece.AddComponent<DropTarget>();
        auto& animator = piece.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;
        animator.AddClip("enter", clips::PopIn(0.35f));
        animator.AddClip("matched", clips::Pulse(0.1f, 0.35f));
        piece.AddComponent<AudioSource>();
        AddStarBurst(engine.CreateObject("Sparkles", &piece), {.emitRadius = 0.6f});
        auto& component = piece.AddComponent<PuzzlePiece>();
        component.entryAudio = entry;
        component.matchedAudio = snap;
    });
}

Template BoardTemplate(Engine& engine, float scale, WorldRect looseArea) {
    Template piece = PieceTemplate(engine);
    return Template("Board", [piece, scale, looseArea](SceneObject& board) {
        board.SetLocalScale({scale, scale, 1});
        board.AddComponent<SpriteRenderer>().sortingOrder = 1;
        auto& animator = board.AddComponent<Animator>();
        animator.updateMode = UpdateMode::GameTime;
        animator.AddClip("finished",
                         clips::Together("finished", {clips::Pulse(0.08f, 0.6f), clips::Wobble(4, 0.8f)}));
        animator.AddClip("reset", clips::Together("reset", {clips::PopOut(0.45f), clips::FadeOut(0.45f)}));
        auto& puzzle = board.AddComponent<PuzzleObject>();
        puzzle.puzzlePiecePrefab = piece;
        puzzle.looseArea = looseArea;
    });
}

// ---- the guide: the hand carries one piece onto the first puzzle's board

AnimationClip CarryOntoBoard(float from) {
    return {.name = "carry",
            .duration = 2.6f,
            .tracks = {OffsetXTrack{{0, from}, {0.4f, from}, {1.5f, 0, Ease::InOut}},
                       OffsetYTrack{{0, 0}, {0.4f, 0}, {0.95f, 20, Ease::Out}, {1.5f, 0, Ease::In}},
                       AlphaTrack{{0, 0}, {0.25f, 1}, {2.2f, 1}, {2.5f, 0}}},
            .loop = true};
}

void BuildGuidePicture(Engine& engine, SceneObject& handGroup) {
    const vocabulary::Puzzle& first = vocabulary::kPuzzles.front();
    const std::string sheet = std::string(vocabulary::kPuzzlesPath) + std::string(first.spritePath);
    constexpr float kBoardSide = 250;  // canvas units of the board picture
    constexpr int kShownPiece = 1;     // the piece the hand carries
    SceneObject& panel = *handGroup.Parent();
    SceneObject& picture =
        UiElement(panel, "Guide Picture", RectDef::At(anchor::kCenter, {60, 10}, {700, 260}));
    const Sprite* base = Art(engine, sheet, "base");
    UiImage(picture, "Board", RectDef::At(anchor::kCenter, {0, 0}, {kBoardSide, kBoardSide}), base);
    // Canvas units per board unit: the base is the picture and its frame, drawn kBoardSide across.
    const float perUnit = base ? kBoardSide / base->SizeInUnits().x : 50;
    handGroup.SetParent(&picture, false);
    handGroup.GetComponent<ClipAnimation>()->clip = CarryOntoBoard(-300);
    const Sprite* piece = Art(engine, sheet, std::to_string(kShownPiece + 1));
    const auto spot = first.finalPos[kShownPiece];
    const Vec2 at{static_cast<float>(spot.x) * perUnit, static_cast<float>(spot.y) * perUnit};
    UiImage(handGroup, "Piece",
            RectDef::At(anchor::kCenter, at, piece ? piece->SizeInUnits() * perUnit : Vec2{80, 80},
                        piece ? piece->pivot : Vec2{0.5f, 0.5f}),
            piece);
    UiGuideHand(engine, handGroup, at + Vec2{10, -10});
}

}  // namespace

void BuildJigsawScene(Engine& engine) {
    FurnitureDef def;
    def.background = "scene_10";
    def.guideLine = vocabulary::GuideLine(vocabulary::GuidePhrase::DRAG_THE_PIECES);
    def.guideDemo = [&engine](SceneObject& handGroup) { BuildGuidePicture(engine, handGroup); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);
    furniture.guideText->fontSize = kGuideTextSize;

    Text& title = UiText(*furniture.hud, "Puzzle Title", RectDef::At(anchor::kBottom, {0, 95}, {900, 130}),
                         "", 96, kTitleColor.Faded(0));
    title.Object().AddComponent<FadeInOut>();

    SceneObject& owner = engine.CreateObject("Puzzle Manager", furniture.playField);
    owner.AddComponent<AudioSource>().clip = Narration(engine, "narration_puzzles");
    auto& manager = owner.AddComponent<Puzzle_1_UIManager>();
    WireController(furniture, manager);
    const bool tablet = Utils::IsIPad(engine.GetDevice());
    manager.puzzlePrefab =
        BoardTemplate(engine, tablet ? kTabletBoardScale : kWideBoardScale, furniture.pieceArea);
    manager.titleTxt = &title;
}

}  // namespace content

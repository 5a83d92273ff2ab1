// The jigsaw on the real scene 10: the fixed pieces per puzzle and the arrival of the loose ones, the snap
// during the drag (strict, in board units, also against the play bounds), pausing, the timeline after the
// last piece, the stored progress with resuming, reloading and a damaged store, and a board that takes
// itself away.
#include <cmath>
#include <string>
#include <vector>

#include "Puzzle_1/PuzzleInfos.h"
#include "UI/ConfirmDialog.h"
#include "Util/DropTarget.h"
#include "jigsaw_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/press_area.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace {

using jigsaw::Jigsaw;
using D = platform::ScriptedDraw;
using platform::Vec2;

// Gives the resource path and sprite name joined by a slash, or an empty string when no sprite is
// set. The object must carry a SpriteRenderer, which is used without a check.
std::string SpriteName(const platform::SceneObject& object) {
    const auto* sprite = object.GetComponent<platform::SpriteRenderer>()->sprite;
    return sprite ? sprite->resourcePath + "/" + sprite->name : "";
}

// ---- laying out a puzzle

TEST_F(Jigsaw, EachPuzzleStartsWithItsFixedPiecesInPlace) {
    const int fixed[] = {3, 3, 2, 2, 1, 1, 1, 1, 1, 1};
    for (int puzzle = 0; puzzle < 10; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle));
        OpenJigsaw(puzzle);
        // Just past the first delay: the fixed pieces are out, while the first loose one is still
        // an interval away. That is why the number of clones equals the number of fixed pieces
        // here.
        StepSeconds(PuzzleObject::kFirstPieceDelay + 0.05);
        EXPECT_EQ(board().fixedCount, fixed[puzzle]);
        EXPECT_EQ(board().matchedPices, fixed[puzzle]);
        EXPECT_EQ(ClonedPieces(), fixed[puzzle]);
        EXPECT_EQ(
            SpriteName(board().Object()),
            "Sprites/puzzles/" + PuzzleInfos::puzzles[static_cast<std::size_t>(puzzle)].spritePath + "/base");
        for (int i = 0; i < 5; ++i) {
            // Loose pieces have no clone yet and read as null. The clone count above keeps this
            // skip from hiding a missing fixed piece.
            if (!Piece(i)) continue;
            EXPECT_TRUE(Piece(i)->matched);
            const platform::Vec3 at = Piece(i)->Object().LocalPosition();
            // Compared in local coordinates, because destinationPint is given in the board's
            // units, not the world's.
            EXPECT_FLOAT_EQ(at.x, Piece(i)->destinationPint[0]);
            EXPECT_FLOAT_EQ(at.y, Piece(i)->destinationPint[1]);
        }
    }
}

TEST_F(Jigsaw, LoosePiecesArriveInIndexOrderHalfASecondApartAfterTheFixedOnes) {
    // Fixed: 2, then 2 again (drawn anew), 4 and 0; loose: 1 and 3.
    engine().Rand().Script({D::Int(2, 0, 5), D::Int(2, 0, 5), D::Int(4, 0, 5), D::Int(0, 0, 5)});
    OpenJigsaw(0);
    // The steps bracket each arrival. With the first delay at 0.25 s the checks fall at 0.20,
    // 0.30, 0.72, 0.78 and 1.28 s, around arrivals at 0.25, 0.75 and 1.25 s.
    StepSeconds(PuzzleObject::kFirstPieceDelay - 0.05);
    EXPECT_EQ(ClonedPieces(), 0);
    StepSeconds(0.1);
    // All four draws are used up for three fixed pieces, which shows that the repeated 2 was drawn
    // again and not counted twice.
    EXPECT_TRUE(engine().Rand().ScriptFinished());
    for (int i : {0, 2, 4}) {
        ASSERT_NE(Piece(i), nullptr) << i;
        // A single trigger in the log means a fixed piece went straight to "dead" without an
        // "enter" before it.
        EXPECT_EQ(Piece(i)->animator->TriggerLog().size(), 1u);
        EXPECT_EQ(Piece(i)->animator->TriggerLog().back(), "dead");
        EXPECT_TRUE(Piece(i)->audioSource->PlayLog().empty()) << "a fixed piece arrives silently";
    }
    EXPECT_EQ(Piece(1), nullptr);
    StepSeconds(0.42);  // 0.72 s after the board
    EXPECT_EQ(Piece(1), nullptr);
    StepSeconds(0.06);
    ASSERT_NE(Piece(1), nullptr);
    EXPECT_EQ(Piece(3), nullptr);
    EXPECT_FALSE(Piece(1)->matched);
    EXPECT_EQ(Piece(1)->animator->TriggerLog().back(), "enter");
    ASSERT_EQ(Piece(1)->audioSource->PlayLog().size(), 1u);
    EXPECT_EQ(Piece(1)->audioSource->PlayLog().back().clip, "entry");
    StepSeconds(0.5);
    ASSERT_NE(Piece(3), nullptr);
    EXPECT_EQ(SpriteName(Piece(3)->Object()), "Sprites/puzzles/Puzzle2_3_SpriteSheet/4");
    // Once popped in, the picture's middle lies at the table's place (this one fits there whole;
    // LoosePiecesTest covers the others).
    StepSeconds(0.4);
    const auto& initial = PuzzleInfos::puzzles[0].initialPos[3];
    // Measured at the middle of the drawn picture rather than at the object's origin, since the
    // two need not coincide.
    const Vec2 middle = Piece(3)->Object().GetComponent<platform::SpriteRenderer>()->WorldBounds().Center();
    // The table's places are in board units, so they go through the board's transform before they
    // are compared with world bounds.
    const Vec2 place = board().Object().TransformPoint({initial[0], initial[1], 0}).XY();
    EXPECT_NEAR(middle.x, place.x, 1e-4);
    EXPECT_NEAR(middle.y, place.y, 1e-4);
}

// ---- the snap

// Puts a loose piece at `at` over every other, so a press there takes it.
void PutOnTop(PuzzlePiece& piece, platform::Vec3 at) {
    // Takes a world position; callers with a place in board units must transform it first.
    piece.Object().SetPosition(at);
    piece.Object().GetComponent<platform::SpriteRenderer>()->sortingOrder = PuzzlePiece::kHeldOrder;
}

TEST_F(Jigsaw, APieceSnapsDuringTheDragStrictlyWithinFourTenthsOnBothAxesInBoardUnits) {
    struct Case {
        Vec2 gap;  // from the spot, board units
        bool snaps;
    };
    // The cases sit 0.01 to either side of the limit. {0.39, 0.39} is about 0.55 from the spot in
    // a straight line, so it snaps only if each axis is tested by itself; {0.39, -0.41} shows that
    // one axis inside is not enough.
    const Case cases[] = {{{0.39f, 0.39f}, true}, {{-0.39f, 0.2f}, true},   {{0.41f, 0}, false},
                          {{0, -0.41f}, false},   {{0.39f, -0.41f}, false}, {{0.5f, 0.5f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap.x << ", " << c.gap.y);
        // The scene is opened anew for each case, so a piece matched in one case cannot raise
        // matchedPices in the next.
        OpenJigsaw(4);  // one fixed piece, four loose
        AwaitPieces();
        // Puzzle 4 has a single fixed piece, so the search ends at 0, or at 1 when piece 0 is the
        // fixed one.
        int loose = 0;
        while (Piece(loose)->matched) ++loose;
        PuzzlePiece& piece = *Piece(loose);
        const Vec2 spot{piece.destinationPint[0], piece.destinationPint[1]};
        // From board units to the world, with the piece's own local depth, so that the point lies
        // in the plane the piece is in.
        const auto onField = [&](Vec2 local) {
            return board().Object().TransformPoint({local.x, local.y, piece.Object().LocalPosition().z}).XY();
        };
        // From farther out along the same line, so the drag never passes nearer than where it ends.
        const Vec2 start = onField(spot + c.gap * (1.5f / c.gap.Length()));
        PutOnTop(piece, {start.x, start.y, piece.Object().Position().z});
        // Held, so a snap can only come from the drag and not from the release. For {0.39, 0.39}
        // the last step but one is still about 0.42 off on each axis, so the snap falls in the
        // final frame.
        Carry(loose, onField(spot + c.gap), 20, /*hold=*/true);
        EXPECT_EQ(piece.matched, c.snaps) << "during the drag, before the release";
        if (c.snaps) {
            // The piece must sit exactly on its spot, not remain at the gap where the pointer
            // stopped.
            EXPECT_FLOAT_EQ(piece.Object().LocalPosition().x, spot.x);
            EXPECT_FLOAT_EQ(piece.Object().LocalPosition().y, spot.y);
            EXPECT_EQ(piece.Object().LocalPosition().z, 0);
            EXPECT_EQ(piece.animator->TriggerLog().back(), "matched");
            EXPECT_EQ(piece.audioSource->PlayLog().back().clip, "snap");
            // The one fixed piece and this one.
            EXPECT_EQ(board().matchedPices, 2);
            // With its press area off, a matched piece cannot be picked up again.
            EXPECT_FALSE(piece.Object().GetComponent<platform::PressArea>()->Enabled());
        }
        // Ends the drag that Carry left held, before the next case opens the scene again.
        Send(platform::InputEvent::Kind::PointerUp, onField(spot + c.gap));
        // The test itself: strictly below the distance on both axes, in the board's units.
        const auto& target = *piece.Object().GetComponent<DropTarget>();
        EXPECT_EQ(target.distance, 0.4f);
        EXPECT_EQ(target.measure, DropTarget::Measure::PerAxis);
        EXPECT_EQ(target.space, DropTarget::Space::Parent);
    }
}

TEST_F(Jigsaw, APieceHeldAtThePlayBoundsStillSnapsWhenItsSpotIsNear) {
    const platform::Vec3 above{0, -2.5f, -1};
    // A spot just past the bottom of the play box, as if the board reached down there.
    OpenJigsaw(4);
    AwaitPieces();
    int loose = 0;
    while (Piece(loose)->matched) ++loose;
    PuzzlePiece& piece = *Piece(loose);
    // A world point 0.1 below the bound, turned into board units because the spot is stored in
    // those.
    const platform::Vec3 local =
        board().Object().InverseTransformPoint({0, PuzzlePiece::kBoundBottom - 0.1f, 0});
    // The spot is held in two places, the piece and its DropTarget. Both are moved together, or
    // the place the piece rests at and the place it is measured against would differ.
    piece.destinationPint = {local.x, local.y};
    piece.Object().GetComponent<DropTarget>()->spot = Vec2{local.x, local.y};
    PutOnTop(piece, above);
    // The pointer goes on past the bound while the piece stops just inside it, so the snap has to
    // be judged from the piece's position near the bound.
    Carry(loose, {0, -4.6f}, 40, /*hold=*/true);
    EXPECT_TRUE(piece.matched);
    Send(platform::InputEvent::Kind::PointerUp, {0, -4.6f});

    // Against the bound with its spot far: it holds the last position inside.
    OpenJigsaw(4);
    AwaitPieces();
    loose = 0;
    while (Piece(loose)->matched) ++loose;
    PutOnTop(*Piece(loose), above);
    Carry(loose, {0, -4.6f}, 40, /*hold=*/true);
    EXPECT_FALSE(Piece(loose)->matched);
    EXPECT_GT(PositionOf(loose).y, PuzzlePiece::kBoundBottom);
    // The drag covers 2.1 units in 40 frames, about 0.05 a frame, so the last position inside lies
    // less than 0.1 above the bound.
    EXPECT_LT(PositionOf(loose).y, PuzzlePiece::kBoundBottom + 0.1f);
    EXPECT_FLOAT_EQ(PositionOf(loose).x, 0);
}

TEST_F(Jigsaw, PausedPiecesDoNotMoveAndResumeFreesThem) {
    OpenJigsaw(4);
    AwaitPieces();
    int loose = 0;
    while (Piece(loose)->matched) ++loose;
    manager().Pause();
    // Safe to index all five only after AwaitPieces: a piece that has not arrived yet would be
    // null here.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Piece(i)->touchEnabled);
    manager().Resume();
    StepSeconds(1.1);  // the pause panel's dimming is gone
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Piece(i)->touchEnabled);
    manager().DisableAllItmes();  // as a pause does, without its panel over the pieces
    const Vec2 before = PositionOf(loose);
    Carry(loose, SpotOf(loose));
    // Exact equality on purpose: a disabled piece must not shift at all, not even by the first
    // step of the drag.
    EXPECT_EQ(PositionOf(loose), before);
    EXPECT_FALSE(Piece(loose)->matched);
    manager().EnableAllItems();
    // The same carry as before, now successful, so the earlier refusal came from the disabled
    // pieces and not from the path.
    Carry(loose, SpotOf(loose));
    EXPECT_TRUE(Piece(loose)->matched);
}

// ---- a solved puzzle

TEST_F(Jigsaw, TheTimelineAfterTheLastPieceShowsTheNameSpeaksItPraisesAndBringsTheNextPuzzle) {
    OpenJigsaw(2);  // the bee
    auto& narration = Get<platform::AudioSource>("Puzzle Manager");
    auto& title = Get<platform::Text>("Puzzle Title");
    // Returns about a frame after the last snap; the times noted below count from there. Most
    // steps come in pairs, one just before an event and one just after it.
    SolveBoard();
    platform::SceneObject* solved = &board().Object();
    // Refers into the board, so it may be read only while the board exists. Its last use is at
    // 3.55 s, and the board is gone by 4.55 s.
    const auto& boardAnimator = *solved->GetComponent<platform::Animator>();
    // The count doubles as the index of the next puzzle: solving index 2 gives 3 and a bar of
    // 3/10. It is stored right at the last snap, so leaving during the praise loses nothing.
    EXPECT_EQ(manager().count, 3);
    EXPECT_EQ(engine().Store().GetInt(kProgressKey), 3);
    EXPECT_FLOAT_EQ(manager()._progressValue, 0.3f);
    StepSeconds(0.45);
    EXPECT_EQ(title.text, "");
    EXPECT_TRUE(boardAnimator.TriggerLog().empty());
    StepSeconds(0.1);
    EXPECT_EQ(title.text, "Bee");
    EXPECT_EQ(boardAnimator.TriggerLog().back(), "finished");
    StepSeconds(0.4);  // 0.95 s
    EXPECT_TRUE(narration.PlayLog().empty());
    StepSeconds(0.1);
    ASSERT_EQ(narration.PlayLog().size(), 1u);
    EXPECT_EQ(narration.PlayLog().back().clip, "narration_puzzles");
    EXPECT_NEAR(narration.PlayLog().back().from, 2.23, 1e-4);
    ASSERT_TRUE(narration.PlayLog().back().scheduledEnd);
    // One clip holds the narration, and the name is a slice of it: from 2.23 to 2.81, so it must
    // be scheduled to stop 0.58 s after its start.
    EXPECT_NEAR(*narration.PlayLog().back().scheduledEnd - narration.PlayLog().back().start, 2.81 - 2.23,
                1e-4);
    StepSeconds(0.6);  // 1.6 s
    EXPECT_GT(title.color.a, 0.99f);
    StepSeconds(1.3);  // 2.95 s
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(At("Letter Complete").ActiveSelf());
    StepSeconds(0.5);  // 3.55 s
    EXPECT_EQ(boardAnimator.TriggerLog().back(), "reset");
    EXPECT_LT(title.color.a, 1.0f);
    StepSeconds(0.9);  // 4.45 s
    EXPECT_TRUE(manager().puzzleObj);
    StepSeconds(0.1);
    // The reference turns false once its object is destroyed, so this checks the board itself and
    // not just a cleared member.
    EXPECT_FALSE(manager().puzzleObj) << "the board took itself away";
    EXPECT_FALSE(manager().puzzle);
    StepSeconds(0.25);  // 4.8 s
    ASSERT_TRUE(manager().puzzle);
    EXPECT_EQ(board().puzzleInfo->title, "Monkey");
    EXPECT_EQ(board().fixedCount, 2);
}

TEST_F(Jigsaw, TheTenthPuzzleClearsTheStoreAndShowsTheLevelCompletePanelWithoutPraise) {
    OpenJigsaw(9);
    SolveBoard();
    EXPECT_EQ(manager().count, 10);
    // Back to 0 rather than 10, and the guide flag with it, so the next visit starts at the first
    // puzzle with the guide. The count in the running scene stays at 10.
    EXPECT_EQ(engine().Store().GetInt(kProgressKey), 0);
    EXPECT_EQ(engine().Store().GetInt(kGuideKey), 0);
    EXPECT_FLOAT_EQ(manager()._progressValue, 1);
    const auto& panel = Get<platform::Animator>("Level Complete Panel");
    StepSeconds(2.9);
    EXPECT_TRUE(panel.TriggerLog().empty());
    StepSeconds(0.15);
    ASSERT_FALSE(panel.TriggerLog().empty());
    EXPECT_EQ(panel.TriggerLog().back(), "show");
    // Reaches about 6 s after the last snap, past the moments at which the praise (3 s) and the
    // next board (4.8 s) come for the other puzzles.
    StepSeconds(3);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    EXPECT_FALSE(manager().puzzle) << "no next board after the last";
    // The board is gone: the panel's controls and a pause touch nothing of it.
    manager().Pause();
    manager().Resume();
    manager().DestroyAllItems();
    StepSeconds(1.1);  // the buttons come back a second after the resume
    Tap("Level Complete Panel/Next");
    StepSeconds(0.2);
    EXPECT_NE(engine().Scenes().ActiveIndex(), kScene);
}

// ---- the stored progress

TEST_F(Jigsaw, TheGuideIsShownOnceAndItsEndIsStored) {
    OpenJigsaw(0, /*guideSeen=*/false);
    // Without the guide flag no board may be made until Start is tapped, so board() would throw
    // here.
    EXPECT_FALSE(manager().puzzle);
    StepSeconds(0.3);
    Tap("Guide Panel/Start");
    EXPECT_EQ(engine().Store().GetInt(kGuideKey), 1);
    StepSeconds(0.1);
    ASSERT_TRUE(manager().puzzle);
    EXPECT_EQ(board().puzzleInfo->title, "Turtle");
}

TEST_F(Jigsaw, LeavingAfterThreePuzzlesAndComingBackStartsTheFourthWithoutTheGuide) {
    OpenJigsaw(0);
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        SolveBoard();
        // Long enough for the whole timeline after a solved puzzle; the next board is there by 4.8
        // s, and SolveBoard needs it.
        StepSeconds(5);
    }
    EXPECT_EQ(engine().Store().GetInt(kProgressKey), 3);
    manager().Menu();
    StepSeconds(0.2);
    ASSERT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
    // Opened directly, because OpenJigsaw would overwrite the stored progress that this test wants
    // to read back.
    Open(kScene);
    Step();
    EXPECT_EQ(manager().count, 3);
    EXPECT_FLOAT_EQ(manager()._progressValue, 0.3f);
    ASSERT_TRUE(manager().puzzle);
    EXPECT_EQ(board().puzzleInfo->title, "Monkey");
    StepSeconds(0.5);
    EXPECT_TRUE(Get<platform::Animator>("Guide Panel").TriggerLog().empty()) << "no guide";
}

TEST_F(Jigsaw, AConfirmedReloadStartsOverAtTheFirstPuzzleWithTheGuide) {
    OpenJigsaw(5);
    AwaitPieces();
    manager().Reload();
    Step();
    // Answers the dialog through its shared result, a step after the reload asked for it, instead
    // of tapping a button.
    ConfirmDialog::result = ConfirmDialog::YES;
    StepSeconds(0.2);
    EXPECT_EQ(engine().Store().GetInt(kProgressKey), 0);
    EXPECT_EQ(engine().Store().GetInt(kGuideKey), 0);
    ASSERT_EQ(engine().Scenes().ActiveIndex(), kScene);
    EXPECT_EQ(manager().count, 0);
    EXPECT_FALSE(manager().puzzle) << "the guide first";
    StepSeconds(0.3);
    EXPECT_EQ(Get<platform::Animator>("Guide Panel").TriggerLog().back(), "show");
}

TEST_F(Jigsaw, AStoredPuzzleOutsideTheTenStartsAtTheFirstWithALogLine) {
    // The first index past the end, one far beyond it and a negative one. OpenJigsaw marks the
    // guide as seen, so a board appears at once and its title can be checked.
    for (const int stored : {10, 42, -1}) {
        SCOPED_TRACE(stored);
        OpenJigsaw(stored);
        EXPECT_EQ(manager().count, 0);
        StepSeconds(0.1);
        ASSERT_TRUE(manager().puzzle);
        EXPECT_EQ(board().puzzleInfo->title, "Turtle");
        EXPECT_FLOAT_EQ(manager()._progressValue, 0);
        EXPECT_TRUE(engine().GetLog().Contains("stored puzzle " + std::to_string(stored) +
                                               " under puzzle.1.progress"));
    }
}

TEST(PuzzleInfos, TheTenPuzzlesInPlayOrder) {
    const char* titles[] = {"Turtle",   "Bird",  "Bee", "Monkey", "Giraffe",
                            "Kangaroo", "Camel", "Cat", "Goat",   "Cow"};
    ASSERT_EQ(PuzzleInfos::puzzles.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(PuzzleInfos::puzzles[i].title, titles[i]);
        EXPECT_EQ(PuzzleInfos::puzzles[i].piecesCount, 5);
    }
    EXPECT_EQ(PuzzleInfos::puzzles[0].spritePath, "Puzzle2_3_SpriteSheet");
    // Samples from the position tables, indexed by piece and then by axis: the x of the last
    // piece's spot in the tenth puzzle and, below, the y of the first piece's loose place in the
    // seventh.
    EXPECT_FLOAT_EQ(PuzzleInfos::puzzles[9].finalPos[4][0], 1.75f);
    EXPECT_FLOAT_EQ(PuzzleInfos::puzzles[6].initialPos[0][1], 2.33f);
}

}  // namespace

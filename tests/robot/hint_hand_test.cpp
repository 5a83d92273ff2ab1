// The hint hand: in every mini-game a hint shows after 8 s of idle play, points at the move the scene's
// solver names, and following it is right; and the rules on one game (Match Letter): no hint while the
// level is not in play, a touch ends it at once, it comes again after another 8 s, it changes nothing.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Letters_1/Letter.h"
#include "Letters_1/LetterSlot.h"
#include "UI/HintHand.h"
#include "built_games.h"
#include "hinted_game.h"
#include "platform/engine.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace {

using game_testing::BuiltMiniGames;
using game_testing::HintedGameTest;
using game_testing::MiniGame;

constexpr double kReadyTimeout = 20;  // real seconds for a level to offer its first move
constexpr double kHintTimeout = 30;   // real seconds for a hint once a move is offered
constexpr int kMovesPerRound = 40;    // right moves a round takes at most (a jigsaw's pieces)
// The idle clock asks the move source a few times a second, so a hint may come this much before 8 s
// after the test first saw a move.
constexpr double kLookSlack = 0.5;

double GameTime(platform::Engine& engine) {
    return engine.Time().Time();
}

class HintInEveryGame : public HintedGameTest, public ::testing::WithParamInterface<MiniGame> {};

TEST_P(HintInEveryGame, ShowsTheSolversMoveAfterEightIdleSecondsAndFollowingItIsRight) {
    const int scene = GetParam().scene;
    GetParam().Choose();
    Open(scene);
    const auto solver = robot::SolverFor(scene);
    ASSERT_NE(solver, nullptr);
    robot::Player player(engine(), 1, 0, [this] { Step(); });
    player.StartGuideIfShown();
    const auto offered = [&] { return solver->NextMove(engine()).has_value(); };
    ASSERT_TRUE(player.WaitUntil(offered, kReadyTimeout)) << "the solver never offers a move";

    // No touch from here on.
    const double offeredAt = GameTime(engine());
    ASSERT_TRUE(player.WaitUntil([&] { return hint().Showing(); }, kHintTimeout));
    EXPECT_GE(GameTime(engine()) - offeredAt, HintHand::kIdleSeconds - kLookSlack);
    const HintMove shown = *hint().Shown();
    const auto named = solver->NextMove(engine());
    ASSERT_TRUE(named);
    EXPECT_EQ(shown.target, named->target);
    EXPECT_EQ(shown.kind, named->kind);
    EXPECT_LT((shown.to - named->to).Length(), 0.3f) << "the hand ends where the solver's move ends";

    // Following the hint, then the solver's next moves, the round advances.
    const float progress = controller()._progressValue;
    const auto advanced = [&] { return controller()._progressValue > progress; };
    player.MakeLikeAChild(shown);
    EXPECT_FALSE(hint().Showing()) << "the touch ends the hint";
    for (int move = 1; move < kMovesPerRound && !advanced(); ++move) {
        std::optional<HintMove> next;
        player.WaitUntil(
            [&] {
                next = solver->NextMove(engine());
                return advanced() || next.has_value();
            },
            kReadyTimeout);
        if (advanced() || !next) break;
        player.MakeLikeAChild(*next);
    }
    EXPECT_TRUE(player.WaitUntil(advanced, 5)) << "following the hints never finished a round";
}

std::string Name(const ::testing::TestParamInfo<MiniGame>& info) {
    return game_testing::NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Registry, HintInEveryGame, ::testing::ValuesIn(BuiltMiniGames()), Name);

// ---- the rules, on Match Letter: one piece, one outline, still until dragged

class HintRules : public HintedGameTest {
protected:
    HintRules() {
        GameManager::_level = GameManager::Level::LETTERS;
        GameManager::_subLevel = 1;
    }

    // The level in play with its guide closed through its Start control, the piece laid out.
    void OpenInPlay() {
        Open(kScene);
        player_.StartGuideIfShown();
        ASSERT_TRUE(player_.WaitUntil([&] { return Piece().Object().ActiveInHierarchy(); }, kReadyTimeout));
    }
    Letter& Piece() { return Get<Letter>("Letter#0"); }

    // Steps until the hint shows; false after `seconds` of real time without one.
    bool IdleUntilHint(double seconds) {
        return player_.WaitUntil([&] { return hint().Showing(); }, seconds);
    }
    // Steps `seconds` of real time; false if a hint showed in any of those frames.
    bool NoHintFor(double seconds) {
        return !player_.WaitUntil([&] { return hint().Showing(); }, seconds);
    }

    static constexpr int kScene = static_cast<int>(GameManager::Scenes::LETTER_1);
    robot::Player player_{engine(), 1, 0, [this] { Step(); }};
};

TEST_F(HintRules, FirstComesEightSecondsAfterTheGuideClosesAsADragOfThePieceOntoItsOutline) {
    OpenInPlay();
    const double start = GameTime(engine());
    ASSERT_TRUE(IdleUntilHint(kHintTimeout));
    EXPECT_GE(GameTime(engine()) - start, HintHand::kIdleSeconds);
    const HintMove& shown = *hint().Shown();
    EXPECT_EQ(shown.kind, HintMove::Kind::Drag);
    EXPECT_EQ(shown.target, "Letter#0");
    EXPECT_LT((shown.from - Piece().Object().Position().XY()).Length(), 0.01f);
    EXPECT_LT((shown.to - Get<LetterSlot>("LetterSlot#0").Object().Position().XY()).Length(), 0.01f);
}

TEST_F(HintRules, NeverWhileTheGuideIsUp) {
    Open(kScene);
    ASSERT_TRUE(player_.WaitUntil([&] { return player_.PressableControl("Guide Panel/Start"); }, 5));
    EXPECT_TRUE(NoHintFor(3 * HintHand::kIdleSeconds));
}

// What happens, without a touch, just before the hint would come; after it none may show for a while.
struct Interruption {
    const char* name;
    std::function<void(Level_UI_Controller&)> happen;
    double quietFor;  // real seconds
};

void PrintTo(const Interruption& row, std::ostream* out) {
    *out << row.name;
}

class HintInterrupted : public HintRules, public ::testing::WithParamInterface<Interruption> {};

TEST_P(HintInterrupted, NoHintShowsOnThePanelOrOverlayThatComesUp) {
    OpenInPlay();
    player_.Finger().WaitSeconds(HintHand::kIdleSeconds - 0.5);
    ASSERT_FALSE(hint().Showing());
    GetParam().happen(controller());
    EXPECT_TRUE(NoHintFor(GetParam().quietFor));
}

const Interruption kInterruptions[] = {
    {"Paused", [](Level_UI_Controller& level) { level.Pause(); }, 20},
    {"RestartDialog", [](Level_UI_Controller& level) { level.Reload(); }, 20},
    {"Praise", [](Level_UI_Controller& level) { level.StartRoutine(level.StartLetterCompleteRoutine(0)); },
     Level_UI_Controller::kPraiseShown},
    {"LevelComplete",
     [](Level_UI_Controller& level) { level.StartRoutine(level.StartLevelCompleteRoutine(1)); }, 20},
};

std::string InterruptionName(const ::testing::TestParamInfo<Interruption>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, HintInterrupted, ::testing::ValuesIn(kInterruptions), InterruptionName);

TEST_F(HintRules, AnyTouchEndsItThatVeryFrame) {
    OpenInPlay();
    ASSERT_TRUE(IdleUntilHint(kHintTimeout));
    player_.Finger().Wait(30);  // well into the gesture
    ASSERT_TRUE(hint().Showing());
    player_.Finger().Press({0, -4.6f});  // the empty ground below the play box
    EXPECT_FALSE(hint().Showing());
    EXPECT_FALSE(hint()._hand->ActiveSelf());
    player_.Finger().Release({0, -4.6f});
    EXPECT_TRUE(NoHintFor(HintHand::kIdleSeconds - 0.5)) << "the touch started the idle clock again";
}

TEST_F(HintRules, ComesAgainEightSecondsAfterItEnded) {
    OpenInPlay();
    ASSERT_TRUE(IdleUntilHint(kHintTimeout));
    const HintMove first = *hint().Shown();
    ASSERT_TRUE(player_.WaitUntil([&] { return !hint().Showing(); }, 10)) << "a hint ends by itself";
    const double ended = GameTime(engine());
    ASSERT_TRUE(IdleUntilHint(kHintTimeout));
    EXPECT_NEAR(GameTime(engine()) - ended, HintHand::kIdleSeconds, 0.1);
    EXPECT_EQ(hint().Shown()->target, first.target);
}

TEST_F(HintRules, ChangesNothingWhileItShows) {
    OpenInPlay();
    ASSERT_TRUE(IdleUntilHint(kHintTimeout));
    const platform::Vec3 piece = Piece().Object().Position();
    const platform::Vec3 outline = Get<LetterSlot>("LetterSlot#0").Object().Position();
    const float progress = controller()._progressValue;
    int frames = 0;
    while (hint().Showing()) {
        Step();
        ++frames;
        ASSERT_EQ(Piece().Object().Position(), piece) << "frame " << frames;
        ASSERT_FALSE(Piece()._matched);
        ASSERT_FALSE(Get<LetterSlot>("LetterSlot#0")._matched);
        ASSERT_EQ(Get<LetterSlot>("LetterSlot#0").Object().Position(), outline);
        ASSERT_EQ(controller()._progressValue, progress);
    }
    EXPECT_GT(frames, 60) << "the hint played its gestures";
}

}  // namespace

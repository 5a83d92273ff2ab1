// The next right move of the tap, drag and pair games' solvers, as a hint shows it: none while the level
// takes no moves (guide, pause, praise, level complete), right when made like a child (one more piece is
// matched), and asking for it changes nothing in the game.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "Balloons/Balloon.h"
#include "Color_3/ColorObj.h"
#include "Find_Animals_1/AnimalObj.h"
#include "GameManager.h"
#include "Number_2/NumberPanel.h"
#include "Number_3/Basket.h"
#include "Shapes_3/MatchObject.h"
#include "SimillarObjects/SameObj.h"
#include "game_fixture.h"
#include "platform/random.h"
#include "platform/scene_dump.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace {

using game_testing::GameTest;
using Level = GameManager::Level;
using Scenes = GameManager::Scenes;

// The pieces of kind T that are matched now.
template <class T, bool T::*flag>
int Matched(platform::Engine& engine) {
    int matched = 0;
    for (const platform::SceneObject* object : engine.Objects()) {
        const auto* piece = object->GetComponent<T>();
        if (piece && piece->*flag) ++matched;
    }
    return matched;
}

struct Game {
    const char* name;
    Level level;
    int subLevel;
    Scenes scene;
    int (*matched)(platform::Engine&);
    int movesPerMatch;       // a pair of cards takes two taps
    double firstMoveWithin;  // real seconds after the guide until a right move is ready
    bool praise;             // rounds end with the praise overlay
};

constexpr double kLevelWithin = 600;  // real seconds for the robot to finish any of these levels

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

constexpr Game kGames[] = {
    {"LetterBalloons", Level::LETTERS, 2, Scenes::LETTER_2, Matched<Balloon, &Balloon::matched>, 1, 20, true},
    {"FindShapes", Level::SHAPES, 2, Scenes::SHAPE_2, Matched<Balloon, &Balloon::matched>, 1, 20, true},
    {"BubblePop", Level::LETTERS, 3, Scenes::LETTER_3, Matched<Balloon, &Balloon::matched>, 1, 40, false},
    {"LearnCounting", Level::NUMBERS, 2, Scenes::NUMBER_2, Matched<NumberPanel, &NumberPanel::matched>, 1, 20,
     true},
    {"LearnColors", Level::COLORS, 1, Scenes::COLOR_1, Matched<NumberPanel, &NumberPanel::matched>, 1, 20,
     true},
    {"FruitBasket", Level::NUMBERS, 3, Scenes::NUMBER_3, Matched<Basket, &Basket::matched>, 1, 25, true},
    {"BalloonPop", Level::COLORS, 2, Scenes::COLOR_2, Matched<Balloon, &Balloon::matched>, 1, 20, true},
    {"ItemSorting", Level::COLORS, 3, Scenes::COLOR_3, Matched<ColorObj, &ColorObj::_matched>, 1, 20, false},
    {"ConnectingShapes", Level::SHAPES, 3, Scenes::SHAPE_3, Matched<MatchObject, &MatchObject::matched>, 1,
     20, true},
    {"FindAnimals", Level::ANIMALS, 0, Scenes::ANIMALS, Matched<AnimalObj, &AnimalObj::matched>, 1, 10,
     false},
    {"SimilarObjects", Level::SIMILLAR_OBJECTS, 0, Scenes::SAME_OBJECTS, Matched<SameObj, &SameObj::matched>,
     2, 20, true},
};

class NextMove : public GameTest, public ::testing::WithParamInterface<Game> {
protected:
    NextMove() {
        GameManager::_level = game().level;
        GameManager::_subLevel = game().subLevel;
        Balloon::disabled = false;
    }
    const Game& game() const { return GetParam(); }
    int scene() const { return static_cast<int>(game().scene); }

    // Waits for the solver to name a move; none if it names none in time.
    std::optional<HintMove> WaitForMove(robot::Player& player, robot::Solver& solver, double seconds) {
        std::optional<HintMove> move;
        player.WaitUntil(
            [&] {
                move = solver.NextMove(engine());
                return move.has_value();
            },
            seconds);
        return move;
    }

    // The praise overlay shows, the game is paused or the level-complete panel is up.
    bool OffPlay() {
        const auto shown = [&](const char* address) {
            const platform::SceneObject* object = platform::FindByAddress(engine(), address);
            return object && robot::IsShown(*object);
        };
        return shown("Letter Complete") || engine().Time().TimeScale() == 0 || shown("Level Complete Panel");
    }
};

TEST_P(NextMove, IsNoneOffPlayRightInPlayAndChangesNothing) {
    engine().Rand().Seed(5);
    Open(scene());
    const auto solver = robot::SolverFor(scene());
    ASSERT_TRUE(solver);
    robot::Player player(engine(), 5, /*wrongMoveChance=*/0, [this] { Step(); });

    ASSERT_TRUE(player.WaitUntil([&] { return player.PressableControl("Guide Panel/Start"); }, 3));
    EXPECT_FALSE(solver->NextMove(engine())) << "while the guide is up";
    player.StartGuideIfShown();

    std::optional<HintMove> move = WaitForMove(player, *solver, game().firstMoveWithin);
    ASSERT_TRUE(move) << "no move once the level is in play";
    {
        SCOPED_TRACE("asking changes nothing");
        const nlohmann::json before = platform::DumpEngine(engine());
        platform::Random dice = engine().Rand();
        const std::optional<HintMove> again = solver->NextMove(engine());
        EXPECT_EQ(platform::DumpEngine(engine()), before);
        platform::Random diceAfter = engine().Rand();
        EXPECT_EQ(diceAfter.Range(0, 1 << 30), dice.Range(0, 1 << 30)) << "no dice were cast";
        ASSERT_TRUE(again);
        EXPECT_EQ(again->target, move->target);
        EXPECT_EQ(again->kind, move->kind);
        EXPECT_TRUE(again->from == move->from && again->to == move->to);
        EXPECT_NE(player.Find(move->target), nullptr) << "the target " << move->target << " is an address";
    }

    ASSERT_TRUE(player.TapControlWhenReady("HUD/Pause"));
    player.Finger().Wait(10);
    EXPECT_FALSE(solver->NextMove(engine())) << "while paused";
    ASSERT_TRUE(player.TapControlWhenReady("Pause Panel/Resume"));

    const int matched = game().matched(engine());
    for (int i = 0; i < game().movesPerMatch; ++i) {
        move = WaitForMove(player, *solver, game().firstMoveWithin);
        ASSERT_TRUE(move) << "no move after the pause";
        player.MakeLikeAChild(*move);
    }
    EXPECT_TRUE(player.WaitUntil([&] { return game().matched(engine()) > matched; }, 3))
        << "the move on " << move->target << " matched nothing";

    // The rest of the level, looking at the move in every frame the level takes none.
    int offPlayFrames = 0, praiseFrames = 0, movesOffPlay = 0;
    const double giveUpAt = engine().Time().RealTime() + kLevelWithin;
    robot::Player finisher(engine(), 5, /*wrongMoveChance=*/0, [&] {
        Step();
        if (engine().Time().RealTime() > giveUpAt) engine().Quit();  // a solver stuck on a wrong move
        if (!OffPlay()) return;
        ++offPlayFrames;
        if (At("Letter Complete").ActiveInHierarchy()) ++praiseFrames;
        if (solver->NextMove(engine())) ++movesOffPlay;
    });
    solver->Play(finisher);
    ASSERT_TRUE(finisher.LevelCompleteShown());
    EXPECT_FALSE(solver->NextMove(engine())) << "after the level is complete";
    EXPECT_EQ(movesOffPlay, 0) << "of " << offPlayFrames << " frames with the praise or a panel up";
    if (game().praise) {
        EXPECT_GT(praiseFrames, 0) << "the level went by without praise";
    }
}

std::string GameName(const ::testing::TestParamInfo<Game>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(TapDragAndPairGames, NextMove, ::testing::ValuesIn(kGames), GameName);

}  // namespace

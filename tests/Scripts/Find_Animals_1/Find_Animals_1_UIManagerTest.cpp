// "Find the animals" on the real scene 11: the task drawn in its order, the guide and the card, right and
// wrong taps, the counter's singular, when cells take taps (also around a pause), the end of the level and
// the tablet layout.
#include <algorithm>
#include <string>
#include <vector>

#include "Find_Animals_1/AnimalInfos.h"
#include "Find_Animals_1/AnimalObj.h"
#include "Find_Animals_1/Find_Animals_1_UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace Find_Animals_1_UIManagerTest {

using game_testing::GameTest;
using D = platform::ScriptedDraw;
using Manager = Find_Animals_1_UIManager;

constexpr int kScene = static_cast<int>(GameManager::Scenes::ANIMALS);
// The upper bound of a kind draw, itself left out. The asked kind is drawn from 1, which skips
// FILLERS at 0, while the other cells draw from 0 and may show fillers.
constexpr int kKinds = 9;

// The draws of a whole task: the kind, N, the target cells as drawn (repeats included), then per cell in
// grid order the other kind's draws (repeats of the asked kind included) and the picture.
struct Task {
    // The script is derived from these fields, so a test states only what should be drawn. Both
    // otherDraws and each list in it must hold at least one number, since Draws takes a remainder
    // by the size of the first and reads the last entry of the second.
    AnimalType kind;
    std::vector<int> targetDraws;
    std::vector<std::vector<int>> otherDraws;  // per non-target cell, in grid order
    int picture = 0;                           // every cell's picture draw

    // Repeats are counted once, because a repeated cell is drawn again and adds no target: {4, 4,
    // 0, 9} gives 3.
    int N() const {
        std::vector<int> distinct;
        for (int t : targetDraws)
            if (std::ranges::find(distinct, t) == distinct.end()) distinct.push_back(t);
        return static_cast<int>(distinct.size());
    }
    // Builds the script in the order the scene draws. A change in that order, or in the range of
    // any draw, has to be made here as well.
    std::vector<D> Draws() const {
        std::vector<D> draws{D::Int(static_cast<int>(kind), 1, kKinds), D::Int(N(), 2, 8)};
        std::vector<int> targets;
        for (int t : targetDraws) {
            // A repeated cell still costs a draw, so it goes into the script, but it joins the
            // targets just once.
            draws.push_back(D::Int(t, 0, Manager::kCells));
            if (std::ranges::find(targets, t) == targets.end()) targets.push_back(t);
        }
        std::size_t other = 0;
        for (int cell = 0; cell < Manager::kCells; ++cell) {
            int count = AnimalInfos::GetAnimalInfo(kind)->piecesCount;
            if (std::ranges::find(targets, cell) == targets.end()) {
                // The lists are dealt out in turn to the cells that are not targets and start over
                // when they run out. With the lions, cells 1, 2 and 3 take the three lists, 4 is a
                // target, and 5 takes the first list again.
                const std::vector<int>& kinds = otherDraws[other++ % otherDraws.size()];
                for (int k : kinds) draws.push_back(D::Int(k, 0, kKinds));
                // The last number is the kind that was kept; those before it are repeats of the
                // asked kind. The kept kind decides how many pictures there are to draw from.
                count = AnimalInfos::infos[static_cast<std::size_t>(kinds.back())].piecesCount;
            }
            // Kinds can have different numbers of pictures, so the wanted one is held to the last
            // that exists: with 3 pictures a wanted 5 would become 2.
            draws.push_back(D::Int(std::min(picture, count - 1), 0, count));
        }
        return draws;
    }
};

// Fixture that opens the scene with a known task and reaches cells by their 0-based place in the
// grid. Since OpenTask checks that the script was used up exactly, a change in the draws shows
// there first.
class FindAnimals : public GameTest {
protected:
    // Scene 11 with the task's draws scripted.
    void OpenTask(const Task& task) {
        engine().Rand().Script(task.Draws());
        Open(kScene);
        EXPECT_TRUE(engine().Rand().ScriptFinished());
        for (const std::string& error : engine().Rand().ScriptErrors()) ADD_FAILURE() << error;
    }
    // The guide closed and the second after it gone: every cell takes taps.
    void StartPlaying() {
        // The extra 0.05 s carries the wait just past the moment when the cells begin to take
        // taps, so a test does not depend on the exact frame.
        StepSeconds(0.3);
        Tap("Guide Panel/Start");
        StepSeconds(Manager::kTapsAfterGuide + 0.05);
    }

    Manager& manager() { return Get<Manager>("Find Animals"); }
    // Scene objects are numbered from 1 and the tests count from 0, so cell 0 is "Animals/Animal
    // 1".
    static std::string CellAddress(int cell) { return "Animals/Animal " + std::to_string(cell + 1); }
    AnimalObj& Cell(int cell) { return Get<AnimalObj>(CellAddress(cell)); }
    void TapCell(int cell) { Tap(CellAddress(cell)); }
    // Joins path and name so that one comparison checks both. No sprite gives an empty string,
    // which fails against an expected picture without a null read.
    std::string Sprite(const platform::Sprite* sprite) {
        return sprite ? sprite->resourcePath + "/" + sprite->name : "";
    }
    std::string CellSprite(int cell) {
        return Sprite(Get<platform::SpriteRenderer>(CellAddress(cell)).sprite);
    }
    // Returns the cells in grid order, whatever order they were drawn in: the lions drawn at 4, 0,
    // 9 come back as 0, 4, 9.
    std::vector<int> CellsShowing(AnimalType kind) {
        std::vector<int> cells;
        for (int i = 0; i < Manager::kCells; ++i)
            if (Cell(i).selectedAnimal == kind) cells.push_back(i);
        return cells;
    }
    std::vector<int> Targets() { return CellsShowing(manager().selectedAnimal); }
    int FirstOther() {
        for (int i = 0; i < Manager::kCells; ++i)
            if (Cell(i).selectedAnimal != manager().selectedAnimal) return i;
        return -1;
    }
    std::string Counter() { return Get<platform::Text>("Find Card/Find Words/Count").text; }
    std::string Name() { return Get<platform::Text>("Find Card/Find Words/Name").text; }
};

// Lions, N = 3 at cells 4, 0 and 9 (4 drawn twice); the other cells draw a lion (redrawn), then fillers,
// giraffes, zebras in turn.
const Task kLions{AnimalType::LIONS, {4, 4, 0, 9}, {{5, 0}, {2}, {8}}, 1};

// The twelve cells that are not targets take fillers, giraffes and zebras in turn, four of each.
// Cells 1, 5, 8 and 12 first draw a lion, which is redrawn, so the number of lions stays at
// exactly three.
TEST_F(FindAnimals, DrawsTheTaskInItsOrderAndPlacesExactlyNOfTheKind) {
    OpenTask(kLions);
    EXPECT_EQ(manager().selectedAnimal, AnimalType::LIONS);
    EXPECT_EQ(manager().findCount, 3);
    // The number of levels equals the number to find, so each find moves the progress bar by one
    // N-th.
    EXPECT_EQ(manager().TOTAL_LEVELS, 3);
    EXPECT_EQ(Targets(), (std::vector<int>{0, 4, 9}));
    EXPECT_EQ(CellsShowing(AnimalType::FILLERS), (std::vector<int>{1, 5, 8, 12}));
    EXPECT_EQ(CellsShowing(AnimalType::GIRAFFES), (std::vector<int>{2, 6, 10, 13}));
    EXPECT_EQ(CellsShowing(AnimalType::ZEBRAS), (std::vector<int>{3, 7, 11, 14}));
    // Picture draw 1 is the sprite named "2", because the sprites are named from 1.
    EXPECT_EQ(CellSprite(0), "Sprites/animals/lions/2");
    EXPECT_EQ(CellSprite(1), "Sprites/animals/fillers/2");
    for (int i = 0; i < Manager::kCells; ++i) {
        // myAnimal is the asked kind and the same in all cells, while selectedAnimal is the kind
        // the cell shows.
        EXPECT_EQ(Cell(i).myAnimal, AnimalType::LIONS);
        EXPECT_FALSE(Cell(i).touchEnabled) << i;
    }
}

TEST_F(FindAnimals, TheGuideAsksForTheKindBetweenTheFirstTwoOtherKindsInGridOrder) {
    OpenTask(kLions);
    StepSeconds(0.3);
    EXPECT_EQ(Get<platform::Text>("Guide Panel/Guide Text").text, "Find 3 Lions");
    // The guide and the card use picture 1 of a kind even though the cells here drew picture 2.
    EXPECT_EQ(Sprite(manager().guideImg->sprite), "Sprites/animals/lions/1");
    // Cells 1 and 2 are the first that are not targets, and they show a filler and a giraffe.
    EXPECT_EQ(Sprite(manager().g1->sprite), "Sprites/animals/fillers/1");
    EXPECT_EQ(Sprite(manager().g2->sprite), "Sprites/animals/giraffes/1");
    EXPECT_EQ(Sprite(manager().selectedImg->sprite), "Sprites/animals/lions/1");
    EXPECT_EQ(Name(), "Lions");
    EXPECT_EQ(Counter(), "3");

    // Both first other cells of one kind: both guide pictures show it.
    MakeEngine({1920, 1080}, "");
    // The foxes are at 0 and 1, so cells 2 and 3 supply the guide's outer pictures. Both are
    // tigers, and no different kind is looked for.
    OpenTask({AnimalType::FOXES, {0, 1}, {{7}}});
    EXPECT_EQ(Sprite(manager().g1->sprite), "Sprites/animals/tigers/1");
    EXPECT_EQ(Sprite(manager().g2->sprite), "Sprites/animals/tigers/1");
}

// The name must agree with the number beside it: plural at 3 and 2, singular at 1, and both texts
// empty at the end instead of a zero.
TEST_F(FindAnimals, RightTapsCountDownWithTheSingularBeforeTheLastAndEndTheLevel) {
    struct Case {
        AnimalType kind;
        const char* plural;
        const char* singular;
    };
    const Case cases[] = {{AnimalType::FOXES, "Foxes", "Fox"},
                          {AnimalType::RACOONS, "Raccoons", "Raccoon"},
                          {AnimalType::GIRAFFES, "Giraffes", "Giraffe"},
                          {AnimalType::ZEBRAS, "Zebras", "Zebra"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plural);
        MakeEngine({1920, 1080}, "");
        OpenTask({c.kind, {3, 7, 11}, {{0}}});
        EXPECT_EQ(Name(), c.plural);
        StartPlaying();
        TapCell(3);
        EXPECT_EQ(Counter(), "2");
        EXPECT_EQ(Name(), c.plural);
        EXPECT_FLOAT_EQ(manager()._progressValue, 1.0f / 3);
        TapCell(7);
        EXPECT_EQ(Counter(), "1");
        EXPECT_EQ(Name(), c.singular);
        EXPECT_FLOAT_EQ(manager()._progressValue, 2.0f / 3);
        TapCell(11);
        EXPECT_EQ(Counter(), "");
        EXPECT_EQ(Name(), "");
        EXPECT_FLOAT_EQ(manager()._progressValue, 1);
        // Taps go off in the same moment as the last find, well before the panel appears.
        for (int i = 0; i < Manager::kCells; ++i) EXPECT_FALSE(Cell(i).touchEnabled) << i;
        // The checks at 0.9 s and about 1.1 s bracket the panel's arrival, so it can come neither
        // early nor much late. The log has to be shown non-empty before its last entry is read.
        StepSeconds(0.9);
        EXPECT_EQ(Get<platform::Animator>("Level Complete Panel").TriggerLog().size(), 0u);
        StepSeconds(0.2);
        ASSERT_FALSE(Get<platform::Animator>("Level Complete Panel").TriggerLog().empty());
        EXPECT_EQ(Get<platform::Animator>("Level Complete Panel").TriggerLog().back(), "show");
    }
}

TEST_F(FindAnimals, ARightTapMarksTheCellOnceAndAWrongOneOnlyShakesIt) {
    OpenTask(kLions);
    StartPlaying();
    auto& wrong = Get<platform::AudioSource>(CellAddress(1));
    // Two wrong taps in a row each play the sound, which shows that the cell stays tappable after
    // a miss.
    TapCell(1);
    TapCell(1);
    EXPECT_EQ(manager().count, 0);
    EXPECT_FALSE(Cell(1).matched);
    EXPECT_TRUE(Cell(1).touchEnabled);
    ASSERT_EQ(wrong.PlayLog().size(), 2u);
    EXPECT_EQ(wrong.PlayLog().back().clip, "wrong");
    EXPECT_EQ(Get<platform::Animator>(CellAddress(1)).TriggerLog().back(), "unmatched");

    auto& right = Get<platform::AudioSource>(CellAddress(4));
    // The second tap on a found cell must do nothing. If it counted, the level could be ended by
    // tapping one animal three times.
    TapCell(4);
    TapCell(4);
    EXPECT_EQ(manager().count, 1);
    EXPECT_TRUE(Cell(4).matched);
    ASSERT_EQ(right.PlayLog().size(), 1u);
    EXPECT_EQ(right.PlayLog().back().clip, "match");
    EXPECT_EQ(Get<platform::Animator>(CellAddress(4)).TriggerLog(), (std::vector<std::string>{"matched"}));
    EXPECT_TRUE(At(CellAddress(4) + "/Found").ActiveSelf());
    EXPECT_FALSE(At(CellAddress(0) + "/Found").ActiveSelf());
}

// Follows the tap switch through the whole level, with a pause in each phase: under the guide, in
// the second after it, in play and after the last find. Only in play may a resume turn the cells
// on.
TEST_F(FindAnimals, CellsTakeTapsOnlyFromOneSecondAfterTheGuideUntilTheLastFind) {
    OpenTask(kLions);
    const auto anyTappable = [this] {
        for (int i = 0; i < Manager::kCells; ++i)
            if (Cell(i).touchEnabled) return true;
        return false;
    };
    const auto allTappable = [this] {
        for (int i = 0; i < Manager::kCells; ++i)
            if (!Cell(i).touchEnabled) return false;
        return true;
    };
    StepSeconds(0.3);
    EXPECT_FALSE(anyTappable());
    // A pause and a resume while the guide is up, as the pause control does.
    manager().Pause();
    manager().Resume();
    // Resume must not open the cells while the guide still covers the task.
    EXPECT_FALSE(anyTappable());
    StepSeconds(1.1);  // the buttons come back a second after a resume
    EXPECT_FALSE(anyTappable());
    Tap("Guide Panel/Start");
    // Half of the waiting second has gone, so the tap on a real target is not counted.
    StepSeconds(0.5);
    TapCell(4);
    EXPECT_EQ(manager().count, 0);
    manager().Pause();
    StepSeconds(2);  // paused: the second of grace stands still
    manager().Resume();
    EXPECT_FALSE(anyTappable());
    // 0.5 s before the pause and 0.45 s after it make 0.95 s, still short of the second. The next
    // 0.1 s takes it to 1.05 s, and the cells open together.
    StepSeconds(0.45);
    EXPECT_FALSE(anyTappable());
    StepSeconds(0.1);
    EXPECT_TRUE(allTappable());

    manager().Pause();
    EXPECT_FALSE(anyTappable());
    manager().Resume();
    // Once the second has run out it is not started again, so a resume in play opens the cells at
    // once.
    EXPECT_TRUE(allTappable());
    for (int cell : {0, 4, 9}) TapCell(cell);
    EXPECT_FALSE(anyTappable());
    manager().Pause();
    manager().Resume();
    // With the last animal found, a resume must leave the cells off, or they could be tapped while
    // the level is ending.
    EXPECT_FALSE(anyTappable());
}

TEST_F(FindAnimals, ATabletMovesFourCellsAndKeepsTheOthersWhereTheSceneHasThem) {
    OpenTask(kLions);
    // Copied before MakeEngine puts a new engine in place of the one these positions come from.
    std::vector<platform::Vec3> desktop;
    for (int i = 0; i < Manager::kCells; ++i) desktop.push_back(At(CellAddress(i)).LocalPosition());
    MakeEngine({1440, 1080}, "iPad8,1");
    OpenTask(kLions);
    for (int i = 0; i < Manager::kCells; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const platform::Vec3 at = At(CellAddress(i)).LocalPosition();
        // Looks the cell up by its number in the table of moved cells. One that is not listed must
        // stand exactly where it does on the desktop.
        const auto moved = std::ranges::find(Manager::kTabletCells, i, &Manager::TabletCell::cell);
        if (moved == Manager::kTabletCells.end()) {
            EXPECT_EQ(at, desktop[static_cast<std::size_t>(i)]);
        } else {
            EXPECT_FLOAT_EQ(at.x, moved->at.x);
            EXPECT_FLOAT_EQ(at.y, moved->at.y);
        }
        // Every cell whole on the 4:3 screen.
        const platform::WorldRect box = Get<platform::SpriteRenderer>(CellAddress(i) + "/Card").WorldBounds();
        EXPECT_GT(box.min.x, -engine().MainCamera().HalfWidth());
        EXPECT_LT(box.max.x, engine().MainCamera().HalfWidth());
        EXPECT_GT(box.min.y, -5.0f);
    }
    // The loop above compares the scene with the manager's own table and would pass whatever that
    // table held. These written-out values pin the table itself.
    const platform::Vec2 spots[] = {{-6.43f, -0.69f}, {6.64f, -0.04f}, {-6.28f, -6.04f}, {-0.75f, -5.81f}};
    for (std::size_t k = 0; k < Manager::kTabletCells.size(); ++k) {
        EXPECT_FLOAT_EQ(Manager::kTabletCells[k].at.x, spots[k].x);
        EXPECT_FLOAT_EQ(Manager::kTabletCells[k].at.y, spots[k].y);
    }
    EXPECT_EQ(Manager::kTabletCells[0].cell, 0);
    EXPECT_EQ(Manager::kTabletCells[1].cell, 5);
    EXPECT_EQ(Manager::kTabletCells[2].cell, 9);
    EXPECT_EQ(Manager::kTabletCells[3].cell, 14);
}

// Uses real draws instead of a script, so it checks the ranges and the placing together: the cells
// showing the asked kind must number exactly findCount.
TEST_F(FindAnimals, EverySeedDrawsAKindToFindNeverFillersAndTwoToSevenOfIt) {
    std::vector<int> seenN;
    for (int seed = 1; seed <= 60; ++seed) {
        engine().Rand().Seed(static_cast<std::uint64_t>(seed));
        Open(kScene);
        EXPECT_NE(manager().selectedAnimal, AnimalType::FILLERS);
        EXPECT_GE(manager().findCount, 2);
        EXPECT_LE(manager().findCount, 7);
        EXPECT_EQ(static_cast<int>(Targets().size()), manager().findCount);
        // Keeps each N once, so the size of the list is the number of different values met: six
        // for 2 to 7. This relies on the 60 seeds between them reaching all six, which a change in
        // the order of draws could upset.
        if (std::ranges::find(seenN, manager().findCount) == seenN.end())
            seenN.push_back(manager().findCount);
    }
    EXPECT_EQ(seenN.size(), 6u) << "every N from 2 to 7 comes up";
}

// Needs no scene or fixture, as the names come from static functions.
TEST(AnimalInfos, TitlesAreReadablePluralsWithTheirSingulars) {
    const std::pair<AnimalType, const char*> titles[] = {
        {AnimalType::FILLERS, "Fillers"},  {AnimalType::FOXES, "Foxes"},   {AnimalType::GIRAFFES, "Giraffes"},
        {AnimalType::HORSES, "Horses"},    {AnimalType::KOALAS, "Koalas"}, {AnimalType::LIONS, "Lions"},
        {AnimalType::RACOONS, "Raccoons"}, {AnimalType::TIGERS, "Tigers"}, {AnimalType::ZEBRAS, "Zebras"}};
    for (const auto& [type, title] : titles) {
        // Stops here on a missing entry, because the next line reads through the pointer.
        ASSERT_NE(AnimalInfos::GetAnimalInfo(type), nullptr);
        EXPECT_EQ(AnimalInfos::GetAnimalInfo(type)->title, title);
    }
    // The sheet keeps its name as the game has always stored it.
    EXPECT_EQ(AnimalInfos::GetAnimalInfo(AnimalType::RACOONS)->spritePath, "racoons");
    // The ending cannot simply be cut in one way: "Foxes" loses "es" but "Horses" just "s", or it
    // would become "Hors".
    EXPECT_EQ(AnimalInfos::Singular("Foxes"), "Fox");
    EXPECT_EQ(AnimalInfos::Singular("Raccoons"), "Raccoon");
    EXPECT_EQ(AnimalInfos::Singular("Horses"), "Horse");
}

}  // namespace Find_Animals_1_UIManagerTest

// Where the loose pieces of every puzzle come to lie, on the wide layout and on the tablet's: whole on the
// screen and clear of the HUD (the pause control and the progress bar), through the real scene 10.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "jigsaw_fixture.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"

namespace jigsaw {
namespace {

using platform::WorldRect;

// Strict on all four sides, so rectangles that merely share an edge do not overlap: with x 0 … 1
// and x 1 … 2 the test 1 < 1 fails and the piece counts as clear.
bool Overlap(const WorldRect& a, const WorldRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const WorldRect& r) {
    return "x " + std::to_string(r.min.x) + " … " + std::to_string(r.max.x) + ", y " +
           std::to_string(r.min.y) + " … " + std::to_string(r.max.y);
}

struct Layout {
    const char* name;
    platform::Vec2 screen;
    const char* device;
};

// Each layout is one parameter. The engine is built from it in SetUp, because the screen size and
// device must be set before the test body opens a scene.
class LoosePieces : public Jigsaw, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override { MakeEngine(GetParam().screen, GetParam().device); }

    // Takes corners 0 and 2 as the lower left and upper right. Overlap relies on that order, since
    // it expects min to be the smaller on both axes.
    WorldRect BoundsOf(const std::string& address) {
        const auto corners = At(address).GetComponent<platform::RectTransform>()->WorldCorners();
        return {corners[0], corners[2]};
    }
    // The visits of puzzle `puzzle` that, between them, bring every piece in loose once: the fixed
    // pieces each visit draws are scripted.
    static std::vector<std::vector<int>> LooseSets(int puzzle) {
        // Must agree with the board's own number of fixed pieces per puzzle (3, 3, 2, 2, then 1).
        // Too many scripted draws would leave the script unfinished and fail the assertion in the
        // test.
        const int fixed = puzzle < 2 ? 3 : puzzle < 4 ? 2 : 1;
        const int loose = vocabulary::kPuzzlePieces - fixed;
        std::vector<std::vector<int>> sets;
        // Steps by the number of loose pieces and wraps at the end. With five pieces and three
        // fixed, the sets are {0, 1}, {2, 3} and {4, 0}; the wrap keeps the last set full, at the
        // price of a piece seen twice.
        for (int first = 0; first < vocabulary::kPuzzlePieces; first += loose) {
            std::vector<int> set;
            for (int j = 0; j < loose; ++j) set.push_back((first + j) % vocabulary::kPuzzlePieces);
            sets.push_back(set);
        }
        return sets;
    }
    // The complement of the loose set in ascending order: {0, 1} of five gives the draws 2, 3, 4.
    // They are distinct, so no draw is spent on a repeat.
    static std::vector<platform::ScriptedDraw> FixedDraws(const std::vector<int>& loose) {
        std::vector<platform::ScriptedDraw> draws;
        for (int k = 0; k < vocabulary::kPuzzlePieces; ++k) {
            if (std::ranges::find(loose, k) == loose.end()) {
                draws.push_back(platform::ScriptedDraw::Int(k, 0, vocabulary::kPuzzlePieces));
            }
        }
        return draws;
    }
};

TEST_P(LoosePieces, EveryLoosePieceOfEveryPuzzleLiesWholeOnTheScreenClearOfTheHud) {
    std::set<std::pair<int, int>> checked;  // (puzzle, piece)
    for (int puzzle = 0; puzzle < 10; ++puzzle) {
        for (const std::vector<int>& loose : LooseSets(puzzle)) {
            // Scripted before the scene opens, so the draws are waiting when the board picks its
            // fixed pieces.
            engine().Rand().Script(FixedDraws(loose));
            OpenJigsaw(puzzle);
            AwaitPieces();
            ASSERT_TRUE(engine().Rand().ScriptFinished());
            const float halfWidth = engine().MainCamera().HalfWidth();
            const float halfHeight = platform::Camera::kHalfHeight;
            // The visible area around the origin. Its half height is constant and its half width
            // follows the layout, so the tablet's narrower screen is the tighter test.
            const WorldRect screen{{-halfWidth, -halfHeight}, {halfWidth, halfHeight}};
            const std::array<std::pair<const char*, WorldRect>, 2> hud{
                {{"the pause control", BoundsOf("HUD/Pause")},
                 {"the progress bar", BoundsOf("HUD/Progress")}}};
            for (int i : loose) {
                SCOPED_TRACE("puzzle " + std::to_string(puzzle) + ", piece " + std::to_string(i));
                // A fixed piece lies on its spot and would say nothing about the loose places.
                ASSERT_FALSE(Piece(i)->matched);
                const WorldRect piece =
                    Piece(i)->Object().GetComponent<platform::SpriteRenderer>()->WorldBounds();
                EXPECT_TRUE(piece.min.x >= screen.min.x && piece.max.x <= screen.max.x &&
                            piece.min.y >= screen.min.y && piece.max.y <= screen.max.y)
                    << "off the screen: " << Describe(piece);
                for (const auto& [what, rect] : hud) {
                    EXPECT_FALSE(Overlap(piece, rect))
                        << Describe(piece) << " over " << what << ", " << Describe(rect);
                }
                checked.emplace(puzzle, i);
            }
        }
    }
    // A set, so pieces visited twice through the wrap count once; a gap in LooseSets would show
    // here as a smaller number.
    EXPECT_EQ(checked.size(), 10u * vocabulary::kPuzzlePieces);
}

// The last argument names each run after its layout instead of its index. The names end up in the
// test names, so they must be distinct and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, LoosePieces,
                         ::testing::Values(Layout{"wide", {1920, 1080}, ""},
                                           Layout{"tablet", {1440, 1080}, "iPad8,1"}),
                         [](const ::testing::TestParamInfo<Layout>& shown) {
                             return std::string(shown.param.name);
                         });

}  // namespace
}  // namespace jigsaw

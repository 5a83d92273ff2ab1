// The robot plays one level afresh for each of twenty seeds, as the solver tests ask of every game.
#pragma once

#include <cstdint>
#include <functional>

#include "game_fixture.h"
#include "robot/player.h"
#include "robot/solver.h"

namespace game_testing {

class SolverTest : public GameTest {
protected:
    static constexpr std::uint64_t kSeeds = 20;
    static constexpr double kWrongMoveChance =
        0.3;  // twice the autoplay's, so wrong moves come up in most levels

    // For each seed: `beforeOpen()` (if set), the engine's dice seeded, `scene` opened, its guide closed,
    // the solver playing until it returns, which must be at the level-complete panel; then `check` reads
    // the finished level. Returns the wrong moves made over all seeds.
    int PlayEverySeed(int scene, const std::function<void(robot::Player&)>& check,
                      const std::function<void()>& beforeOpen = {}) {
        int wrongMoves = 0;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            if (beforeOpen) beforeOpen();
            engine().Rand().Seed(seed);
            Open(scene);
            robot::Player player(engine(), seed, kWrongMoveChance, [this] { Step(); });
            player.StartGuideIfShown();
            robot::SolverFor(scene)->Play(player);
            EXPECT_TRUE(player.LevelCompleteShown());
            check(player);
            wrongMoves += player.WrongMoves();
        }
        return wrongMoves;
    }
};

}  // namespace game_testing

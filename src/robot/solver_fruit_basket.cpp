// The robot's "Fruit Basket": it waits for the three baskets, counts the fruits on the tree, reads the
// numerals on the baskets and taps the one that matches; now and then it taps another basket first.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "Number_3/Basket.h"
#include "Number_3/Fruit.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"
#include "robot/hint_moves.h"
#include "robot/move_loop.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

constexpr double kRoundTimeout = 25;  // real seconds for a round's fruits and baskets to come
constexpr double kTapTimeout = 3;     // real seconds for the right tap to be answered
constexpr std::size_t kBaskets = 3;

// The numeral a basket shows, as the child reads it off its label.
std::optional<int> Numeral(const Basket& basket) {
    if (!basket.numberImage || !basket.numberImage->sprite) return std::nullopt;
    const std::string& name = basket.numberImage->sprite->name;
    int numeral = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), numeral);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return numeral;
}

// A basket a child would tap now: on screen, done coming in or answering, and taking taps.
bool Settled(const Basket& basket) {
    return basket.touchEnabled && IsShown(basket.Object()) && basket.anim && !basket.anim->IsPlaying();
}

// The round's three baskets once they are all out and waiting; empty before (or while a round ends).
std::vector<platform::Ref<Basket>> WaitingBaskets(platform::Engine& engine) {
    std::vector<platform::Ref<Basket>> baskets;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* basket = object->GetComponent<Basket>();
        if (!basket) continue;
        if (basket->matched || !Settled(*basket)) return {};
        baskets.emplace_back(basket);
    }
    if (baskets.size() != kBaskets) return {};
    return baskets;
}

// The fruits hanging on the tree.
int CountFruits(platform::Engine& engine) {
    int fruits = 0;
    for (platform::SceneObject* object : engine.Objects()) {
        const auto* fruit = object->GetComponent<Fruit>();
        if (fruit && !fruit->matched && IsShown(*object)) ++fruits;
    }
    return fruits;
}

// The waiting baskets whose numeral is (or is not) the number of fruits on the tree.
std::vector<platform::Ref<Basket>> Baskets(platform::Engine& engine, bool right) {
    const int fruits = CountFruits(engine);
    std::vector<platform::Ref<Basket>> found;
    for (const auto& basket : WaitingBaskets(engine)) {
        if ((Numeral(*basket) == fruits) == right) found.push_back(basket);
    }
    return found;
}

class FruitBasketSolver : public Solver {
public:
    // The basket that adds up, once all three wait; none while nothing on screen adds up.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        const auto right = Baskets(engine, true);
        if (right.empty()) return std::nullopt;
        return TapOn(*right.front());
    }

    // A round that never adds up runs into the time-out: the caller reports the level unfinished.
    void Play(Player& player) override {
        PlayMoves<Basket>(
            player, *this,
            {.moveTimeout = kRoundTimeout,
             .answerTimeout = kTapTimeout,
             .wrongMove = [&](const HintMove&) { TapOneOf(player, Baskets(player.GetEngine(), false)); },
             .answered = [](const Basket& basket) { return basket.matched; }});
    }
};

}  // namespace

std::unique_ptr<Solver> MakeFruitBasketSolver() {
    return std::make_unique<FruitBasketSolver>();
}

}  // namespace robot

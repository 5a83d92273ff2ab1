// The robot's word spelling: for each word it looks for the missing letters, now and then drops one short
// of its slot first, then carries each into its slot, word after word.
#include <cmath>
#include <optional>
#include <string>

#include "Words/LetterObj.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/object_address.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "robot/hint_moves.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

using platform::Vec2;

constexpr double kLetterTimeout = 20;  // real seconds for the next word's letters (praise included)
constexpr double kSnapTimeout = 1;     // real seconds for a carried letter to be answered

bool Loose(const LetterObj& letter) {
    return !letter.matched && letter.touchEnabled && IsShown(letter.Object()) && letter.animator &&
           !letter.animator->IsPlaying();
}

// Its slot's home on the play field.
Vec2 HomeOf(const LetterObj& letter) {
    return letter.Slot().TransformPoint({letter.destinationPint.x, letter.destinationPint.y, 0}).XY();
}

// A place near the row but plainly not a slot: above the letters, between the picture and the row.
std::optional<Vec2> ShortOfTheSlot(platform::Random& dice, Vec2 home) {
    const Vec2 miss{home.x + dice.Range(-1.0f, 1.0f), home.y + dice.Range(1.2f, 2.0f)};
    if (std::abs(miss.x) < 6.0f) return miss;
    return std::nullopt;
}

class WordSpellingSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        while (!player.LevelCompleteShown()) {
            std::optional<HintMove> move;
            const bool laidOut = player.WaitUntil(
                [&] {
                    move = NextMove(engine);
                    return move.has_value() || player.LevelCompleteShown();
                },
                kLetterTimeout);
            if (!laidOut || !move) return;
            const platform::Ref<LetterObj> letter = MovedPiece<LetterObj>(engine, *move);
            if (player.WantsWrongMove()) DropShort(player, *move);
            move = NextMove(engine);
            if (!letter || !move || MovedPiece<LetterObj>(engine, *move) != letter.Get()) continue;
            player.MakeLikeAChild(*move);
            player.WaitUntil([&] { return !letter || letter->matched; }, kSnapTimeout);
        }
    }

    // The first missing letter that has arrived, carried into its slot.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        for (platform::SceneObject* object : engine.Objects()) {
            auto* letter = object->GetComponent<LetterObj>();
            if (!letter || !Loose(*letter)) continue;
            return HintMove{HintMove::Kind::Drag, object->Position().XY(), HomeOf(*letter),
                            platform::AddressOf(engine, *letter)};
        }
        return std::nullopt;
    }

private:
    static void DropShort(Player& player, const HintMove& right) {
        const auto miss = ShortOfTheSlot(player.Dice(), right.to);
        if (!miss) return;
        player.DragLikeAChild(right.from, *miss);
        player.NoteWrongMove();
    }
};

}  // namespace

std::unique_ptr<Solver> MakeWordSpellingSolver() {
    return std::make_unique<WordSpellingSolver>();
}

}  // namespace robot

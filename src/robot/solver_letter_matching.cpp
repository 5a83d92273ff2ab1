// The robot's "Match Letter", "Match Numbers" and "Match Shapes": for each item it looks where the piece
// and its outline are, now and then drags the piece somewhere wrong first, then carries it onto the
// outline and waits out the praise for the next item. It starts from whatever item is on screen, so a
// resumed level plays on from the stored item.
#include <algorithm>
#include <optional>

#include "Letters_1/Letter.h"
#include "Letters_1/LetterSlot.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

using platform::Vec2;

constexpr double kItemTimeout = 20;  // real seconds for the next item to be laid out (praise included)
constexpr double kMatchTimeout = 2;  // real seconds for a drag onto the outline to be answered

// Where a wrong drag may end: inside the play box of every screen, tablets included.
constexpr Vec2 kWrongMin{-5.5f, -2.0f};
constexpr Vec2 kWrongMax{5.5f, 2.5f};
// A wrong drag keeps this far from the outline's centre, plus the bow of a child's drag (up to 12 % of
// its length), so it never matches on the way.
constexpr float kWrongClearance = 2.5f;
constexpr float kBow = 0.12f;

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float lengthSquared = along.x * along.x + along.y * along.y;
    const float t =
        lengthSquared > 0
            ? std::clamp(((point.x - a.x) * along.x + (point.y - a.y) * along.y) / lengthSquared, 0.0f, 1.0f)
            : 0.0f;
    return (point - (a + along * t)).Length();
}

// A place to drag the piece to that is plainly not its outline, or none if the dice find none.
std::optional<Vec2> WrongSpot(platform::Random& dice, Vec2 from, Vec2 outline) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Vec2 spot{dice.Range(kWrongMin.x, kWrongMax.x), dice.Range(kWrongMin.y, kWrongMax.y)};
        const float length = (spot - from).Length();
        if (length > 1.5f && DistanceToSegment(outline, from, spot) > kWrongClearance + kBow * length)
            return spot;
    }
    return std::nullopt;
}

// A piece a child would pick up now: on screen, not yet matched, and the game not paused.
bool ReadyToDrag(const Letter& piece) {
    return IsShown(piece.Object()) && !piece._matched && !piece._paused;
}

class LetterMatchingSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        const platform::Ref<Letter> piece = FindComponent<Letter>(engine);
        const platform::Ref<LetterSlot> slot = FindComponent<LetterSlot>(engine);
        // A Ref turns null when the scene goes away (the child left): then there is nothing to finish.
        while (piece && slot && !player.LevelCompleteShown()) {
            std::optional<HintMove> move;
            const bool laidOut = player.WaitUntil(
                [&] {
                    move = NextMove(engine);
                    return !piece || player.LevelCompleteShown() || move.has_value();
                },
                kItemTimeout);
            if (!laidOut || !piece || !slot || !move) return;
            if (player.WantsWrongMove()) {
                DragSomewhereWrong(player, *move);
                move = NextMove(engine);
                if (!move) continue;
            }
            player.MakeLikeAChild(*move);
            // A match holds the piece until the next item is laid out; a miss leaves it free to try again.
            if (!player.WaitUntil([&] { return !piece || piece->_matched; }, kMatchTimeout)) continue;
            player.WaitUntil([&] { return !piece || !piece->_matched || player.LevelCompleteShown(); },
                             kItemTimeout);
        }
    }

    // The piece onto its outline, once it is laid out and free.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        const Letter* piece = FindComponent<Letter>(engine);
        const LetterSlot* slot = FindComponent<LetterSlot>(engine);
        if (!piece || !slot || !ReadyToDrag(*piece) || !IsShown(slot->Object())) return std::nullopt;
        return HintMove{HintMove::Kind::Drag, piece->Object().Position().XY(), slot->Object().Position().XY(),
                        kPiece};
    }

private:
    static constexpr const char* kPiece = "Letter#0";

    // The first (and only) component of type T in the scene: the one at "T#0".
    template <class T>
    static T* FindComponent(platform::Engine& engine) {
        for (platform::SceneObject* object : engine.Objects()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    static void DragSomewhereWrong(Player& player, const HintMove& right) {
        const auto spot = WrongSpot(player.Dice(), right.from, right.to);
        if (!spot) return;
        player.DragLikeAChild(right.from, *spot);
        player.NoteWrongMove();
    }
};

}  // namespace

std::unique_ptr<Solver> MakeLetterMatchingSolver() {
    return std::make_unique<LetterMatchingSolver>();
}

}  // namespace robot

// The robot's similar-objects game: once a pair of settled cards is on the table it taps one card and
// then its twin, now and then a card with another picture after the first one (both shake and are free
// again), pair after pair and round after round.
#include <optional>
#include <utility>
#include <vector>

#include "SimillarObjects/SameObj.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "robot/hint_moves.h"
#include "robot/move_loop.h"
#include "robot/player.h"
#include "robot/scene_reading.h"
#include "robot/solver.h"

namespace robot {

namespace {

constexpr double kRoundTimeout = 20;  // real seconds for the next pair to be on the table (praise included)
constexpr double kAnswerTimeout = 3;  // real seconds for a tap to be answered

using Card = platform::Ref<SameObj>;

// A card a child would tap now: on the table, done moving, free and taking taps.
bool Free(const SameObj& card) {
    return IsShown(card.Object()) && !card.matched && !card.selected && card.touchEnabled && card.animator &&
           !card.animator->IsPlaying();
}

std::vector<Card> FreeCards(platform::Engine& engine) {
    std::vector<Card> cards;
    for (platform::SceneObject* object : engine.Objects()) {
        auto* card = object->GetComponent<SameObj>();
        if (card && Free(*card)) cards.emplace_back(card);
    }
    return cards;
}

// The first two free cards that show the same picture.
std::optional<std::pair<Card, Card>> FreePair(const std::vector<Card>& cards) {
    for (std::size_t a = 0; a < cards.size(); ++a) {
        for (std::size_t b = a + 1; b < cards.size(); ++b) {
            if (cards[a]->myIndex == cards[b]->myIndex) return std::pair{cards[a], cards[b]};
        }
    }
    return std::nullopt;
}

// The first card of the pair being tried (chosen, its twin not yet tapped), or null.
const SameObj* ChosenCard(platform::Engine& engine) {
    for (platform::SceneObject* object : engine.Objects()) {
        const auto* card = object->GetComponent<SameObj>();
        if (card && card->selected && !card->matched && IsShown(*object)) return card;
    }
    return nullptr;
}

class SimilarObjectsSolver : public Solver {
public:
    // The twin of the chosen card; with none chosen, the first card of the first free pair.
    std::optional<HintMove> NextMove(platform::Engine& engine) override {
        if (!LevelTakesMoves(engine)) return std::nullopt;
        const std::vector<Card> cards = FreeCards(engine);
        if (const SameObj* chosen = ChosenCard(engine)) {
            for (const Card& card : cards) {
                if (card->myIndex == chosen->myIndex) return TapOn(*card);
            }
            return std::nullopt;  // the twin is still being dealt
        }
        const auto pair = FreePair(cards);
        if (!pair) return std::nullopt;
        return TapOn(*pair->first);
    }

    // A first card is chosen at once and a twin matches at once; a wrong pair only before a first card.
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        PlayMoves<SameObj>(player, *this,
                           {.moveTimeout = kRoundTimeout,
                            .answerTimeout = kAnswerTimeout,
                            .wrongMove = [&](const HintMove& right) { TapWrongPair(player, right); },
                            .mayGoWrong = [&] { return !ChosenCard(engine); },
                            .answered = [](const SameObj& card) { return card.selected || card.matched; }});
    }

private:
    // The move's card and then one with another picture; both shake and are free again.
    static void TapWrongPair(Player& player, const HintMove& move) {
        const Card first(MovedPiece<SameObj>(player.GetEngine(), move));
        if (!first) return;
        for (const Card& other : FreeCards(player.GetEngine())) {
            if (other->myIndex == first->myIndex) continue;
            player.MakeLikeAChild(move);
            if (!other) return;
            player.TapLikeAChild(other->Object().Position().XY());
            player.NoteWrongMove();
            player.WaitUntil([&] { return !first || !other || (Free(*first) && Free(*other)); },
                             kAnswerTimeout);
            return;
        }
    }
};

}  // namespace

std::unique_ptr<Solver> MakeSimilarObjectsSolver() {
    return std::make_unique<SimilarObjectsSolver>();
}

}  // namespace robot

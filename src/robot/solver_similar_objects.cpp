// The robot's similar-objects game: once a pair of settled cards is on the table it taps one card and
// then its twin, now and then a card with another picture first, pair after pair and round after round.
#include <optional>
#include <utility>
#include <vector>

#include "SimillarObjects/SameObj.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ref.h"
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

class SimilarObjectsSolver : public Solver {
public:
    void Play(Player& player) override {
        platform::Engine& engine = player.GetEngine();
        while (!player.LevelCompleteShown()) {
            std::vector<Card> cards;
            std::optional<std::pair<Card, Card>> pair;
            const bool ready = player.WaitUntil(
                [&] {
                    cards = FreeCards(engine);
                    pair = FreePair(cards);
                    return pair || player.LevelCompleteShown();
                },
                kRoundTimeout);
            if (!ready || !pair) return;
            if (player.WantsWrongMove()) TapWrongPair(player, pair->first, cards);
            TapPair(player, pair->first, pair->second);
        }
    }

private:
    static void TapWrongPair(Player& player, const Card& first, const std::vector<Card>& cards) {
        for (const Card& other : cards) {
            if (!other || !first || other->myIndex == first->myIndex) continue;
            player.TapLikeAChild(first->Object().Position().XY());
            player.TapLikeAChild(other->Object().Position().XY());
            player.NoteWrongMove();
            // Both shake and are free again.
            player.WaitUntil([&] { return !first || !other || (Free(*first) && Free(*other)); },
                             kAnswerTimeout);
            return;
        }
    }

    static void TapPair(Player& player, const Card& first, const Card& twin) {
        if (!first || !twin) return;
        player.TapLikeAChild(first->Object().Position().XY());
        if (!first || !twin) return;
        player.TapLikeAChild(twin->Object().Position().XY());
        player.WaitUntil([&] { return !first || !twin || (first->matched && twin->matched); },
                         kAnswerTimeout);
    }
};

}  // namespace

std::unique_ptr<Solver> MakeSimilarObjectsSolver() {
    return std::make_unique<SimilarObjectsSolver>();
}

}  // namespace robot

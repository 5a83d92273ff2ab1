// The outline's match test on continuing contacts: within 1.0 on both axes (inclusive) it matches, once;
// within 2.0 on both it tints, farther it shows its own tint again; the end of a contact keeps the tint.
#include "letter_matching_fixture.h"
#include "platform/audio_source.h"
#include "platform/sprite_renderer.h"

namespace {

using letter_matching::LetterMatching;
using letter_matching::Level;
using platform::Color;
using platform::Vec2;

class OutlineContact : public LetterMatching {
protected:
    void SetUp() override {
        OpenVariant(Level::NUMBERS);  // no snap offset: the piece lands on the outline's centre
        // Whole and half units, so every distance below is exact in float.
        slotObject().SetPosition({1.5f, 0.5f, 0});
    }
    Color Tint() { return slotObject().GetComponent<platform::SpriteRenderer>()->color; }
    std::size_t MatchSounds() {
        return Get<platform::AudioSource>("Play Field/Letter Slot").PlayLog().size();
    }
};

TEST_F(OutlineContact, MatchesWithinOneOnBothAxesAndTintsWithinTwo) {
    struct Case {
        Vec2 fromOutline;
        bool matches;
        bool tinted;
    };
    const Case cases[] = {
        {{1.0f, 1.0f}, true, true},   {{-1.0f, -1.0f}, true, true}, {{1.0f, -0.25f}, true, true},
        {{1.01f, 0}, false, true},    {{0, -1.01f}, false, true},   {{2.0f, 2.0f}, false, true},
        {{-2.0f, 0.5f}, false, true}, {{2.01f, 0}, false, false},   {{0.5f, -2.01f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromOutline.x << ", " << c.fromOutline.y);
        PutPieceNearOutline(c.fromOutline);
        EXPECT_EQ(slot()._matched, c.matches);
        EXPECT_EQ(piece()._matched, c.matches);
        EXPECT_EQ(Tint(), c.tinted ? slot()._overlapColor : slot()._color);
        if (c.matches) {
            // Lay the same item out again for the next case, away from the outline.
            pieceObject().SetPosition({-6, 0.5f, 0});
            piece().Reset(0);
            slot().Reset(0);
            EXPECT_EQ(Tint(), slot()._color);
            SettlePiece();
        }
    }
}

TEST_F(OutlineContact, FiresOncePerItemAndKeepsItsTintUntilReset) {
    PutPieceNearOutline({0.5f, 0.5f});
    ASSERT_TRUE(slot()._matched);
    Step(30);
    EXPECT_EQ(MatchSounds(), 1u);
    EXPECT_EQ(manager()._letterIndex, 0);
    pieceObject().SetPosition({-6, 0.5f, 0});  // out of contact
    Step(2);
    EXPECT_EQ(Tint(), slot()._overlapColor);
    StepSeconds(4);  // the praise overlay, then the next item
    EXPECT_EQ(manager()._letterIndex, 1);
    EXPECT_EQ(MatchSounds(), 1u);
    EXPECT_EQ(Tint(), slot()._color);
}

TEST_F(OutlineContact, TheEndOfAContactKeepsTheTintAContinuingOneFartherRestoresIt) {
    PutPieceNearOutline({1.5f, 1.5f});
    EXPECT_EQ(Tint(), slot()._overlapColor);
    pieceObject().SetPosition({-6, 0.5f, 0});  // a jump out of contact: the tint stays
    Step(2);
    EXPECT_EQ(Tint(), slot()._overlapColor);
    PutPieceNearOutline({2.5f, 0});  // in contact again, beyond 2.0
    EXPECT_EQ(Tint(), slot()._color);
}

TEST_F(OutlineContact, OnlyThePieceMatches) {
    pieceObject().SetTag("");
    PutPieceNearOutline({0, 0});
    EXPECT_FALSE(slot()._matched);
    EXPECT_EQ(Tint(), slot()._color);
}

}  // namespace

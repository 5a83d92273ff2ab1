// Scene 2's manager through the real scene: the three variants, where piece and outline are placed, and
// the flow of an item from the match to the praise overlay or, after the last item, the level-complete
// panel, with the narration of the item's own row.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UI/LetterComplete.h"
#include "letter_matching_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace Letter_1_UIManagerTest {

using letter_matching::LetterMatching;
using letter_matching::Level;
using platform::Vec2;

// ---- the variant table

struct Range {
    // Inclusive limits, in world units, for the positions of both the piece and the outline.
    float minX, maxX, minY, maxY;
};

// What one variant must show, written out as literals so that a changed value in the manager fails
// a test. The rows below fill the fields by position, so a new field needs a value at the same
// place in all three.
struct VariantRow {
    const char* name;
    Level level;
    // Also sets the last index, items - 1, at which a match completes the level.
    int items;
    const char* solids;     // resource path of the piece's set; its first sprite is item 0
    const char* firstItem;  // that sprite's name
    const char* guideKey;
    const char* progressKey;
    const char* background;
    const char* narration;
    bool caption;
    // How far right of and below the outline's position a matched piece comes to rest; the same
    // amount is used on both axes.
    float snap;
    // The desktop range belongs to the default engine, the tablet range to a 1440 by 1080 screen
    // with an iPad model name.
    Range desktop, tablet;
    // One item and the row of its narration.
    int narratedItem;
    // Seconds within the narration clip. For item 5 of the letters, 5.42 to 6.62 is a word of 1.2
    // s.
    float narrationStart, narrationEnd;
};

// Letters alone have a snap offset. Shapes alone show a caption, and their highest position is
// 1.87 on both screens, where the other two variants reach 2.75 on the desktop and 2.5 on the
// tablet.
const VariantRow kVariants[] = {
    {"Letters",
     Level::LETTERS,
     26,
     "Sprites/letters/solid",
     "A",
     "letter.1.guide.shown",
     "letter.1.progress",
     "scene_2",
     "narration_letters",
     false,
     0.15f,
     {-6.0f, 6.12f, -1.2f, 2.75f},
     {-4.8f, 4.8f, -1.0f, 2.5f},
     5,
     5.42f,
     6.62f},
    {"Numbers",
     Level::NUMBERS,
     10,
     "Sprites/numbers/solid",
     "1",
     "number.1.guide.shown",
     "number.1.progress",
     "scene_2_numbers",
     "narration_numbers",
     false,
     0,
     {-6.0f, 6.12f, -1.2f, 2.75f},
     {-4.8f, 4.8f, -1.0f, 2.5f},
     3,
     3.36f,
     4.15f},
    {"Shapes",
     Level::SHAPES,
     8,
     "Sprites/shapes/solid",
     "CIRCLE",
     "dhape.1.guide.shown",
     "shape.1.progress",
     "scene_2_shapes",
     "narration_shapes",
     true,
     0,
     {-6.0f, 6.12f, -1.2f, 1.87f},
     {-4.8f, 4.8f, -1.0f, 1.87f},
     6,
     8.04f,
     8.82f},
};

class Variants : public LetterMatching, public ::testing::WithParamInterface<VariantRow> {
protected:
    const VariantRow& row() const { return GetParam(); }
};

// GoogleTest puts this name into the test's full name, so it must be unique among the rows and
// free of spaces and punctuation.
std::string RowName(const ::testing::TestParamInfo<VariantRow>& info) {
    return info.param.name;
}

TEST_P(Variants, TakeTheirItemsSpritesKeysBackgroundAndNarration) {
    OpenVariant(row().level, /*guideSeen=*/false);
    EXPECT_EQ(manager().lettersCount, row().items);
    EXPECT_EQ(manager().guidePrefKey, row().guideKey);
    EXPECT_EQ(manager().progressPrefKey, row().progressKey);
    EXPECT_EQ(SpriteOf(pieceObject()), std::string(row().solids) + "/" + row().firstItem);
    std::string outlines = row().solids;
    // Turns Sprites/letters/solid into Sprites/letters/outline. The path has to contain "solid":
    // otherwise find returns npos and replace throws std::out_of_range.
    outlines.replace(outlines.find("solid"), 5, "outline");
    EXPECT_EQ(SpriteOf(slotObject()), outlines + "/" + row().firstItem);
    EXPECT_EQ(SpriteOf(At("Background")), std::string("Sprites/backgrounds/") + row().background);
    EXPECT_EQ(Get<platform::AudioSource>("Letter Manager").clip->Name(), row().narration);
    EXPECT_EQ(At("Shape Caption").ActiveSelf(), row().caption);
    if (row().caption) {
        EXPECT_EQ(Get<platform::Text>("Shape Caption").text, "CIRCLE");
    }
    // The first visit stores the flag under this variant's key only.
    for (const VariantRow& other : kVariants) {
        // OpenVariant was told that the guide is unseen and so wrote no flag itself; a key found
        // here was stored by the scene. The comparison expects it for the row's own level and
        // expects it absent for the other two.
        EXPECT_EQ(engine().Store().HasKey(other.guideKey), other.level == row().level) << other.guideKey;
    }
    EXPECT_EQ(engine().Store().GetInt(row().guideKey), 1);
}

TEST_P(Variants, SnapTheMatchedPieceByTheirOffset) {
    OpenVariant(row().level);
    const platform::Vec3 outline = slotObject().Position();
    // Dropped about 0.9 from the outline's position, which still matches but leaves a visible
    // error for the snap to remove. Letters must end 0.15 right of and 0.15 below that position,
    // the other variants exactly on it.
    PutPieceNearOutline({0.5f, -0.75f});
    EXPECT_TRUE(piece()._matched);
    const platform::Vec3 snapped = pieceObject().Position();
    EXPECT_FLOAT_EQ(snapped.x, outline.x + row().snap);
    EXPECT_FLOAT_EQ(snapped.y, outline.y - row().snap);
    EXPECT_EQ(snapped.z, 0);
}

TEST_P(Variants, DrawThePlacedPieceRightOverItsOutline) {
    // Whatever the snap offset, the outline's picture lies where the piece lands, so no rim of it shows
    // beside the placed piece: the first, a middle and the last item of each variant.
    for (const int item : {0, row().items / 2, row().items - 1}) {
        // Item 0 has to come first in the list: OpenVariant does not write a stored item of 0, so
        // after a later item the scene would resume there instead of at the first. For the letters
        // the three items are 0, 13 and 25.
        OpenVariant(row().level, /*guideSeen=*/true, item);
        Match();
        StepSeconds(0.6);  // the piece's "matched" pulse is over
        // Compares what is drawn and not the object positions, which for the letters differ by the
        // snap offset of 0.15 even when the two pictures coincide.
        const platform::WorldRect drawnPiece =
            Get<platform::SpriteRenderer>("Play Field/Letter").WorldBounds();
        const platform::WorldRect drawnOutline =
            Get<platform::SpriteRenderer>("Play Field/Letter Slot").WorldBounds();
        EXPECT_NEAR(drawnPiece.Center().x, drawnOutline.Center().x, 0.005f) << SpriteOf(pieceObject());
        EXPECT_NEAR(drawnPiece.Center().y, drawnOutline.Center().y, 0.005f) << SpriteOf(pieceObject());
        EXPECT_NEAR(drawnPiece.Size().x, drawnOutline.Size().x, 0.005f) << SpriteOf(pieceObject());
    }
}

TEST_P(Variants, PlacePieceAndOutlineFourApartWithinTheirRanges) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "desktop");
        // The tablet pass gets a new engine, so the variant is opened again below and takes its
        // ranges from the new screen and model.
        if (tablet) MakeEngine({1440, 1080}, "iPad8,1");
        OpenVariant(row().level);
        const Range range = tablet ? row().tablet : row().desktop;
        // Starts inside out, so the first position recorded replaces all four limits.
        Range seen{1e9f, -1e9f, 1e9f, -1e9f};
        float closest = 1e9f;
        // 400 layouts give 800 positions. Near the ends of the range a strip 0.2 wide is about a
        // sixtieth of the desktop width of 12.12, so enough draws are made for some to land in it.
        for (int i = 0; i < 400; ++i) {
            manager().SetRandomPosition();
            const Vec2 a = pieceObject().Position().XY(), b = slotObject().Position().XY();
            // Keeps the smallest distance over all layouts. It must not fall below 4, and it must
            // come close to 4, which a larger minimum distance would prevent.
            closest = std::min(closest, (a - b).Length());
            for (const Vec2 p : {a, b}) {
                seen = {std::min(seen.minX, p.x), std::max(seen.maxX, p.x), std::min(seen.minY, p.y),
                        std::max(seen.maxY, p.y)};
            }
        }
        EXPECT_GE(closest, 4.0f);
        EXPECT_LT(closest, 4.2f) << "outlines are drawn again only while too close";
        EXPECT_GE(seen.minX, range.minX);
        EXPECT_LE(seen.maxX, range.maxX);
        EXPECT_GE(seen.minY, range.minY);
        EXPECT_LE(seen.maxY, range.maxY);
        // The whole range is used, not a part of it.
        EXPECT_LT(seen.minX, range.minX + 0.2f);
        EXPECT_GT(seen.maxX, range.maxX - 0.2f);
        EXPECT_LT(seen.minY, range.minY + 0.2f);
        EXPECT_GT(seen.maxY, range.maxY - 0.2f);
    }
}

TEST_P(Variants, NarrateTheItemsOwnRowEightTenthsOfASecondAfterTheMatch) {
    OpenVariant(row().level, true, row().narratedItem);
    auto& narration = Get<platform::AudioSource>("Letter Manager");
    Match();
    // The two checks enclose the delay: nothing has played 0.75 s after the match, and one word
    // has by 0.85 s.
    StepSeconds(0.75);
    EXPECT_TRUE(narration.PlayLog().empty());
    StepSeconds(0.1);
    ASSERT_EQ(narration.PlayLog().size(), 1u);
    const auto& played = narration.PlayLog().back();
    EXPECT_EQ(played.clip, row().narration);
    EXPECT_NEAR(played.from, row().narrationStart, 1e-4);
    ASSERT_TRUE(played.scheduledEnd.has_value());
    // Both times are on the same clock, so their difference is the length of the row: for the
    // numbers 4.15 - 3.36 = 0.79 s.
    EXPECT_NEAR(*played.scheduledEnd - played.start, row().narrationEnd - row().narrationStart, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scene2, Variants, ::testing::ValuesIn(kVariants), RowName);

// ---- placement, draw by draw

class Placement : public LetterMatching {};

TEST_F(Placement, DrawsThePieceThenTheOutlineAgainAndAgainUntilFourApart) {
    OpenVariant(Level::LETTERS);
    using D = platform::ScriptedDraw;
    // A scripted draw carries the value to hand out and the range it should be asked for with,
    // here the desktop range of the letters.
    const auto x = [](float v) { return D::Float(v, -6.0f, 6.12f); };
    const auto y = [](float v) { return D::Float(v, -1.2f, 2.75f); };
    // The piece at (1, 1); outlines at 3.9 and at exactly 4.0 from it.
    engine().Rand().Script({x(1), y(1), x(4.9f), y(1), x(5), y(1)});
    manager().SetRandomPosition();
    // All six values must be used up: stopping after four would mean that the outline at 3.9 had
    // been accepted.
    EXPECT_TRUE(engine().Rand().ScriptFinished());
    EXPECT_TRUE(engine().Rand().ScriptErrors().empty()) << engine().Rand().ScriptErrors().front();
    EXPECT_EQ(pieceObject().Position(), (platform::Vec3{1, 1, 0}));
    EXPECT_EQ(slotObject().Position(), (platform::Vec3{5, 1, 0}));
}

// ---- an item from the match on

class ItemFlow : public LetterMatching {};

TEST_F(ItemFlow, ThePraiseShowsPicturesAtTheirBakedSizeAndOneLineOnItsRibbonClearOfThePieces) {
    OpenVariant(Level::LETTERS);
    // Has to precede Match, which places the piece relative to where the outline is at that
    // moment.
    slotObject().SetPosition({0, -1.2f, 0});  // the lowest the layout puts an outline
    Match();
    StepSeconds(Letter_1_UIManager::kPraiseDelay + 0.5);
    platform::SceneObject& praise = At("Letter Complete");
    ASSERT_TRUE(praise.ActiveInHierarchy());
    const platform::WorldRect piece = Get<platform::SpriteRenderer>("Play Field/Letter").WorldBounds();
    for (platform::Image* image : praise.GetComponentsInChildren<platform::Image>()) {
        const auto corners = image->Object().GetComponent<platform::RectTransform>()->WorldCorners();
        // The highest of the four corners, so the test also holds for an image that is turned.
        const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        EXPECT_LT(top, piece.min.y) << image->Object().Name() << " runs over the placed piece";
        // A 1080-line screen shows 108 canvas units per world unit; sprites hold two pixels per unit.
        const float shownWidth = std::fabs(corners[2].x - corners[0].x) * 108;
        ASSERT_NE(image->sprite, nullptr) << image->Object().Name();
        // Two sprite pixels make one canvas unit: a sprite 400 pixels wide may be shown up to 200
        // units wide, plus one unit for rounding.
        EXPECT_LE(shownWidth, image->sprite->width / 2.0f + 1)
            << image->Object().Name() << " is shown larger than baked";
    }
    // Every praise stays on the ribbon's red band (about 520 canvas units wide), on one line.
    auto& text = Get<platform::Text>("Letter Complete/Praise");
    for (const std::string_view line : LetterComplete::SUB_TXTS) {
        text.text = std::string(line);
        // Starting from 0 counts the text's own origin into the extent, so a line drawn far off to
        // one side fails the width check as well.
        float left = 0, right = 0, low = 0, high = 0;
        for (const platform::TextVertex& v : text.Vertices()) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
            low = std::min(low, v.position.y);
            high = std::max(high, v.position.y);
        }
        EXPECT_LE(right - left, 500) << line;
        EXPECT_LE(high - low, 90) << line << " wraps";
    }
}

TEST_F(ItemFlow, AMatchSoundsBurstsThenPraisesAndLaysOutTheNextItem) {
    OpenVariant(Level::LETTERS);
    auto& burst = Get<platform::ParticleEffect>("Play Field/Letter/Burst");
    Match();
    EXPECT_TRUE(piece()._matched);
    EXPECT_EQ(Get<platform::Animator>("Play Field/Letter").TriggerLog().back(), "matched");
    const auto& sounds = Get<platform::AudioSource>("Play Field/Letter Slot").PlayLog();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.back().clip, "match");
    StepSeconds(0.15);
    // The burst starts between 0.15 and 0.25 s after the match, later than the sound and the
    // trigger, which are there at once.
    EXPECT_FALSE(burst.IsAlive());
    StepSeconds(0.1);
    EXPECT_TRUE(burst.IsAlive());

    StepSeconds(1.7);  // 1.95 s after the match
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(At("Letter Complete").ActiveSelf());
    StepSeconds(1.6);
    EXPECT_TRUE(At("Letter Complete").ActiveSelf());
    // The index moves on when the praise ends, not when it appears: it is still 0 at 3.65 s after
    // the match and is 1 by 3.75 s.
    EXPECT_EQ(manager()._letterIndex, 0);
    StepSeconds(0.1);
    EXPECT_FALSE(At("Letter Complete").ActiveSelf());

    EXPECT_EQ(manager()._letterIndex, 1);
    // The same two objects serve the next item, so the matched flags, the outline's colour and the
    // animator must be reset, or the new letter would start as already matched.
    EXPECT_FALSE(piece()._matched);
    EXPECT_FALSE(slot()._matched);
    EXPECT_EQ(SpriteOf(pieceObject()), "Sprites/letters/solid/B");
    EXPECT_EQ(SpriteOf(slotObject()), "Sprites/letters/outline/B");
    EXPECT_EQ(slotObject().GetComponent<platform::SpriteRenderer>()->color, slot()._color);
    EXPECT_EQ(Get<platform::Animator>("Play Field/Letter").TriggerLog().back(), "reset");
    EXPECT_GE((pieceObject().Position().XY() - slotObject().Position().XY()).Length(), 4.0f);
    EXPECT_FLOAT_EQ(manager()._progressValue, 1.0f / 26);
    EXPECT_EQ(engine().Store().GetInt("letter.1.progress"), 1);
    EXPECT_EQ(sounds.size(), 1u) << "the match fired once";
}

TEST_F(ItemFlow, TheLastItemShowsTheLevelCompletePanelWithoutAdvancing) {
    const std::pair<Level, int> lastItems[] = {{Level::LETTERS, 25}, {Level::NUMBERS, 9}, {Level::SHAPES, 7}};
    for (const auto& [level, last] : lastItems) {
        SCOPED_TRACE(GameManager::LevelName(level));
        OpenVariant(level, true, last);
        // Looked up after OpenVariant, since each pass loads a new scene. The reference follows
        // the log as it grows, so the checks below see later triggers without fetching it again.
        const auto& panel = Get<platform::Animator>("Level Complete Panel").TriggerLog();
        Match();
        // The last match counts as done at once, as in 26 / 26 for the letters, although neither
        // the index nor the stored item moves on.
        EXPECT_EQ(manager()._progressValue, 1.0f);
        StepSeconds(1.95);
        EXPECT_TRUE(std::find(panel.begin(), panel.end(), "show") == panel.end());
        StepSeconds(0.1);
        EXPECT_EQ(panel.back(), "show");
        StepSeconds(2);  // when a praise overlay would have ended
        EXPECT_FALSE(At("Letter Complete").ActiveSelf());
        EXPECT_EQ(manager()._letterIndex, last);
        EXPECT_TRUE(piece()._matched);
        // The stored item stays at the last one, so a visit that ends here without Next or Replay
        // resumes at it.
        EXPECT_EQ(engine().Store().GetInt(ProgressKey(level)), last);
    }
}

TEST_F(ItemFlow, APauseDuringTheNarrationDelayPostponesTheNarration) {
    OpenVariant(Level::LETTERS);
    auto& narration = Get<platform::AudioSource>("Letter Manager");
    Match();
    StepSeconds(0.5);
    Tap("Pause");  // 0.53 s of game time have passed when the pause takes hold
    EXPECT_TRUE(piece()._paused);
    StepSeconds(2);
    EXPECT_TRUE(narration.PlayLog().empty());
    Tap("Pause Panel/Resume");
    EXPECT_FALSE(piece()._paused);
    // With 0.53 s of the 0.8 s delay used up before the pause, about 0.27 s remain. The word must
    // still be missing 0.2 s after the resume and be there by 0.35 s; the 2 s spent paused do not
    // count.
    StepSeconds(0.2);
    EXPECT_TRUE(narration.PlayLog().empty());
    StepSeconds(0.15);
    ASSERT_EQ(narration.PlayLog().size(), 1u);
    EXPECT_NEAR(narration.PlayLog().back().from, 0, 1e-6) << "the row of A";
}

}  // namespace Letter_1_UIManagerTest

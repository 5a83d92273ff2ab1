// The guide of scene 2 in each variant: its line, the solid piece and its outline at the variant's
// layout sizes, and the hand that carries the piece onto the outline while the guide is up.
#include <string>

#include "letter_matching_fixture.h"
#include "platform/clip_animation.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/text.h"

namespace {

using letter_matching::LetterMatching;
using letter_matching::Level;
using platform::Vec2;

class Guide : public LetterMatching {
protected:
    std::string SpriteOfImage(const std::string& address) {
        const platform::Sprite* sprite = Get<platform::Image>(address).sprite;
        return sprite ? sprite->resourcePath + "/" + sprite->name : "";
    }
    Vec2 SizeOf(const std::string& address) { return Get<platform::RectTransform>(address).Size(); }
};

TEST_F(Guide, ShowsTheVariantsLineAndPicture) {
    struct Case {
        Level level;
        const char* line;
        const char* solid;
        Vec2 solidSize;
        const char* outline;
        Vec2 outlineSize;
    };
    const Case cases[] = {
        {Level::LETTERS,
         "Move the letter into the outline",
         "Sprites/letters/solid/A",
         {40, 56},
         "Sprites/letters/outline/A",
         {44, 60}},
        {Level::NUMBERS,
         "Move the number into the outline",
         "Sprites/numbers/solid/1",
         {38, 56},
         "Sprites/numbers/outline/1",
         {42, 60}},
        {Level::SHAPES,
         "Move the shape into the outline",
         "Sprites/shapes/solid/STAR",
         {70, 70},
         "Sprites/shapes/outline/STAR",
         {80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameManager::LevelName(c.level));
        OpenVariant(c.level, /*guideSeen=*/false);
        EXPECT_EQ(Get<platform::Text>("Guide Panel/Guide Text").text, c.line);
        EXPECT_EQ(SpriteOfImage("Hand Group/Solid"), c.solid);
        EXPECT_EQ(SizeOf("Hand Group/Solid"), c.solidSize);
        EXPECT_EQ(SpriteOfImage("Guide Picture/Outline"), c.outline);
        EXPECT_EQ(SizeOf("Guide Picture/Outline"), c.outlineSize);
    }
}

TEST_F(Guide, TheHandCarriesThePieceOntoItsOutlineWhileTheGuideIsUp) {
    OpenVariant(Level::SHAPES, /*guideSeen=*/false);
    StepSeconds(0.2);  // the guide comes up, the hand starts
    EXPECT_TRUE(Get<platform::ClipAnimation>("Hand Group").IsPlaying());
    StepSeconds(0.4);  // the panel has popped in; the hand holds the piece a moment before it moves
    const Vec2 outline = Centre(At("Guide Picture/Outline"));
    const Vec2 lifted = Centre(At("Hand Group/Solid"));
    EXPECT_LT(lifted.x, outline.x - 2) << "the piece starts well left of its outline";
    StepSeconds(1.1);
    const Vec2 carried = Centre(At("Hand Group/Solid"));
    EXPECT_NEAR(carried.x, outline.x, 0.01f);
    EXPECT_NEAR(carried.y, outline.y, 0.01f);

    StepSeconds(0.5);
    Tap("Guide Panel/Start");
    EXPECT_FALSE(Get<platform::ClipAnimation>("Hand Group").IsPlaying());
}

}  // namespace

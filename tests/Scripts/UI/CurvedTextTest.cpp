// The arc title's geometry on real glyph vertices.
#include <cmath>
#include <numbers>

#include "UI/CurvedText.h"
#include "game_fixture.h"
#include "platform/canvas.h"
#include "platform/rect_transform.h"

namespace {

using game_testing::GameTest;

// Checks how CurvedText sets its own width and bends flat text onto a circle. One test reads the
// size and the corrected settings; the other compares the bent vertices one by one with those of a
// plain text in an equal box. Settings take effect when the engine steps, so both step before
// reading.
class Arc : public GameTest {};

TEST_F(Arc, CircumferenceAndWidthFollowTheSettings) {
    auto& canvas = engine().CreateObject("Canvas").AddComponent<platform::Canvas>();
    auto& element = engine().CreateObject("Title", &canvas.Object());
    element.AddComponent<platform::RectTransform>(
        platform::RectDef::At(platform::anchor::kCenter, {}, {100, 80}));
    auto& text = element.AddComponent<CurvedText>("Playroom", 60);
    text.wrapAngle = 180;
    Step(2);
    // R is 50 here: 2π × 50 = 314.159, and 180 of 360 degrees makes the width half of that.
    EXPECT_NEAR(text.circumference(), 314.159f, 0.01f);
    EXPECT_NEAR(element.GetComponent<platform::RectTransform>()->Size().x, 157.08f, 0.01f);
    EXPECT_EQ(element.GetComponent<platform::RectTransform>()->Size().y, 80);

    text.radius = 0;
    text.scaleFactor = -3;
    Step();
    // Zero and negative settings are raised to 0.001, which keeps R above zero for x ÷ R.
    EXPECT_FLOAT_EQ(text.radius, 0.001f);
    EXPECT_FLOAT_EQ(text.scaleFactor, 0.001f);
}

TEST_F(Arc, EveryGlyphVertexLiesOnItsCircle) {
    auto& canvas = engine().CreateObject("Canvas").AddComponent<platform::Canvas>();
    auto& element = engine().CreateObject("Title", &canvas.Object());
    element.AddComponent<platform::RectTransform>(
        platform::RectDef::At(platform::anchor::kCenter, {}, {600, 200}));
    auto& text = element.AddComponent<CurvedText>("Playroom", 80);
    text.radius = 3;
    text.wrapAngle = 90;
    Step(2);

    // The flat layout the arc starts from: the same text without the modifier.
    auto& flatElement = engine().CreateObject("Flat", &canvas.Object());
    flatElement.AddComponent<platform::RectTransform>(
        platform::RectDef::At(platform::anchor::kCenter, {}, {600, 200}));
    auto& flat = flatElement.AddComponent<platform::Text>("Playroom", 80);
    // The arc has changed its own width, and the layout depends on the box, so the flat text needs
    // the same one.
    flatElement.GetComponent<platform::RectTransform>()->SetSize(
        element.GetComponent<platform::RectTransform>()->Size());
    Step();

    const auto& bent = text.Vertices();
    const auto& straight = flat.Vertices();
    ASSERT_EQ(bent.size(), straight.size());
    // Four vertices for each of eight letters; without this, an empty mesh would pass the loop.
    ASSERT_GE(bent.size(), 4u * 8);
    const float r = 300;
    for (std::size_t i = 0; i < bent.size(); ++i) {
        // For example, a flat point (150, 0) has the angle 0.5 and lands near (143.8, −36.7).
        const platform::Vec2 p = straight[i].position, q = bent[i].position;
        // Distance from the centre (0, −R) is R + y, and the angle from the top is x ÷ R.
        const platform::Vec2 fromCentre{q.x, q.y + r};
        EXPECT_NEAR(fromCentre.Length(), r + p.y, 0.01f);
        // With x passed first, atan2 measures from the upward axis, so the top of the circle is 0.
        EXPECT_NEAR(std::atan2(fromCentre.x, fromCentre.y), p.x / r, 1e-4f);
        EXPECT_EQ(bent[i].uv, straight[i].uv);
    }
}

}  // namespace

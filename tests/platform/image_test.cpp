// Image draws its rect (or the sprite fitted in it) in world units and, when it blocks, keeps presses
// from the play field only where it is drawn.
#include "platform/image.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component_fields.h"
#include "platform/draw_list.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing::UiTest;

class ImageTest : public UiTest {};

TEST_F(ImageTest, DrawsItsRectInWorldUnitsWithTintAndAlpha) {
    // The default tint and alpha would hide mistakes, so both are set: green and blue are halved
    // by the tint, alpha only by the object.
    Sprite picture{"star", "Sprites/ui", {}, 400, 200, 216, {0.5f, 0.5f}};
    // The rect is centred 108 canvas units right of the screen centre and is 216 wide, so it spans
    // x 0 to 216 and y -54 to 54. At 108 canvas units per world unit that is x 0 to 2 and y -0.5
    // to 0.5.
    SceneObject& e = Element("image", RectDef::At(anchor::kCenter, {108, 0}, {216, 108}));
    auto& image = e.AddComponent<Image>(&picture, Color{1, 0.5f, 0.5f, 1});
    e.SetAlpha(0.5f);

    DrawList list;
    image.AppendTo(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& quad = list.commands[0];
    EXPECT_EQ(quad.texture.sprite, &picture);
    ASSERT_EQ(quad.vertices.size(), 4u);
    // Two triangles share the diagonal from vertex 0 (lower left) to vertex 2 (upper right), so
    // checking those two corners fixes the whole quad.
    EXPECT_EQ(quad.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // 216 × 108 canvas units = 2 × 1 world units, centred 1 unit right of the screen centre.
    EXPECT_NEAR(quad.vertices[0].position.x, 0, 1e-5);
    EXPECT_NEAR(quad.vertices[0].position.y, -0.5f, 1e-5);
    EXPECT_NEAR(quad.vertices[2].position.x, 2, 1e-5);
    EXPECT_NEAR(quad.vertices[2].position.y, 0.5f, 1e-5);
    // Texture v runs downwards while world y runs upwards: the lower left corner takes v 1 and the
    // upper right takes v 0.
    EXPECT_EQ(quad.vertices[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(quad.vertices[2].uv, (Vec2{1, 0}));
    // The vertex alpha is the tint's alpha times the object's, 1 × 0.5.
    EXPECT_EQ(quad.vertices[0].color, (Color{1, 0.5f, 0.5f, 0.5f}));

    // Without a sprite a picture (one that failed to load) is left out; a plain-colour image fills its rect.
    image.sprite = nullptr;
    // AppendTo adds to what the list already holds, so the earlier quad must go before an empty
    // list can prove anything.
    list.commands.clear();
    image.AppendTo(list);
    EXPECT_TRUE(list.commands.empty());
    image.plainColour = true;
    image.AppendTo(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, TextureRef{});
}

// The sprite is scaled by the smaller of the two side ratios and centred. The wide one gets
// min(300/400, 300/200) = 0.75 and becomes 300 × 150; the tall one gets min(300/100, 300/300) = 1
// and stays 100 × 300.
TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Sprite wide{"wide", "Sprites/ui", {}, 400, 200};
    Sprite tall{"tall", "Sprites/ui", {}, 100, 300};
    SceneObject& e = Element("image", RectDef::At(anchor::kCenter, {}, {300, 300}));
    auto& image = e.AddComponent<Image>(&wide);
    image.preserveAspect = true;
    EXPECT_EQ(image.DrawnRect().min, (Vec2{-150, -75}));
    EXPECT_EQ(image.DrawnRect().max, (Vec2{150, 75}));
    // DrawnRect works from the current fields, so a new sprite or flag shows in the very next
    // call.
    image.sprite = &tall;
    EXPECT_EQ(image.DrawnRect().min, (Vec2{-50, -150}));
    image.preserveAspect = false;
    EXPECT_EQ(image.DrawnRect().min, (Vec2{-150, -150}));
}

// Each case starts from an image that blocks, changes one thing, and taps a world target behind
// it. The rule is that an image which draws nothing at the pressed point must let the press
// through.
TEST_F(ImageTest, BlocksPressesOnlyWhereItIsDrawn) {
    struct Case {
        std::string name;
        // Runs after blocksPresses is set to true, so a case can turn it off again.
        std::function<void(SceneObject&, Image&)> set;
        bool worldGetsPress;
    };
    const std::vector<Case> cases{
        {"blocking", [](SceneObject&, Image&) {}, false},
        {"not blocking", [](SceneObject&, Image& i) { i.blocksPresses = false; }, true},
        {"colour alpha 0", [](SceneObject&, Image& i) { i.color.a = 0; }, true},
        {"object alpha 0", [](SceneObject& o, Image&) { o.SetAlpha(0); }, true},
        {"scale 0",
         [](SceneObject& o, Image&) {
             // Zero on x alone is enough, as the rect then has no width left to press.
             o.SetLocalScale({0, 1, 1});
         },
         true},
        {"inactive", [](SceneObject& o, Image&) { o.SetActive(false); }, true},
        {"press outside its fitted sprite", [](SceneObject&, Image& i) { i.preserveAspect = true; }, true},
        {"its picture missing", [](SceneObject&, Image& i) { i.sprite = nullptr; }, true},
        {"a plain colour",
         [](SceneObject&, Image& i) {
             // Differs from the missing picture only by the flag: the rect is filled again, so it
             // blocks again.
             i.sprite = nullptr;
             i.plainColour = true;
         },
         false},
    };
    // At 4:1 the fitted sprite is a strip a quarter as high as it is wide, which leaves rect above
    // it for the tap to land in.
    Sprite wide{"wide", "Sprites/ui", {}, 400, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case, so its press count holds this case's tap alone.
        auto& world = WorldTarget({0, 3});
        SceneObject& dim = Element("dim", RectDef::Fill());
        auto& image = dim.AddComponent<Image>(&wide, Color{0, 0, 0, 0.6f});
        image.blocksPresses = true;
        c.set(dim, image);
        Tap({0, 3}, {0, 3});  // inside the rect, above the strip the fitted sprite covers
        EXPECT_EQ(world.presses, c.worldGetsPress ? 1 : 0);
        // Both objects go, and the Step lets the frame remove them, so that nothing left over can
        // take or block the next case's tap.
        engine().Destroy(&dim);
        engine().Destroy(&world.Object());
        Step();
    }
}

TEST_F(ImageTest, LeavesPressesToTheButtonOnItsObject) {
    SceneObject& e = Element("button", RectDef::At(anchor::kCenter, {}, {200, 100}));
    auto& button = e.AddComponent<Button>();
    auto& image = e.AddComponent<Image>();  // added after the button, so drawn and tested above it
    // With no sprite, the image draws and blocks only because of this flag; without it the button
    // would get its click whatever the blocking rule did.
    image.plainColour = true;
    image.blocksPresses = true;
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImageTest, InspectShowsLookFields) {
    Sprite on{"sound_on", "Sprites/ui", {}, 10, 10};
    SceneObject& e = Element("sound", RectDef::Fill());
    auto& image = e.AddComponent<Image>(&on, Color{1, 0, 0, 1});
    Inspector inspector;
    image.Inspect(inspector);
    EXPECT_EQ(inspector.Json()["sprite"], "Sprites/ui/sound_on");
    EXPECT_EQ(inspector.Json()["color"], nlohmann::json({1.0, 0.0, 0.0, 1.0}));
    image.sprite = nullptr;
    // The same inspector is written to again, so the empty string must replace the earlier path
    // and not just be left out.
    image.Inspect(inspector);
    EXPECT_EQ(inspector.Json()["sprite"], "");
}

}  // namespace
}  // namespace platform

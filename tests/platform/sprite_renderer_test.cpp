// A sprite's quad: size from its pixels, pivot, the object's world transform, flips, tint and alpha.
#include "platform/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <vector>

#include "headless_fixture.h"
#include "platform/component_fields.h"
#include "platform/draw_list.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// 200 × 100 pixels at 100 per unit: 2 × 1 units.
Sprite Wide(Vec2 pivot = {0.5f, 0.5f}) {
    // The sprite is filled in by hand and no picture is loaded: the tests below look only at
    // geometry, at the sprite's address and at its path.
    Sprite s;
    s.name = "wide";
    s.resourcePath = "Sprites/test";
    s.width = 200;
    s.height = 100;
    s.pixelsPerUnit = 100;
    // The pivot is a fraction of the size counted from the bottom-left corner: {0, 0} puts that
    // corner on the object's origin, {0.5, 0.5} the centre.
    s.pivot = pivot;
    return s;
}

// Compares per axis with an absolute tolerance, as turned corners go through sines and cosines and
// rarely land on exact values.
MATCHER_P(Near, expected, "") {
    return std::fabs(arg.x - expected.x) < 1e-4f && std::fabs(arg.y - expected.y) < 1e-4f;
}

using SpriteRendererTest = HeadlessTest;

TEST_F(SpriteRendererTest, QuadFollowsPivotAndWorldTransform) {
    struct Case {
        const char* what;
        Vec2 pivot;
        std::function<SceneObject&(Engine&)> place;  // returns the object to draw on
        bool flipX, flipY;
        // The order follows the picture, not the screen: after a flip or a turn the first entry is
        // still where the picture's own bottom-left went.
        std::array<Vec2, 4>
            corners;  // where the picture's bottom-left, bottom-right, top-right, top-left land
    };
    const std::vector<Case> cases = {
        {"centre pivot at the origin",
         {0.5f, 0.5f},
         [](Engine& e) -> SceneObject& { return e.CreateObject("o"); },
         false,
         false,
         {{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}}},
        {"bottom-left pivot, moved",
         {0, 0},
         [](Engine& e) -> SceneObject& {
             SceneObject& o = e.CreateObject("o");
             // The depth of 7 must leave the corners alone; only x and y move them.
             o.SetLocalPosition({3, 2, 7});
             return o;
         },
         false,
         false,
         {{{3, 2}, {5, 2}, {5, 3}, {3, 3}}}},
        {"scaled",
         {0.5f, 0.5f},
         [](Engine& e) -> SceneObject& {
             SceneObject& o = e.CreateObject("o");
             // The half extents 1 × 0.5 become 2 × 1.5, as x and y scale separately.
             o.SetLocalScale({2, 3, 1});
             return o;
         },
         false,
         false,
         {{{-2, -1.5f}, {2, -1.5f}, {2, 1.5f}, {-2, 1.5f}}}},
        {"turned a quarter",
         {0.5f, 0.5f},
         [](Engine& e) -> SceneObject& {
             SceneObject& o = e.CreateObject("o");
             // Degrees, counterclockwise: (x, y) goes to (-y, x), so the bottom-left corner (-1,
             // -0.5) lands on (0.5, -1).
             o.SetLocalRotation(90);
             return o;
         },
         false,
         false,
         {{{0.5f, -1}, {0.5f, 1}, {-0.5f, 1}, {-0.5f, -1}}}},
        {"child of a moved, turned, scaled parent",
         {0.5f, 0.5f},
         [](Engine& e) -> SceneObject& {
             SceneObject& parent = e.CreateObject("parent");
             parent.SetLocalPosition({10, 0, 0});
             parent.SetLocalRotation(90);
             parent.SetLocalScale({2, 2, 1});
             SceneObject& o = e.CreateObject("o", &parent);
             // The parent scales first, then turns, then moves: (1, 0) becomes (2, 0), then (0,
             // 2), then (10, 2). The picture's half extents double to 2 × 1 and swap axes with the
             // turn.
             o.SetLocalPosition({1, 0, 0});  // world (10, 2)
             return o;
         },
         false,
         false,
         {{{11, 0}, {11, 4}, {9, 4}, {9, 0}}}},
        {"flipped in x about the object's origin",
         {0, 0.5f},
         [](Engine& e) -> SceneObject& { return e.CreateObject("o"); },
         true,
         false,
         {{{0, -0.5f}, {-2, -0.5f}, {-2, 0.5f}, {0, 0.5f}}}},
        {"flipped in y",
         {0.5f, 0},
         [](Engine& e) -> SceneObject& { return e.CreateObject("o"); },
         false,
         true,
         {{{-1, 0}, {1, 0}, {1, -1}, {-1, -1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list built below must hold exactly one command, so what the previous case placed has
        // to go first. Destroying the roots takes their children along.
        for (SceneObject* root : engine().Roots()) engine().Destroy(root);
        Step();
        const Sprite sprite = Wide(c.pivot);
        auto& renderer = c.place(engine()).AddComponent<SpriteRenderer>(&sprite);
        // A flip mirrors about the pivot, not the picture's centre: with the pivot on the left
        // edge, a picture spanning x 0 to 2 then spans 0 to -2.
        renderer.flipX = c.flipX;
        renderer.flipY = c.flipY;

        const DrawList& list = engine().GetRenderer().BuildList();
        ASSERT_EQ(list.commands.size(), 1u);
        const DrawCommand& quad = list.commands[0];
        // Compared by address: the command refers to this very sprite object, not to an equal one.
        EXPECT_EQ(quad.texture.sprite, &sprite);
        ASSERT_EQ(quad.vertices.size(), 4u);
        // These stay the same in the flipped cases too, because a flip moves the positions and
        // leaves the texture coordinates as they are.
        const std::array<Vec2, 4> uv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};  // the picture's corners, v down
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_THAT(quad.vertices[i].position, Near(c.corners[i])) << "corner " << i;
            EXPECT_EQ(quad.vertices[i].uv, uv[i]) << "corner " << i;
        }
        // Two triangles that share the diagonal from bottom-left to top-right.
        EXPECT_EQ(quad.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));

        // Grown from the first corner, as no corner is sure to be the minimum: in the quarter
        // turn, corner 0 has the largest x and the smallest y.
        WorldRect expected{c.corners[0], c.corners[0]};
        for (const Vec2 p : c.corners) {
            expected.min = {std::min(expected.min.x, p.x), std::min(expected.min.y, p.y)};
            expected.max = {std::max(expected.max.x, p.x), std::max(expected.max.y, p.y)};
        }
        EXPECT_THAT(renderer.WorldBounds().min, Near(expected.min));
        EXPECT_THAT(renderer.WorldBounds().max, Near(expected.max));
    }
}

// The bounds are an upright box around the turned corners, so they are larger than the picture
// itself.
TEST_F(SpriteRendererTest, BoundsOfATurnedSpriteHoldItsCorners) {
    const Sprite sprite = Wide();
    SceneObject& o = engine().CreateObject("o");
    o.SetLocalRotation(45);
    const WorldRect bounds = o.AddComponent<SpriteRenderer>(&sprite).WorldBounds();
    const float half = 1.5f / std::sqrt(2.0f);  // (1 + 0.5) / √2 on each axis
    EXPECT_THAT(bounds.min, Near(Vec2{-half, -half}));
    EXPECT_THAT(bounds.max, Near(Vec2{half, half}));
    // Probes just inside and just outside the top edge, at about 1.06. The inner point is within
    // the box though the turned picture does not reach it.
    EXPECT_TRUE(bounds.Contains({0, half - 0.01f}));
    EXPECT_FALSE(bounds.Contains({0, half + 0.01f}));
}

TEST_F(SpriteRendererTest, TintTimesWorldAlpha) {
    const Sprite sprite = Wide();
    SceneObject& parent = engine().CreateObject("parent");
    parent.SetAlpha(0.5f);
    SceneObject& o = engine().CreateObject("o", &parent);
    o.SetAlpha(0.5f);
    // The tint's alpha is multiplied by the object's and the parent's: 0.8 × 0.5 × 0.5 = 0.2. Red,
    // green and blue are not scaled by it.
    o.AddComponent<SpriteRenderer>(&sprite, Color{1, 0.5f, 0.25f, 0.8f});
    const DrawList& list = engine().GetRenderer().BuildList();
    ASSERT_EQ(list.commands.size(), 1u);
    for (const DrawVertex& v : list.commands[0].vertices) EXPECT_EQ(v.color, (Color{1, 0.5f, 0.25f, 0.2f}));
}

TEST_F(SpriteRendererTest, QuadsOfOnePictureInARowShareACommand) {
    // The two sprites have equal contents but different addresses, and that alone must keep their
    // quads in separate commands.
    const Sprite a = Wide(), b = Wide();
    for (float x : {0.0f, 1.0f}) {
        SceneObject& o = engine().CreateObject("a");
        o.SetLocalPosition({x, 0, 0});
        o.AddComponent<SpriteRenderer>(&a);
    }
    // None of these objects sets a sorting order, so they are drawn in the order they were
    // created.
    engine().CreateObject("b").AddComponent<SpriteRenderer>(&b);
    engine().CreateObject("a again").AddComponent<SpriteRenderer>(&a);

    const DrawList& list = engine().GetRenderer().BuildList();
    ASSERT_EQ(list.commands.size(), 3u);  // a a | b | a: order is kept, only neighbours join
    const DrawCommand& shared = list.commands[0];
    EXPECT_EQ(shared.texture.sprite, &a);
    ASSERT_EQ(shared.vertices.size(), 8u);
    // Indices count from the start of the command's shared vertices, so the second quad's are the
    // first's plus 4.
    EXPECT_EQ(shared.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // The second object stands at x = 1 and its picture reaches 1 unit to the left, so its
    // bottom-left corner is at x = 0.
    EXPECT_THAT(shared.vertices[4].position, Near(Vec2{0, -0.5f}));  // the second quad, one unit right
    EXPECT_EQ(list.commands[1].texture.sprite, &b);
    EXPECT_EQ(list.commands[2].texture.sprite, &a);
}

TEST_F(SpriteRendererTest, InspectShowsPictureTintAndOrder) {
    const Sprite sprite = Wide();
    auto& renderer = engine().CreateObject("o").AddComponent<SpriteRenderer>(&sprite, Color{1, 0, 0, 1});
    renderer.sortingOrder = 3;
    renderer.flipX = true;
    Inspector inspector;
    renderer.Inspect(inspector);
    const auto& json = inspector.Json();
    // The resource path and the sprite's name, joined by a slash.
    EXPECT_EQ(json["sprite"], "Sprites/test/wide");
    EXPECT_EQ(json["color"], nlohmann::json({1.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(json["sortingOrder"], 3);
    EXPECT_EQ(json["flipX"], true);
    EXPECT_EQ(json["flipY"], false);
    EXPECT_EQ(json["enabled"], true);

    // A renderer may be left without a sprite; inspecting it must then give an empty name. A fresh
    // inspector keeps the earlier values out of the check.
    renderer.sprite = nullptr;
    Inspector empty;
    renderer.Inspect(empty);
    EXPECT_EQ(empty.Json()["sprite"], "");
}

}  // namespace
}  // namespace platform

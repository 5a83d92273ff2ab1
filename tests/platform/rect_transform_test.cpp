// RectTransform places elements by anchors, pivot and size in the parent rect, nested and stretched, and
// keeps moves made by others.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform {
namespace {

using testing::UiTest;

class RectLayout : public UiTest {};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(RectLayout, AnchorsPlaceThePivotInTheCanvas) {
    struct Case {
        std::string name;
        RectDef def;
        Vec2 local;  // expected local position (canvas units from the canvas centre)
        Vec2 size;
    };
    const std::vector<Case> cases{
        {"bottom-left",
         RectDef::At(anchor::kBottomLeft, {10, 20}, {100, 50}, {0, 0}),
         {-950, -520},
         {100, 50}},
        {"bottom", RectDef::At(anchor::kBottom, {0, 20}, {100, 50}, {0.5f, 0}), {0, -520}, {100, 50}},
        {"bottom-right",
         RectDef::At(anchor::kBottomRight, {-10, 20}, {100, 50}, {1, 0}),
         {950, -520},
         {100, 50}},
        {"left", RectDef::At(anchor::kLeft, {10, 0}, {100, 50}, {0, 0.5f}), {-950, 0}, {100, 50}},
        {"centre", RectDef::At(anchor::kCenter, {30, 40}, {100, 50}), {30, 40}, {100, 50}},
        {"right", RectDef::At(anchor::kRight, {-10, 0}, {100, 50}, {1, 0.5f}), {950, 0}, {100, 50}},
        {"top-left", RectDef::At(anchor::kTopLeft, {10, -20}, {100, 50}, {0, 1}), {-950, 520}, {100, 50}},
        {"top", RectDef::At(anchor::kTop, {0, -20}, {100, 50}, {0.5f, 1}), {0, 520}, {100, 50}},
        {"top-right", RectDef::At(anchor::kTopRight, {-10, -20}, {100, 50}, {1, 1}), {950, 520}, {100, 50}},
        {"pivot off the anchor",
         RectDef::At(anchor::kTopRight, {}, {100, 50}, {0.5f, 0.5f}),
         {960, 540},
         {100, 50}},
        {"fill with inset", RectDef::Fill(10), {0, 0}, {1900, 1060}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-40, 80}}, {0, 535}, {1880, 80}},
        {"left column", {{0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {200, 0}}, {-940, 0}, {200, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& e = Element(c.name, c.def);
        ExpectNear(e.LocalPosition().XY(), c.local);
        ExpectNear(Rect(e).Size(), c.size);
        engine().Destroy(&e);
    }
}

TEST_F(RectLayout, ChildrenAreLaidOutInTheirParentsRect) {
    SceneObject& panel = Element("panel", RectDef::At(anchor::kTopLeft, {100, -50}, {400, 300}, {0, 1}));
    SceneObject& badge = Element("badge", RectDef::At(anchor::kBottomRight, {}, {50, 50}, {1, 0}), &panel);
    SceneObject& inner = Element("inner", RectDef::Fill(20), &panel);
    SceneObject& dot = Element("dot", RectDef::At(anchor::kTop, {}, {10, 10}, {0.5f, 1}), &inner);

    ExpectNear(panel.LocalPosition().XY(), {-860, 490});
    ExpectNear(badge.LocalPosition().XY(), {400, -300});
    const auto panelCorners = Rect(panel).WorldCorners();
    const auto badgeCorners = Rect(badge).WorldCorners();
    ExpectNear(badgeCorners[1], panelCorners[1], 1e-5f);  // bottom-right on the panel's bottom-right
    ExpectNear(Rect(inner).Size(), {360, 260});
    ExpectNear(inner.LocalPosition().XY(), {200, -150});  // the panel's centre, from its top-left pivot
    ExpectNear(dot.LocalPosition().XY(), {0, 130});       // the inner rect's top edge

    // Resizing the parent moves what hangs on its far edges.
    Rect(panel).SetSize({600, 300});
    ExpectNear(badge.LocalPosition().XY(), {600, -300});
    ExpectNear(Rect(inner).Size(), {560, 260});
}

TEST_F(RectLayout, ScreenAspectReachesEdgeAnchoredAndStretchedElements) {
    SceneObject& corner = Element("corner", RectDef::At(anchor::kTopRight, {-10, -10}, {100, 100}, {1, 1}));
    SceneObject& bar = Element("bar", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 80}});
    SceneObject& tab = Element("tab", RectDef::At(anchor::kRight, {}, {20, 20}, {1, 0.5f}), &bar);
    engine().MainCamera().SetLayoutAspect(Camera::kTabletAspect);  // a 4:3 field on the 4:3 screen
    backend().SetScreenSize({1024, 768});
    Step();
    ExpectNear(corner.LocalPosition().XY(), {710, 530});
    ExpectNear(Rect(bar).Size(), {1440, 80});
    ExpectNear(tab.LocalPosition().XY(), {720, -40});
}

TEST_F(RectLayout, MovesByOthersAreKeptAndFollowTheAnchor) {
    SceneObject& e = Element("e", RectDef::At(anchor::kRight, {-100, 0}, {50, 50}));
    auto& rect = Rect(e);
    e.SetLocalPosition({800, 30, 2});  // an animation moved it
    Step();
    ExpectNear(e.LocalPosition().XY(), {800, 30});
    EXPECT_FLOAT_EQ(e.LocalPosition().z, 2) << "layout keeps z";
    ExpectNear(rect.AnchoredPosition(), {-160, 30});

    engine().MainCamera().SetLayoutAspect(Camera::kTabletAspect);
    backend().SetScreenSize({1024, 768});
    Step();
    ExpectNear(e.LocalPosition().XY(), {560, 30});  // the moved element keeps its distance from its anchor

    e.SetPosition({0, 0, 0});  // game code puts it on the play field's centre
    ExpectNear(rect.AnchoredPosition(), {-720, 0});
    rect.SetAnchor(anchor::kCenter);  // a new anchor keeps anchoredPosition, so the element moves with it
    ExpectNear(e.LocalPosition().XY(), {-720, 0});
    rect.SetAnchoredPosition({5, 5});
    ExpectNear(e.LocalPosition().XY(), {5, 5});
}

TEST_F(RectLayout, AnElementMovedUnderAnotherParentIsLaidOutInItsRectNextFrame) {
    SceneObject& panel = Element("panel", RectDef::At(anchor::kTopLeft, {100, -50}, {400, 300}, {0, 1}));
    SceneObject& badge = Element("badge", RectDef::At(anchor::kBottomRight, {}, {50, 50}, {1, 0}));
    ExpectNear(badge.LocalPosition().XY(), {960, -540});
    Step(3);  // frames where nothing changed parent leave the layout as it is
    badge.SetParent(&panel, false);
    Step();
    ExpectNear(badge.LocalPosition().XY(), {400, -300});  // the panel's bottom-right, from its top-left pivot
    Rect(panel).SetSize({600, 300});
    ExpectNear(badge.LocalPosition().XY(), {600, -300});
}

TEST_F(RectLayout, SetSizeKeepsStretchedAnchorsAndHitTestFollowsTheRect) {
    SceneObject& e = Element("e", RectDef::Fill());
    auto& rect = Rect(e);
    rect.SetSize({200, 100});
    ExpectNear(rect.Size(), {200, 100});
    EXPECT_EQ(rect.AnchorMax(), (Vec2{1, 1}));
    EXPECT_TRUE(rect.ContainsWorldPoint({99 * kUnit, 49 * kUnit}));
    EXPECT_FALSE(rect.ContainsWorldPoint({101 * kUnit, 0}));
    e.SetLocalRotation(90);  // turned, the rect is tall
    EXPECT_TRUE(rect.ContainsWorldPoint({0, 99 * kUnit}));
    EXPECT_FALSE(rect.ContainsWorldPoint({99 * kUnit, 0}));
    e.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.ContainsWorldPoint({0, 0}));
}

}  // namespace
}  // namespace platform

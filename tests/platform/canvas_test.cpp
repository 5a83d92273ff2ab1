// The canvas lies on the play field: canvas units map to world units at 16:9 and 4:3, wider and narrower
// screens, and a screen resize reaches the layout before the pointer step hit-tests it.
#include <vector>

#include "platform/button.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing::UiTest;

class CanvasMapping : public UiTest {};

TEST_F(CanvasMapping, CanvasUnitsMapToTheWorldAtBothAspects) {
    struct Case {
        Vec2 screen;
        float layoutAspect;
        float canvasWidth;
        float halfWidth;  // world units
    };
    const float wide = Camera::kWideAspect, tablet = Camera::kTabletAspect;
    const std::vector<Case> cases{
        {{1920, 1080}, wide, 1920, 8.8889f},   {{1280, 720}, wide, 1920, 8.8889f},
        {{2560, 1080}, wide, 2560, 11.8519f},  // wider: more on both sides
        {{1024, 768}, wide, 1920, 8.8889f},    // narrower: the whole 16:9 field between bars
        {{700, 700}, wide, 1920, 8.8889f},     {{1024, 768}, tablet, 1440, 6.6667f},
        {{1440, 1080}, tablet, 1440, 6.6667f}, {{1920, 1080}, tablet, 1920, 8.8889f},
        {{600, 900}, tablet, 1440, 6.6667f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.screen.x) + "x" + ::testing::PrintToString(c.screen.y) +
                     " layout " + ::testing::PrintToString(c.layoutAspect));
        engine().MainCamera().SetLayoutAspect(c.layoutAspect);
        backend().SetScreenSize(c.screen);
        Step();
        EXPECT_NEAR(canvas().Size().x, c.canvasWidth, 1e-3);
        EXPECT_FLOAT_EQ(canvas().Size().y, 1080);
        const Vec2 corner = canvas().CanvasToWorld({c.canvasWidth / 2, 540});
        EXPECT_NEAR(corner.x, c.halfWidth, 1e-3);
        EXPECT_NEAR(corner.y, 5, 1e-4);
        const Vec2 some = canvas().CanvasToWorld({108, -216});
        EXPECT_NEAR(some.x, 1, 1e-5);
        EXPECT_NEAR(some.y, -2, 1e-5);
        const Vec2 back = canvas().WorldToCanvas(some);
        EXPECT_NEAR(back.x, 108, 1e-3);
        EXPECT_NEAR(back.y, -216, 1e-3);
    }
}

TEST_F(CanvasMapping, ElementsHaveWorldPositions) {
    SceneObject& corner = Element("corner", RectDef::At(anchor::kTopRight, {-100, -50}, {200, 100}, {1, 1}));
    EXPECT_NEAR(corner.Position().x, 8.8889f - 100 * kUnit, 1e-4);
    EXPECT_NEAR(corner.Position().y, 5 - 50 * kUnit, 1e-4);
    EXPECT_NEAR(corner.LossyScale().x, kUnit, 1e-7);
}

TEST_F(CanvasMapping, PressAfterResizeHitsTheNewLayoutInTheSameFrame) {
    SceneObject& corner = Element("corner", RectDef::At(anchor::kTopRight, {}, {100, 100}, {1, 1}));
    auto& button = corner.AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Step();

    // The frame that first sees the 4:3 screen also carries the press, at the new top-right corner.
    engine().MainCamera().SetLayoutAspect(Camera::kTabletAspect);
    backend().SetScreenSize({1024, 768});
    Camera after;
    after.SetLayoutAspect(Camera::kTabletAspect);
    after.SetScreenSize({1024, 768});
    const Vec2 screen = after.WorldToScreen({6.6667f - 50 * kUnit, 5 - 50 * kUnit, 0});
    backend().Queue({InputEvent::Kind::PointerDown, screen});
    backend().Queue({InputEvent::Kind::PointerUp, screen});
    Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform

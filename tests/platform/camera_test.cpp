// The camera fits the layout's field on any screen: a wider screen shows more on both sides, a narrower
// one the whole field between bars above and below; the pointer maps through the same band.
#include "platform/camera.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

TEST(Camera, FitsTheLayoutsFieldOnEveryScreenAndMapsThePointerThroughIt) {
    struct Case {
        Vec2 screen;
        float layoutAspect;
        float halfWidth;  // world units shown either side of the centre
        float bandTop;    // pixels of the bar above the field
        float pixelsPerUnit;
    };
    const float wide = Camera::kWideAspect, tablet = Camera::kTabletAspect;
    const std::vector<Case> cases{
        {{1920, 1080}, wide, 8.8889f, 0, 108},
        {{2560, 1080}, wide, 11.8519f, 0, 108},  // wider: more on both sides, no bars
        {{800, 600}, wide, 8.8889f, 75, 45},     // narrower: a band 800 × 450
        {{700, 700}, wide, 8.8889f, 153.125f, 39.375f},
        {{600, 900}, tablet, 6.6667f, 225, 45},
        {{1440, 1080}, tablet, 6.6667f, 0, 108},
        {{1920, 1080}, tablet, 8.8889f, 0, 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.screen.x) + "x" + ::testing::PrintToString(c.screen.y));
        Camera camera;
        camera.SetLayoutAspect(c.layoutAspect);
        camera.SetScreenSize(c.screen);
        EXPECT_NEAR(camera.HalfWidth(), c.halfWidth, 1e-3);
        const FieldView view = camera.View();
        EXPECT_NEAR(view.origin.y, c.bandTop, 1e-3);
        EXPECT_NEAR(view.size.y, c.screen.y - 2 * c.bandTop, 1e-3);
        EXPECT_NEAR(view.pixelsPerUnit, c.pixelsPerUnit, 1e-3);
        if (c.bandTop == 0) {
            EXPECT_EQ(view.size, c.screen) << "exactly the screen: no sliver of a bar";
        }

        // The band's corners are the field's corners; a pixel on a bar lies beyond the field.
        const Vec3 topLeft = camera.ScreenToWorld({0, c.bandTop});
        EXPECT_NEAR(topLeft.x, -c.halfWidth, 1e-3);
        EXPECT_NEAR(topLeft.y, Camera::kHalfHeight, 1e-3);
        EXPECT_EQ(topLeft.z, 0);
        const Vec3 bottomRight = camera.ScreenToWorld({c.screen.x, c.screen.y - c.bandTop});
        EXPECT_NEAR(bottomRight.x, c.halfWidth, 1e-3);
        EXPECT_NEAR(bottomRight.y, -Camera::kHalfHeight, 1e-3);
        if (c.bandTop > 0) {
            EXPECT_GT(camera.ScreenToWorld({0, c.bandTop / 2}).y, Camera::kHalfHeight);
        }
        const Vec2 back = camera.WorldToScreen({1.5f, -2.25f, 0});
        const Vec3 there = camera.ScreenToWorld(back);
        EXPECT_NEAR(there.x, 1.5f, 1e-4);
        EXPECT_NEAR(there.y, -2.25f, 1e-4);
    }
}

}  // namespace
}  // namespace platform

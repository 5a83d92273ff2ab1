// Slider keeps its value in 0..1, shows it with its fill and handle, and follows drags when interactable.
#include "platform/slider.h"

#include <cmath>
#include <vector>

#include "platform/image.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing::UiTest;

// A 432 × 54 canvas-unit track (4 × 0.5 world units) at the screen centre: x = −2 is 0, x = 2 is 1.
class SliderTest : public UiTest {
protected:
    SliderTest()
        : track_(Element("progress", RectDef::At(anchor::kCenter, {}, {432, 54}))),
          fill_(Element("fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, &track_)),
          handle_(Element("handle", RectDef::At(anchor::kCenter, {}, {54, 108}), &track_)),
          slider_(track_.AddComponent<Slider>()) {
        fill_.AddComponent<Image>();
        slider_.SetFill(fill_.GetComponent<RectTransform>());
        slider_.SetHandle(handle_.GetComponent<RectTransform>());
        slider_.AddValueChangedListener([this](float v) { heard_.push_back(v); });
    }

    SceneObject& track_;
    SceneObject& fill_;
    SceneObject& handle_;
    Slider& slider_;
    std::vector<float> heard_;
};

TEST_F(SliderTest, ValueIsClampedAndListenersHearOnlyChanges) {
    struct Case {
        float set, value;
    };
    const std::vector<Case> cases{{0.25f, 0.25f}, {-1, 0}, {2, 1}, {1, 1}, {std::nanf(""), 0}, {0.5f, 0.5f}};
    for (const Case& c : cases) slider_.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_.Value(), 0.5f);
    EXPECT_EQ(heard_, (std::vector<float>{0.25f, 0, 1, 0, 0.5f}));
    slider_.SetValueWithoutNotify(0.75f);
    EXPECT_FLOAT_EQ(slider_.Value(), 0.75f);
    EXPECT_EQ(heard_.size(), 5u);
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    slider_.SetValue(0.25f);
    const auto fill = Rect(fill_).WorldCorners();
    EXPECT_NEAR(fill[0].x, -2, 1e-4);  // from the track's left
    EXPECT_NEAR(fill[1].x, -1, 1e-4);  // to a quarter of it
    EXPECT_NEAR(fill[2].y, 0.25f, 1e-4);
    EXPECT_NEAR(handle_.Position().x, -1, 1e-4);
    EXPECT_NEAR(Rect(handle_).Size().y, 54 + 108, 1e-3) << "handle height adds to the track's";
}

TEST_F(SliderTest, DragSetsTheValueOnlyWhenInteractable) {
    auto& world = WorldTarget({0, 0}, {6, 6});
    PointerDown({-1, 0});
    Step();
    EXPECT_FLOAT_EQ(slider_.Value(), 0.25f);
    PointerMove({1, 3});  // off the track: the drag still follows x
    Step();
    EXPECT_FLOAT_EQ(slider_.Value(), 0.75f);
    PointerMove({5, 0});
    Step();
    EXPECT_FLOAT_EQ(slider_.Value(), 1);
    PointerUp({5, 0});
    Step();
    PointerMove({-1, 0});
    Step();
    EXPECT_FLOAT_EQ(slider_.Value(), 1) << "no drag after the release";

    slider_.interactable = false;
    Tap({-1, 0}, {-1, 0});
    EXPECT_FLOAT_EQ(slider_.Value(), 1);
    EXPECT_EQ(world.presses, 0) << "a slider that is not interactable still takes the press";
    Tap({2, 0.6f}, {2, 0.6f});  // on the handle (at the value 1), above the track
    EXPECT_EQ(world.presses, 0);
    Tap({2, 1.5f}, {2, 1.5f});
    EXPECT_EQ(world.presses, 1);
}

TEST_F(SliderTest, ADisplayThatTakesNoPressesLetsThemThroughOnTrackAndHandle) {
    auto& world = WorldTarget({0, 0}, {6, 6});
    slider_.SetValue(0.5f);
    slider_.interactable = false;
    slider_.takesPresses = false;
    Tap({-1, 0}, {-1, 0});
    Tap({0, 0.6f}, {0, 0.6f});  // on the handle
    EXPECT_EQ(world.presses, 2);
    EXPECT_FLOAT_EQ(slider_.Value(), 0.5f);
}

}  // namespace
}  // namespace platform

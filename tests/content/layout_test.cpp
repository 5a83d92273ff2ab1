// Every window shows the whole layout: a screen narrower than the layout's aspect (16:9, or 4:3 on a
// tablet) shows it all between bars, so no card, caption, control or figure is cut off, and a wider one
// shows more on both sides.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Colors_2/Color_2_UIManager.h"
#include "GameManager.h"
#include "Scripts/game_fixture.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/text.h"

namespace content {
namespace {

using platform::Vec2;

// Checks world-space bounds against the camera's half extents, once for each window in the list at
// the end. The fixture builds an engine for that screen and device, and works out separately the
// width the layout needs. The tests then open a scene, step it until its panels or balloons are
// out, and pass each element's box to Shown. The camera check compares the real half width with
// the computed one, while the other two rely on the camera's own.
struct Window {
    Vec2 screen;
    const char* device;  // "" or a tablet model
};

// Test names must be unique and hold only letters, digits and underscores. The suffix tells the
// two 1920x1080 and two 700x700 windows apart, and the model's comma stays out.
std::string Name(const ::testing::TestParamInfo<Window>& param) {
    const Window& w = param.param;
    return std::to_string(static_cast<int>(w.screen.x)) + "x" + std::to_string(static_cast<int>(w.screen.y)) +
           (std::string(w.device).empty() ? "" : "_tablet");
}

class EveryWindow : public game_testing::GameTest, public ::testing::WithParamInterface<Window> {
protected:
    // The screen and device go in when the engine is made, before a test opens its scene.
    void SetUp() override { MakeEngine(GetParam().screen, GetParam().device); }

    // Half the height times the aspect: with a half height of 5, about 8.89 units at 16:9 and 6.67
    // at 4:3. A non-empty device counts as a tablet.
    float LayoutHalfWidth() const {
        const bool tablet = !std::string(GetParam().device).empty();
        return platform::Camera::kHalfHeight *
               (tablet ? platform::Camera::kTabletAspect : platform::Camera::kWideAspect);
    }
    // True if the box lies on the part of the play field the camera shows.
    ::testing::AssertionResult Shown(const std::string& what, Vec2 min, Vec2 max) {
        // The field is taken as centred on the origin; the small slack lets a box that ends
        // exactly on the edge pass despite rounding.
        const float halfWidth = engine().MainCamera().HalfWidth() + 1e-3f;
        const float halfHeight = platform::Camera::kHalfHeight + 1e-3f;
        if (min.x >= -halfWidth && max.x <= halfWidth && min.y >= -halfHeight && max.y <= halfHeight) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << what << " spans x " << min.x << " … " << max.x << ", y "
                                             << min.y << " … " << max.y << ", the field shown ±" << halfWidth;
    }
    ::testing::AssertionResult Shown(const platform::SceneObject& element) {
        // Corners 0 and 2 are diagonal opposites, used as the box's minimum and maximum.
        const auto corners = element.GetComponent<platform::RectTransform>()->WorldCorners();
        return Shown(element.Name(), corners[0], corners[2]);
    }
};

TEST_P(EveryWindow, TheCameraShowsAtLeastTheLayoutsWidth) {
    Open(kMenuScene);
    EXPECT_GE(engine().MainCamera().HalfWidth(), LayoutHalfWidth() - 1e-4f);
    // Both sides are true or both false: the camera's aspect exceeds the screen's exactly when the
    // screen is too narrow. 800x600 without a device is 1.33 against 1.78, so it must; 2560x1080
    // is 2.37, so it must not. Dividing by 5, the camera's half height, turns the half width back
    // into an aspect, and the tolerance keeps an exact fit from counting as narrow.
    EXPECT_EQ(engine().MainCamera().Aspect() > GetParam().screen.x / GetParam().screen.y + 1e-4f,
              GetParam().screen.x / GetParam().screen.y < LayoutHalfWidth() / 5 - 1e-4f)
        << "bars only on a screen narrower than the layout";
}

TEST_P(EveryWindow, EveryCategoryCardCaptionAndControlOfTheMenuIsShown) {
    Open(kMenuScene);
    StepSeconds(0.1);
    Tap("Main Screen/Play");
    StepSeconds(0.9);
    std::vector<platform::SceneObject*> elements;
    for (platform::Button* button : At("Level Panel").GetComponentsInChildren<platform::Button>()) {
        elements.push_back(&button->Object());
    }
    for (platform::Text* text : At("Level Panel").GetComponentsInChildren<platform::Text>()) {
        elements.push_back(&text->Object());
    }
    elements.push_back(&At("Sound"));
    // Without this floor, a panel that yielded few or no elements would let the loop below pass
    // unchecked.
    ASSERT_GT(elements.size(), 16u);
    for (const platform::SceneObject* element : elements) EXPECT_TRUE(Shown(*element));

    const auto back = Get<platform::RectTransform>("Level Panel/Back").WorldCorners();
    const auto title = Get<platform::RectTransform>("Level Panel/Title").WorldCorners();
    // Either gap will do: the control ends left of the title, or sits wholly above it.
    EXPECT_TRUE(back[2].x < title[0].x || back[0].y > title[2].y) << "the back control clear of the title";
}

TEST_P(EveryWindow, BalloonPopShowsItsLabelFigureAndEveryBalloon) {
    // The level and sublevel are static state, set before the scene opens.
    GameManager::_level = GameManager::Level::COLORS;
    GameManager::_subLevel = 2;
    Open(SceneIndex(GameManager::Scenes::COLOR_2));
    StepSeconds(0.3);
    Tap("Guide Panel/Start");
    // Four spawn intervals and a margin, so that the three balloons required below have had time
    // to appear.
    StepSeconds(Color_2_UIManager::kSpawnInterval * 4 + 1.5);
    EXPECT_TRUE(Shown(At("Colour Label")));
    const platform::WorldRect kid = Get<platform::SpriteRenderer>("Kid").WorldBounds();
    EXPECT_TRUE(Shown("the figure", kid.min, kid.max));
    int balloons = 0;
    for (platform::SpriteRenderer* balloon :
         At("Balloons").GetComponentsInChildren<platform::SpriteRenderer>()) {
        // A height of 0 at both ends passes the vertical test in every window.
        const platform::WorldRect box = balloon->WorldBounds();
        // Balloons rise from below the field, so only their sides count.
        EXPECT_TRUE(Shown("a balloon", {box.min.x, 0}, {box.max.x, 0}));
        ++balloons;
    }
    EXPECT_GE(balloons, 3);
    const auto pause = Get<platform::RectTransform>("HUD/Pause").WorldCorners();
    const auto bar = Get<platform::RectTransform>("HUD/Progress").WorldCorners();
    EXPECT_TRUE(pause[2].x < bar[0].x) << "the progress bar clear of the pause control";
}

// Covers screens narrower than, equal to and wider than the layout for both aspects; 1920x1080
// fits exactly without a device but is wider than a tablet's 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, EveryWindow,
                         ::testing::Values(Window{{1920, 1080}, ""}, Window{{800, 600}, ""},
                                           Window{{700, 700}, ""}, Window{{600, 900}, ""},
                                           Window{{2560, 1080}, ""}, Window{{1440, 1080}, "iPad8,1"},
                                           Window{{700, 700}, "iPad8,1"}, Window{{1920, 1080}, "iPad8,1"}),
                         Name);

}  // namespace
}  // namespace content

// Every built mini-game shows its picture on the menu, from the baked assets: beside its caption on its
// sub-level button, or above the caption on the card of a one-game category, on 16:9 and on a tablet;
// the picture greys with its button while the menu's buttons wait after a change.
#include "content/menu_pictures.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "GameManager.h"
#include "Scripts/built_games.h"
#include "Scripts/game_fixture.h"
#include "platform/button.h"
#include "platform/draw_list.h"
#include "platform/image.h"
#include "platform/text.h"

namespace content {
namespace {

using game_testing::MiniGame;
using platform::Vec2;

// An axis-aligned rectangle in world units. Holds counts touching edges as inside, so a picture
// flush with its button's border still passes.
struct Box {
    Vec2 min, max;
    bool Holds(const Box& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
    }
};

Box RectOf(const platform::SceneObject& element) {
    // Corners 0 and 2 lie diagonally opposite and serve as min and max, which holds only while the
    // element is neither rotated nor mirrored.
    const auto corners = element.GetComponent<platform::RectTransform>()->WorldCorners();
    return {corners[0], corners[2]};
}

// Where the caption's glyphs are drawn, in world units.
Box InkOf(const platform::Text& text) {
    const Vec2 origin = text.Object().Position().XY();
    const Vec2 scale = text.Object().LossyScale().XY();
    // The box starts inside out, so the first vertex replaces both corners whatever its sign.
    Box ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const platform::TextVertex& v : text.Vertices()) {
        // Vertices are relative to the text object, so they are scaled first and then moved: with
        // origin 3 and scale 0.5, a vertex at x = 4 lands at 5. Rotation is not applied.
        const Vec2 at{origin.x + v.position.x * scale.x, origin.y + v.position.y * scale.y};
        ink.min = {std::min(ink.min.x, at.x), std::min(ink.min.y, at.y)};
        ink.max = {std::max(ink.max.x, at.x), std::max(ink.max.y, at.y)};
    }
    return ink;
}

struct Window {
    Vec2 screen;
    const char* device;
};

// Google Test finds this overload by the argument's type and uses it to describe the window in
// failure messages.
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.screen.x << " x " << window.screen.y
         << (std::string(window.device).empty() ? "" : " tablet");
}

// Google Test joins this to the test's name, where it must be unique and free of punctuation, so
// the device string with its comma cannot serve.
std::string Name(const ::testing::TestParamInfo<Window>& param) {
    return std::string(param.param.device).empty() ? "wide" : "tablet";
}

class MenuPictures : public game_testing::GameTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override { MakeEngine(GetParam().screen, GetParam().device); }
    void TapAndSettle(const std::string& address) {
        Tap(address);
        StepSeconds(0.9);  // the menu's buttons wait 0.8 s after a change
    }
};

TEST_P(MenuPictures, EveryGameShowsItsPictureBesideItsCaption) {
    for (const MiniGame& game : game_testing::BuiltMiniGames()) {
        SCOPED_TRACE(game_testing::NameOf(game));
        const std::string_view picture =
            MenuPictureOf({game.level, game.subLevel, static_cast<GameManager::Scenes>(game.scene)});
        ASSERT_FALSE(picture.empty()) << "no row in content/menu_pictures.cpp";
        // Cleared before the menu opens, so a complaint found at the end of the round belongs to
        // this game, including anything logged while the scene loads.
        engine().GetLog().Clear();
        Open(kMenuScene);
        StepSeconds(0.1);
        TapAndSettle("Main Screen/Play");
        const std::string level(GameManager::LevelName(game.level));
        const bool subLevels = GameManager::HasSubLevels(game.level);
        if (subLevels) TapAndSettle("Level Panel/" + level);
        // A game in a category with sub-levels has a button named by its number, such as "Sub
        // Level Panel/Game 2"; a one-game category is itself the button on the level panel.
        const std::string button =
            subLevels ? "Sub Level Panel/Game " + std::to_string(game.subLevel) : "Level Panel/" + level;

        auto& image = Get<platform::Image>(button + "/Picture");
        EXPECT_TRUE(image.Object().ActiveInHierarchy());
        // An assertion, not an expectation, because the next two checks dereference the sprite.
        ASSERT_NE(image.sprite, nullptr);
        EXPECT_EQ(image.sprite->resourcePath, kMenuPicturesPath);
        EXPECT_EQ(image.sprite->name, picture);

        const Box card = RectOf(At(button)), shown = RectOf(image.Object());
        const Box ink = InkOf(Get<platform::Text>(button + (subLevels ? "/Label" : "/Caption")));
        EXPECT_TRUE(card.Holds(shown)) << "the picture leaves its button";
        if (subLevels) {
            EXPECT_TRUE(card.Holds(ink)) << "the caption leaves its button";
            EXPECT_LT(shown.max.x, ink.min.x) << "the picture covers the caption";
            // World y grows upwards. The picture counts as beside the caption when its vertical
            // middle falls within the glyphs' height: a picture from 1 to 3 has its middle at 2,
            // which suits ink from 1.5 to 2.5.
            const float middle = (shown.min.y + shown.max.y) / 2;
            EXPECT_TRUE(middle > ink.min.y && middle < ink.max.y) << "the picture is not beside the caption";
        } else {
            EXPECT_LT(ink.max.y, shown.min.y) << "the caption is not under the picture";
        }
        for (const std::string& line : engine().GetLog().Lines()) {
            EXPECT_FALSE(game_testing::IsResourceComplaint(line)) << line;
        }
    }
}

// The tint an image is drawn with.
platform::Color DrawnTint(const platform::Image& image) {
    platform::DrawList list;
    // The image is appended to a list of its own, so the last command can only come from it. An
    // image that draws nothing gives the default colour.
    image.AppendTo(list);
    if (list.commands.empty() || list.commands.back().vertices.empty()) return {};
    return list.commands.back().vertices.front().color;
}

TEST_P(MenuPictures, APictureGreysWithItsButtonWhileTheMenusButtonsWaitAfterAChange) {
    Open(kMenuScene);
    StepSeconds(0.1);
    TapAndSettle("Main Screen/Play");
    struct Case {
        const char* tap;     // the control that changes the panel
        const char* button;  // a pictured button on the panel it opens
    };
    // The order matters: the first case opens the sub-level panel, and the second taps the Back
    // button found there.
    for (const Case& c : {Case{"Level Panel/LETTERS", "Sub Level Panel/Game 2"},
                          Case{"Sub Level Panel/Back", "Level Panel/PUZZLE"}}) {
        SCOPED_TRACE(c.button);
        Tap(c.tap);
        // This lands inside the 0.8 s wait; the 0.6 s step below brings the total to 0.9 s, just
        // past it.
        StepSeconds(0.3);
        const auto& button = Get<platform::Button>(c.button);
        const auto& card = Get<platform::Image>(c.button);
        const auto& picture = Get<platform::Image>(std::string(c.button) + "/Picture");
        ASSERT_FALSE(button.interactable) << "the menu's buttons wait 0.8 s after a change";
        EXPECT_EQ(DrawnTint(picture), DrawnTint(card));
        EXPECT_EQ(DrawnTint(picture), picture.color * platform::Button::kDisabledTint);
        StepSeconds(0.6);
        ASSERT_TRUE(button.interactable);
        EXPECT_EQ(DrawnTint(picture), picture.color);
    }
}

// The two shapes are 16:9 (about 1.78) and 4:3 (about 1.33), so the layout is checked both wide
// and narrow.
INSTANTIATE_TEST_SUITE_P(Windows, MenuPictures,
                         ::testing::Values(Window{{1920, 1080}, ""}, Window{{1440, 1080}, "iPad8,1"}), Name);

}  // namespace
}  // namespace content

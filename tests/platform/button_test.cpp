// Button clicks follow the press contract through the real pointer path; its state tints its image.
#include "platform/button.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/image.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing::UiTest;

Image& PlainImage(SceneObject& object) {
    Image& image = object.AddComponent<Image>();
    image.plainColour = true;
    return image;
}

// A 200 × 100 button at the screen centre (±0.93 × ±0.46 world units) over a pressable world object.
class ButtonTest : public UiTest {
protected:
    ButtonTest()
        : object_(Element("button", RectDef::At(anchor::kCenter, {}, {200, 100}))),
          image_(PlainImage(object_)),
          button_(object_.AddComponent<Button>()),
          world_(WorldTarget({0, 0})) {
        button_.AddListener([this] { ++clicks_; });
    }

    // Members are initialised in the order declared here, whatever the constructor's list says.
    // The object must stay ahead of the image and button, which are added to it.
    SceneObject& object_;
    Image& image_;
    Button& button_;
    testing::PressCounter& world_;
    int clicks_ = 0;
};

// Inside the button's half-size of 0.93 × 0.46; kOff has the same height, but its x of 1.5 is past
// the edge.
constexpr Vec2 kOver{0.5f, 0.2f};
constexpr Vec2 kOff{1.5f, 0.2f};  // on the world object, beside the button

TEST_F(ButtonTest, ClicksFollowThePressContract) {
    struct Case {
        std::string name;
        std::function<void()> before;  // before the press
        std::function<void()> held;    // after the press frame, before the release frame
        Vec2 down, up;
        int clicks;
        // Shows where the press went: 1 if it passed through to the world object, 0 if something
        // on the canvas took it.
        int worldPresses;
    };
    const auto nothing = [] {};
    const auto blockingImage = [this](const char* name) {
        PlainImage(Element(name, RectDef::Fill())).blocksPresses = true;
    };
    // The rows pin down that interactable counts at the release: switching it on while held gives
    // a click, switching it off gives none. A button that is not interactable still takes the
    // press from the world, while an inactive, disabled, fully transparent or flattened one lets
    // it through.
    const std::vector<Case> cases{
        {"press and release over", nothing, nothing, kOver, kOver, 1, 0},
        {"press over, release off", nothing, nothing, kOver, kOff, 0, 0},
        {"press off, release over", nothing, nothing, kOff, kOver, 0, 1},
        {"not interactable at release", nothing, [this] { button_.interactable = false; }, kOver, kOver, 0,
         0},
        {"made interactable while held", [this] { button_.interactable = false; },
         [this] { button_.interactable = true; }, kOver, kOver, 1, 0},
        {"not interactable still blocks", [this] { button_.interactable = false; }, nothing, kOver, kOver, 0,
         0},
        {"inactive", [this] { object_.SetActive(false); }, nothing, kOver, kOver, 0, 1},
        {"deactivated while held", nothing, [this] { object_.SetActive(false); }, kOver, kOver, 0, 0},
        {"component disabled", [this] { button_.SetEnabled(false); }, nothing, kOver, kOver, 0, 1},
        {"covered by a later blocking sibling", [&] { blockingImage("cover"); }, nothing, kOver, kOver, 0, 0},
        {"covered by a later sibling that does not block",
         [this] { PlainImage(Element("cover", RectDef::Fill())); }, nothing, kOver, kOver, 1, 0},
        {"over an earlier blocking sibling",
         [&] {
             blockingImage("back");
             object_.SetParent(nullptr);  // back under the canvas as its last child
             object_.SetParent(&canvasObject());
         },
         nothing, kOver, kOver, 1, 0},
        {"alpha 0 takes no press", [this] { object_.SetAlpha(0); }, nothing, kOver, kOver, 0, 1},
        {"scale 0 takes no press",
         [this] {
             object_.SetLocalScale({1, 0, 1});
         },
         nothing, kOver, kOver, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one button, so whatever an earlier row changed is put back before the
        // next begins.
        object_.SetActive(true);
        object_.SetAlpha(1);
        object_.SetLocalScale({1, 1, 1});
        button_.SetEnabled(true);
        button_.interactable = true;
        clicks_ = 0;
        world_.presses = 0;
        c.before();
        PointerDown(c.down);
        // The press gets a frame of its own, so `held` changes the state between the press and the
        // release.
        Step();
        c.held();
        PointerUp(c.up);
        Step();
        EXPECT_EQ(clicks_, c.clicks);
        EXPECT_EQ(world_.presses, c.worldPresses);
        EXPECT_FALSE(button_.IsHeld());
        // Removes the images this row may have added, which could otherwise take the next row's
        // press.
        for (const char* extra : {"cover", "back"}) engine().Destroy(engine().Find(extra));
        Step();
    }
}

TEST_F(ButtonTest, ScriptClickAsksTheSameAsATap) {
    int sounds = 0;
    button_.clickSound = [&] {
        ++sounds;
        // The first listener raises clicks_, so a count still at 0 proves the order. This holds
        // only for the first accepted click.
        EXPECT_EQ(clicks_, 0) << "the sound comes before the listeners";
    };
    EXPECT_TRUE(button_.Click());
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(sounds, 1);
    button_.interactable = false;
    EXPECT_FALSE(button_.Click());
    // Switched back on so that the next refusal can come only from the inactive object.
    button_.interactable = true;
    object_.SetActive(false);
    EXPECT_FALSE(button_.Click());
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectOnTheNextOne) {
    int second = 0;
    // This listener clears the list it is being called from, itself included. The first click
    // still reaches the third listener, making `second` 1; the second click finds only the one
    // added here, so `second` becomes 2 and clicks_ stays at 1.
    button_.AddListener([&] {
        button_.RemoveAllListeners();
        button_.AddListener([&] { ++second; });
    });
    button_.AddListener([&] { ++second; });
    button_.Click();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(second, 1) << "every listener the click began with heard it";
    button_.Click();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(button_.ListenerCount(), 1u);
}

TEST_F(ButtonTest, StateTintsTheImage) {
    // The zero in blue shows that the tint multiplies: held, the colour becomes 0.85 × (1, 1, 0),
    // and blue stays 0.
    image_.color = {1, 1, 0, 1};
    auto drawnColor = [&] {
        DrawList list;
        image_.AppendTo(list);
        return list.commands.at(0).vertices.at(0).color;
    };
    EXPECT_EQ(drawnColor(), (Color{1, 1, 0, 1}));
    PointerDown(kOver);
    Step();
    EXPECT_EQ(drawnColor(), (Color{0.85f, 0.85f, 0, 1})) << "held over";
    PointerMove(kOff);
    Step();
    EXPECT_EQ(drawnColor(), (Color{1, 1, 0, 1})) << "held but dragged off";
    PointerUp(kOff);
    Step();
    button_.interactable = false;
    // No Step comes before this check, so the tint must follow the state at the time of drawing.
    // Here alpha is halved as well.
    EXPECT_EQ(drawnColor(), (Color{0.78f, 0.78f, 0, 0.5f}));
    EXPECT_EQ(image_.color, (Color{1, 1, 0, 1})) << "the image's own colour is left alone";
}

}  // namespace
}  // namespace platform

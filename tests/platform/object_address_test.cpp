// Addresses: names, paths and component indices resolve to the object a script means.
#include "platform/object_address.h"

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/press_area.h"
#include "platform/trigger_area.h"

namespace platform {
namespace {

using testing::HeadlessTest;

class ObjectAddress : public HeadlessTest {
protected:
    // Canvas/Panel/Button, Other/Panel/Button (inactive) and Other/Panel/Label; Canvas is created
    // first, but the press areas are added so their creation order runs against the objects'.
    void SetUp() override {
        SceneObject& canvas = engine().CreateObject("Canvas");
        SceneObject& panel = engine().CreateObject("Panel", &canvas);
        SceneObject& button = engine().CreateObject("Button", &panel);
        SceneObject& other = engine().CreateObject("Other");
        SceneObject& otherPanel = engine().CreateObject("Panel", &other);
        SceneObject& otherButton = engine().CreateObject("Button", &otherPanel);
        engine().CreateObject("Label", &otherPanel);
        engine().CreateObject("Tile#", &other);
        otherButton.SetActive(false);
        otherButton.AddComponent<PressArea>();
        button.AddComponent<TriggerArea>();
        button.AddComponent<PressArea>();
        canvas.AddComponent<PressArea>();
    }
    std::string PathAt(const std::string& address) {
        const SceneObject* found = FindByAddress(engine(), address);
        return found ? PathOf(*found) + (found->ActiveSelf() ? "" : " (inactive)") : "none";
    }
};

TEST_F(ObjectAddress, ResolvesEveryForm) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Button", "Canvas/Panel/Button"},        // the first by creation
        {"Label", "Other/Panel/Label"},           // wherever it sits
        {"Panel/Button", "Canvas/Panel/Button"},  // the first whose ancestors match
        {"Other/Panel/Button", "Other/Panel/Button (inactive)"},
        {"Other/Panel", "Other/Panel"},
        {"/Canvas/Panel", "Canvas/Panel"},                 // pinned to a root
        {"/Panel/Button", "none"},                         // no Panel is a root
        {"Canvas/Button", "none"},                         // a path names direct parents only
        {"PressArea#0", "Other/Panel/Button (inactive)"},  // component creation order, inactive too
        {"PressArea#1", "Canvas/Panel/Button"},
        {"PressArea#2", "Canvas"},
        {"PressArea#3", "none"},
        {"TriggerArea#0", "Canvas/Panel/Button"},
        {"Nothing#0", "none"},
        {"Tile#", "Other/Tile#"},  // no digits after '#': a plain name
        {"Missing", "none"},
        {"", "none"},
    };
    for (const auto& [address, path] : cases)
        EXPECT_EQ(PathAt(address), path) << "address \"" << address << "\"";
}

TEST_F(ObjectAddress, SkipsDestroyedObjectsAtOnce) {
    engine().Destroy(engine().Find("Canvas"));
    EXPECT_EQ(PathAt("Button"), "Other/Panel/Button (inactive)") << "before the frame removes it";
    EXPECT_EQ(PathAt("PressArea#0"), "Other/Panel/Button (inactive)");
    EXPECT_EQ(PathAt("PressArea#1"), "none");
    EXPECT_EQ(PathAt("Panel/Button"), "Other/Panel/Button (inactive)");
}

TEST_F(ObjectAddress, NamesEachComponentSoItIsFoundAgain) {
    auto addressOf = [&](const std::string& path) {
        return AddressOf(engine(), *FindByAddress(engine(), path)->GetComponent<PressArea>());
    };
    EXPECT_EQ(addressOf("Other/Panel/Button"), "PressArea#0");
    EXPECT_EQ(addressOf("Canvas/Panel/Button"), "PressArea#1");
    EXPECT_EQ(addressOf("Canvas"), "PressArea#2");
    EXPECT_EQ(AddressOf(engine(), *engine().Find("Button")->GetComponent<TriggerArea>()), "TriggerArea#0");
    engine().Destroy(engine().Find("Other"));
    EXPECT_EQ(addressOf("Canvas"), "PressArea#1") << "a destroyed one no longer counts";
    EXPECT_EQ(PathAt(addressOf("Canvas")), "Canvas");
}

TEST_F(ObjectAddress, FindsComponentsByTypeName) {
    const SceneObject& button = *engine().Find("Button");
    EXPECT_EQ(FindComponentByType(button, "PressArea"), button.GetComponent<PressArea>());
    EXPECT_EQ(FindComponentByType(button, "TriggerArea"), button.GetComponent<TriggerArea>());
    EXPECT_EQ(FindComponentByType(button, "Area"), nullptr);
}

}  // namespace
}  // namespace platform

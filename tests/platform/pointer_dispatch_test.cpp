// The pointer step's contract (press_area.h): who gets a press, drags while held, where the release goes.
#include "platform/pointer_dispatch.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/frame_hooks.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"

namespace platform {
namespace {

using testing::HeadlessTest;

using Journal = std::vector<std::string>;

// Writes the pointer calls its object hears into the journal.
class PointerRecorder : public Component {
public:
    explicit PointerRecorder(Journal& journal) : journal_(journal) {}

protected:
    void OnPointerDown() override { journal_.push_back(Object().Name() + ":down"); }
    void OnPointerDrag() override { journal_.push_back(Object().Name() + ":drag"); }
    void OnPointerUp() override { journal_.push_back(Object().Name() + ":up"); }

private:
    Journal& journal_;
};

// A UI element over the left half of the play field (or taking no press at all).
class UiPanel : public Component, public UiPressTarget {
public:
    UiPanel(Journal& journal, bool takesPresses) : journal_(journal), takesPresses_(takesPresses) {}
    bool TakesPressAt(Vec2 world) const override { return takesPresses_ && world.x < 0; }
    void OnUiPress(Vec2) override { journal_.push_back("ui:press"); }
    void OnUiDrag(Vec2) override { journal_.push_back("ui:drag"); }
    void OnUiRelease(Vec2, bool over) override {
        journal_.push_back(over ? "ui:release-over" : "ui:release-off");
    }

private:
    Journal& journal_;
    bool takesPresses_;
};

class PointerDispatchTest : public HeadlessTest {
protected:
    // A pressable 2 × 2 object at (x, 0, z), with a sprite renderer of that order if one is given.
    SceneObject& AddPressable(const std::string& name, float x = 0, float z = 0,
                              std::optional<int> order = {}) {
        SceneObject& o = engine().CreateObject(name);
        o.SetLocalPosition({x, 0, z});
        o.AddComponent<PressArea>(AreaShape::Box({2, 2}));
        o.AddComponent<PointerRecorder>(journal_);
        if (order) o.AddComponent<SpriteRenderer>().sortingOrder = *order;
        return o;
    }
    void Tap(Vec2 at) {
        PointerDown(at);
        Step();
        PointerUp(at);
        Step();
    }

    Journal journal_;
};

TEST_F(PointerDispatchTest, PressGoesToTheObjectDrawnOnTop) {
    struct Body {
        std::string name;
        float z;
        std::optional<int> order;  // none: no sprite renderer
        std::function<void(SceneObject&)> tweak = [](SceneObject&) {};
    };
    struct Case {
        const char* what;
        std::vector<Body> bodies;  // in creation order, all at the origin
        Vec2 at;
        std::string winner;  // empty: nobody
    };
    const std::vector<Case> cases = {
        {"nearer z wins", {{"a", 0, {}}, {"b", -1, {}}}, {0, 0}, "b"},
        {"nearer wins though created first", {{"a", -1, {}}, {"b", 0, {}}}, {0, 0}, "a"},
        {"later created wins a tie", {{"a", 0, {}}, {"b", 0, {}}}, {0.5f, 0.5f}, "b"},
        {"higher sorting order beats nearer z", {{"a", 1, 2}, {"b", -1, 0}}, {0, 0}, "a"},
        {"no renderer counts as order 0", {{"a", 0, {}}, {"b", -5, -1}}, {0, 0}, "a"},
        {"equal orders fall back to z", {{"a", 0, 1}, {"b", -1, 1}, {"c", 0, 1}}, {0, 0}, "b"},
        {"alpha 0 takes no press",
         {{"a", 0, {}}, {"b", -1, {}, [](SceneObject& o) { o.SetAlpha(0); }}},
         {0, 0},
         "a"},
        {"scale 0 takes no press",
         {{"a", 0, {}},
          {"b",
           -1,
           {},
           [](SceneObject& o) {
               o.SetLocalScale({1, 0, 1});
           }}},
         {0, 0},
         "a"},
        {"disabled area takes no press",
         {{"a", 0, {}},
          {"b", -1, {}, [](SceneObject& o) { o.GetComponent<PressArea>()->SetEnabled(false); }}},
         {0, 0},
         "a"},
        {"inactive object takes no press",
         {{"a", 0, {}}, {"b", -1, {}, [](SceneObject& o) { o.SetActive(false); }}},
         {0, 0},
         "a"},
        {"outside every area", {{"a", 0, {}}}, {3, 3}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SceneObject* root : engine().Roots()) engine().Destroy(root);
        Step();
        for (const Body& body : c.bodies) body.tweak(AddPressable(body.name, 0, body.z, body.order));
        journal_.clear();
        Tap(c.at);
        const Journal expected = c.winner.empty() ? Journal{} : Journal{c.winner + ":down", c.winner + ":up"};
        EXPECT_EQ(journal_, expected);
    }
}

TEST_F(PointerDispatchTest, UiThatTakesPressesBlocksTheWorld) {
    AddPressable("piece");  // -1..1, its left half under the panel
    engine().CreateObject("panel").AddComponent<UiPanel>(journal_, true);
    engine().CreateObject("label").AddComponent<UiPanel>(journal_, false);

    Tap({-0.5f, 0});
    EXPECT_EQ(journal_, (Journal{"ui:press", "ui:release-over"}));

    journal_.clear();
    PointerDown({-0.5f, 0});
    Step();
    PointerMove({0.5f, 0});
    Step();
    PointerUp({0.5f, 0});  // off the panel
    Step();
    EXPECT_EQ(journal_, (Journal{"ui:press", "ui:drag", "ui:release-off"}));

    journal_.clear();
    Tap({0.5f, 0});  // right of the panel: the world's
    EXPECT_EQ(journal_, (Journal{"piece:down", "piece:up"}));
}

TEST_F(PointerDispatchTest, DragsEveryFrameWhileHeldAndReleasesToThePressedObject) {
    AddPressable("piece", 0);
    AddPressable("other", 6);
    PointerDown({0, 0});
    Step();
    Step();               // held still
    PointerMove({8, 4});  // far off its area
    Step();
    PointerMove({6, 0});  // over the other object
    Step();
    PointerUp({6, 0});
    Step();
    EXPECT_EQ(journal_, (Journal{"piece:down", "piece:drag", "piece:drag", "piece:drag", "piece:up"}));
}

TEST_F(PointerDispatchTest, NothingGoesToAPressedObjectOnceGone) {
    struct Case {
        const char* what;
        std::function<void(Engine&, SceneObject&)> remove;
    };
    const std::vector<Case> cases = {
        {"destroyed", [](Engine& e, SceneObject& o) { e.Destroy(&o); }},
        {"deactivated", [](Engine&, SceneObject& o) { o.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SceneObject* root : engine().Roots()) engine().Destroy(root);
        Step();
        journal_.clear();
        SceneObject& piece = AddPressable("piece");
        PointerDown({0, 0});
        Step();
        c.remove(engine(), piece);
        Step(2);
        PointerUp({0, 0});
        Step();
        EXPECT_EQ(journal_, (Journal{"piece:down"}));
    }
}

}  // namespace
}  // namespace platform

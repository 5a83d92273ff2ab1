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

// The calls heard, in order, and the pointer each one came with.
struct Heard {
    // Entry i here belongs to entry i of `pointers`; Note keeps the two the same length.
    Journal calls;
    std::vector<PointerEvent> pointers;

    void Note(std::string call, const PointerEvent& pointer) {
        calls.push_back(std::move(call));
        pointers.push_back(pointer);
    }
};

// Writes the pointer calls its object hears into the journal.
class PointerRecorder : public Component {
public:
    // Holds a reference, so the Heard must stay in place for as long as the component may be
    // called.
    explicit PointerRecorder(Heard& heard) : heard_(heard) {}

protected:
    // The object's name goes into the entry, so one journal shows both which object was called and
    // in what order.
    void OnPointerDown(const PointerEvent& p) override { heard_.Note(Object().Name() + ":down", p); }
    void OnPointerDrag(const PointerEvent& p) override { heard_.Note(Object().Name() + ":drag", p); }
    void OnPointerUp(const PointerEvent& p) override { heard_.Note(Object().Name() + ":up", p); }

private:
    Heard& heard_;
};

// A UI element over the left half of the play field (or taking no press at all).
class UiPanel : public Component, public UiPressTarget {
public:
    UiPanel(Heard& heard, bool takesPresses) : heard_(heard), takesPresses_(takesPresses) {}
    // The half-plane is open at x = 0 and unbounded in y: a press at exactly x = 0 is left to the
    // world.
    bool TakesPressAt(Vec2 world) const override { return takesPresses_ && world.x < 0; }
    void OnUiPress(const PointerEvent& p) override { heard_.Note("ui:press", p); }
    void OnUiDrag(const PointerEvent& p) override { heard_.Note("ui:drag", p); }
    // `over` tells whether the pointer is still on the element at release; it is written into the
    // entry so the tests can tell the two endings apart.
    void OnUiRelease(const PointerEvent& p, bool over) override {
        heard_.Note(over ? "ui:release-over" : "ui:release-off", p);
    }

private:
    Heard& heard_;
    bool takesPresses_;
};

// Gives the tests pressable objects that all report to one shared Heard. Assigning `heard_ = {}`
// empties it in place, so journal_ and the references inside the components stay valid.
class PointerDispatchTest : public HeadlessTest {
protected:
    // A pressable 2 × 2 object at (x, 0, z), with a sprite renderer of that order if one is given.
    SceneObject& AddPressable(const std::string& name, float x = 0, float z = 0,
                              std::optional<int> order = {}) {
        SceneObject& o = engine().CreateObject(name);
        o.SetLocalPosition({x, 0, z});
        o.AddComponent<PressArea>(AreaShape::Box({2, 2}));
        o.AddComponent<PointerRecorder>(heard_);
        // Without an order no renderer is added at all, which is a different case from a renderer
        // with order 0.
        if (order) o.AddComponent<SpriteRenderer>().sortingOrder = *order;
        return o;
    }
    // Press and release each get a frame of their own, so the target hears a down and then an up,
    // with no drag between them.
    void Tap(Vec2 at) {
        PointerDown(at);
        Step();
        PointerUp(at);
        Step();
    }

    Heard heard_;
    Journal& journal_ = heard_.calls;
};

TEST_F(PointerDispatchTest, PressGoesToTheObjectDrawnOnTop) {
    struct Body {
        std::string name;
        float z;
        std::optional<int> order;  // none: no sprite renderer
        // The default does nothing, so the loop can call `tweak` on each body without testing for
        // an empty function, which would throw.
        std::function<void(SceneObject&)> tweak = [](SceneObject&) {};
    };
    struct Case {
        const char* what;
        std::vector<Body> bodies;  // in creation order, all at the origin
        Vec2 at;
        std::string winner;  // empty: nobody
    };
    // Together the rows fix the ranking: higher sorting order first, then smaller z, then later
    // creation. In "equal orders fall back to z" c is created last, yet b wins because its z of -1
    // is nearer than 0.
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
               // One zero axis is enough: x keeps its scale, but the flattened object covers no
               // area.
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
        // Clears the previous case's objects and runs a frame before new ones are made, since the
        // names a and b are used again and a leftover could take the press.
        for (SceneObject* root : engine().Roots()) engine().Destroy(root);
        Step();
        // Bodies are made in list order, because creation order decides a tie.
        for (const Body& body : c.bodies) body.tweak(AddPressable(body.name, 0, body.z, body.order));
        // Emptied after the setup, so only what the tap causes is compared.
        heard_ = {};
        Tap(c.at);
        // The whole journal is compared, so a loser that hears anything fails the case as well as
        // a wrong winner.
        const Journal expected = c.winner.empty() ? Journal{} : Journal{c.winner + ":down", c.winner + ":up"};
        EXPECT_EQ(journal_, expected);
    }
}

TEST_F(PointerDispatchTest, UiThatTakesPressesBlocksTheWorld) {
    AddPressable("piece");  // -1..1, its left half under the panel
    engine().CreateObject("panel").AddComponent<UiPanel>(heard_, true);
    // Lies over the same half as the panel but refuses presses, so it must neither take the press
    // nor appear in the journal.
    engine().CreateObject("label").AddComponent<UiPanel>(heard_, false);

    // At x = -0.5 the point is inside both the piece's box and the panel; the piece must hear
    // nothing.
    Tap({-0.5f, 0});
    EXPECT_EQ(journal_, (Journal{"ui:press", "ui:release-over"}));

    heard_ = {};
    PointerDown({-0.5f, 0});
    Step();
    PointerMove({0.5f, 0});
    Step();
    PointerUp({0.5f, 0});  // off the panel
    Step();
    // The panel keeps the pointer after it has left. The move frame gives one drag, and the
    // release frame gives the release alone.
    EXPECT_EQ(journal_, (Journal{"ui:press", "ui:drag", "ui:release-off"}));

    heard_ = {};
    Tap({0.5f, 0});  // right of the panel: the world's
    EXPECT_EQ(journal_, (Journal{"piece:down", "piece:up"}));
}

// Frame by frame: who hears the pointer, and that every call carries the pointer's play-field point
// and screen pixel of that frame, for world objects and UI alike.
TEST_F(PointerDispatchTest, EachFrameTheHeldTargetHearsWhereThePointerIs) {
    AddPressable("piece", 0);
    // Covers x from 5 to 7, clear of the piece's -1 to 1, so the pointer can be dragged onto it
    // while the piece is held.
    AddPressable("other", 6);
    engine().CreateObject("panel").AddComponent<UiPanel>(heard_, true);  // over x < 0
    enum class Does { Nothing, Down, Move, Up };
    struct Frame {
        const char* what;
        Does does;
        // For Nothing this must repeat the previous row's point, since the reported position is
        // checked against it as well.
        Vec2 at;  // where the pointer is this frame
        Journal heard;
    };
    // The rows are one continuous session, not separate cases: which object is held carries over
    // from row to row, so moving or removing a row changes what the later ones should hear.
    const Frame frames[] = {
        {"press on the piece", Does::Down, {0.5f, 0.25f}, {"piece:down"}},
        {"held still: a drag every frame", Does::Nothing, {0.5f, 0.25f}, {"piece:drag"}},
        {"far off its area", Does::Move, {8, 4}, {"piece:drag"}},
        {"over the other object", Does::Move, {6, 0}, {"piece:drag"}},
        {"released over the other", Does::Up, {6, 0.5f}, {"piece:up"}},
        {"up: nothing more", Does::Nothing, {6, 0.5f}, {}},
        {"press off every area", Does::Down, {3, 3}, {}},
        {"its drag goes nowhere", Does::Move, {6, 0}, {}},
        {"its release goes nowhere", Does::Up, {6, 0}, {}},
        {"press on the panel over the piece", Does::Down, {-0.5f, 0}, {"ui:press"}},
        {"the panel hears the drag", Does::Move, {0.5f, 0}, {"ui:drag"}},
        {"and the release off it", Does::Up, {0.75f, 0}, {"ui:release-off"}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        // Cleared each frame, so `heard` lists just that frame's calls and a repeated drag shows
        // up as one entry per row.
        heard_ = {};
        if (frame.does == Does::Down) PointerDown(frame.at);
        if (frame.does == Does::Move) PointerMove(frame.at);
        if (frame.does == Does::Up) PointerUp(frame.at);
        Step();
        EXPECT_EQ(journal_, frame.heard);
        // The expected pixel comes from the same camera. World x and y get a small tolerance,
        // while z and the pixel must match exactly.
        const Vec2 pixel = engine().MainCamera().WorldToScreen({frame.at.x, frame.at.y, 0});
        // Runs zero times when nobody heard anything; the journal check above is what proves the
        // number of calls.
        for (const PointerEvent& pointer : heard_.pointers) {
            EXPECT_NEAR(pointer.world.x, frame.at.x, 1e-4f);
            EXPECT_NEAR(pointer.world.y, frame.at.y, 1e-4f);
            EXPECT_EQ(pointer.world.z, 0);
            EXPECT_EQ(pointer.screen, pixel);
        }
    }
}

// An object that vanishes while held must hear neither the drags nor the release that would have
// followed.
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
        heard_ = {};
        SceneObject& piece = AddPressable("piece");
        PointerDown({0, 0});
        Step();
        // `piece` may refer to a destroyed object from here on, so nothing below uses it.
        c.remove(engine(), piece);
        // The pointer is still down for these two frames, in which a held object would have heard
        // a drag each.
        Step(2);
        PointerUp({0, 0});
        Step();
        EXPECT_EQ(journal_, (Journal{"piece:down"}));
    }
}

}  // namespace
}  // namespace platform

// The frame's steps run in their documented order, and start, update and activity hooks keep their rules.
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/press_area.h"
#include "platform/trigger_area.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// Checks the order of a frame's steps by letting components write every hook they hear into this
// one journal, then comparing it with an expected list. A Recorder prefixes each entry with its
// name, so a single list shows both the order of the steps and the order of objects within a step.
// Tests clear the journal before the part they examine, because creating and activating objects
// outside a step already writes to it. The last test works without the journal and follows scene
// loads through build counters and Find.
std::vector<std::string> journal;

// Writes every hook it hears into the journal, prefixed with its name.
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    // Left open to change because scene content may rename a component after creating it; Note
    // reads it anew for each entry.
    std::string name_;

protected:
    void Note(const std::string& what) { journal.push_back(name_ + ':' + what); }
    void Start() override {
        Note("start");
        // The routine runs up to its first co_await inside this call, so its first step is noted
        // right after the start and before any other object's start.
        StartRoutine(Tick());
        // A delay of 0 does not mean at once: the call waits for its own step late in the same
        // frame, after the updates.
        Invoke([this] { Note("invoke"); }, 0);
    }
    void Update() override { Note("update"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(TriggerArea&) override { Note("enter"); }
    void OnTriggerStay(TriggerArea&) override { Note("stay"); }
    void OnTriggerExit(TriggerArea&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerDrag(const PointerEvent&) override { Note("drag"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }

private:
    Routine Tick() {
        Note("routine-first-step");
        for (;;) {
            // Each wait ends in the next frame's routine step, after that frame's updates. The
            // loop has no exit, so a routine lives until its component goes: b notes nothing more
            // from it once destroyed.
            co_await NextFrame{};
            Note("routine");
        }
    }
};

class FrameOrder : public HeadlessTest {
protected:
    // The journal is shared by the whole test program, so entries left by an earlier test have to
    // go before the next one begins.
    void SetUp() override { journal.clear(); }
};

TEST_F(FrameOrder, StepsRunInDocumentedOrder) {
    SceneObject& a = engine().CreateObject("a");
    a.AddComponent<Recorder>("a");
    a.AddComponent<TriggerArea>(AreaShape::Box({1, 1}));
    // Only a gets a press area, which is why b notes no pointer hooks although it lies under the
    // same point.
    a.AddComponent<PressArea>(AreaShape::Box({1, 1}));
    SceneObject& b = engine().CreateObject("b");
    b.AddComponent<Recorder>("b");
    b.AddComponent<TriggerArea>(AreaShape::Box({1, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enable", "b:enable"}));  // outside a build: at once

    journal.clear();
    // This only queues the event; it is handled inside the next Step, after the trigger contacts
    // and before the updates.
    PointerDown({0, 0});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "a:start", "a:routine-first-step", "b:start", "b:routine-first-step",  // 3
                           "a:enter", "b:enter",                                                  // 4
                           "a:down",                                                              // 5
                           "a:update", "b:update",                                                // 6
                           // 7: routines began waiting this frame, so they resume next frame
                           "a:invoke", "b:invoke",  // 8
                       }));

    journal.clear();
    // No pointer event is queued for this frame, yet a notes a drag: a held pointer reports one
    // even when it stands still. The delayed calls are gone, as they ran once.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:stay", "b:stay", "a:drag", "a:update", "b:update",
                                                 "a:routine", "b:routine"}));

    journal.clear();
    PointerUp({0, 0});
    // b is disabled inside this call, before the step begins, so its entry comes first. Its
    // contact with a ends without an exit on either side, and its destroy entry waits until the
    // very end of the frame.
    engine().Destroy(&b);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b:disable", "a:up", "a:update", "a:routine", "b:destroy"}));
}

TEST_F(FrameOrder, SceneBuildDefersEnableUntilBuiltAndStartsNextFrame) {
    engine().Scenes().Register(0, "first", [](Engine& e) {
        SceneObject& o = e.CreateObject("o");
        auto& r = o.AddComponent<Recorder>("unnamed");
        // The enable entry expected below reads "o", not "unnamed", which shows that OnEnable ran
        // only after the builder had finished.
        r.name_ = std::string(1, 'o');  // content fills fields in after creating the component
        SceneObject& hidden = e.CreateObject("hidden");
        hidden.AddComponent<Recorder>("hidden");
        // Switched off while still being built, so its enable is never noted during the load and
        // comes only with SetActive(true) below.
        hidden.SetActive(false);
    });
    engine().Scenes().LoadScene(0);
    // This step builds the scene and enables its objects; start and update follow in the next one.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"o:enable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"o:start", "o:routine-first-step", "o:update", "o:invoke"}));

    journal.clear();
    engine().Find("hidden")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden:enable"}));
}

TEST_F(FrameOrder, InactiveAndDisabledComponentsGetNoCalls) {
    SceneObject& parent = engine().CreateObject("parent");
    SceneObject& child = engine().CreateObject("child", &parent);
    auto& recorder = child.AddComponent<Recorder>("c");
    // The child was enabled when its component was added, so this call already notes a disable;
    // clearing the journal afterwards keeps that out of the check.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    journal.clear();
    Step(3);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Switched off before any step ran with the component active, so it was enabled and disabled
    // but never started.
    recorder.SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enable", "c:disable"}));
    EXPECT_FALSE(recorder.Started());
}

TEST_F(FrameOrder, SceneLoadReplacesEverythingAndNewestRequestWins) {
    int builtA = 0, builtB = 0;
    engine().Scenes().Register(3, "A", [&](Engine& e) {
        ++builtA;
        e.CreateObject("from A");
    });
    engine().Scenes().Register(4, "B", [&](Engine& e) {
        ++builtB;
        e.CreateObject("from B");
    });
    // Both requests have to come from inside one frame to compete, so they are made in an Update.
    // The second replaces the first and also decides the timing: as an asynchronous load it leaves
    // the old scene standing after the first step and lands in the second.
    engine().CreateObject("old").AddComponent<testing::RunOnce>([this] {
        engine().Scenes().LoadScene(3);
        engine().Scenes().LoadSceneAsync("B");  // the newer request of the frame wins
    });
    Step();
    EXPECT_EQ(builtA, 0);
    EXPECT_NE(engine().Find("old"), nullptr) << "an asynchronous load lands one frame later";
    Step();
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(engine().Find("old"), nullptr);
    EXPECT_NE(engine().Find("from B"), nullptr);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), 4);
    EXPECT_EQ(engine().Scenes().ActiveName(), "B");

    // An unknown index is logged and leaves no load pending, so the following step keeps scene 4.
    engine().Scenes().LoadScene(99);
    EXPECT_TRUE(engine().GetLog().Contains("no scene is registered at index 99"));
    EXPECT_FALSE(engine().Scenes().HasPendingLoad());
    Step();
    EXPECT_EQ(engine().Scenes().ActiveIndex(), 4);
}

}  // namespace
}  // namespace platform

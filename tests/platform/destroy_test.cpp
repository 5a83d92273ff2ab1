// Deferred destroy, destroy after a delay, Ref nulling and delayed calls.
#include "headless_fixture.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// Checks that destruction has two stages: Destroy makes references read null and hides the object
// at once, while OnDestroy and the removal wait for the end of the step. Probe makes the second
// stage visible by counting OnDestroy in a variable of the test. The other tests follow what
// depends on game time or on an object's life: destruction after a delay, delayed calls that end
// with their component, and clones built from a template, which get their Start in the next step.
class Probe : public Component {
public:
    // Set by the test before anything is destroyed, since OnDestroy writes through it; the counter
    // it points to must outlive the component.
    int* destroyed = nullptr;

protected:
    void OnDestroy() override { ++*destroyed; }
};

class Destroying : public HeadlessTest {};

TEST_F(Destroying, RefsReadNullAtOnceAndMemoryGoesAtTheEndOfTheFrame) {
    int destroyed = 0;
    SceneObject& parent = engine().CreateObject("parent");
    SceneObject& child = engine().CreateObject("child", &parent);
    // The probe sits on the child while only the parent is destroyed, so the count also shows that
    // removal reaches descendants.
    child.AddComponent<Probe>().destroyed = &destroyed;
    Ref<SceneObject> parentRef(&parent), childRef(&child);
    Ref<Probe> probe(child.GetComponent<Probe>());

    engine().Destroy(&parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "descendants go with their parent";
    EXPECT_FALSE(probe);
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(engine().Find("child"), nullptr);
    EXPECT_EQ(destroyed, 0) << "removal waits for the end of the frame";
    Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine().ObjectCount(), 0u);
    engine().Destroy(nullptr);  // ignored
}

TEST_F(Destroying, AfterADelayOfGameTime) {
    SceneObject& o = engine().CreateObject("o");
    Ref<SceneObject> ref(&o);
    engine().Destroy(&o, 0.5f);
    engine().Time().SetTimeScale(0);
    // A full second of real time passes, twice the delay, but at time scale 0 no game time does.
    StepSeconds(1);
    EXPECT_TRUE(ref) << "a paused game keeps it";
    engine().Time().SetTimeScale(1);
    // 0.45 s of game time is still short of the 0.5 s delay; the next 0.1 s brings it to 0.55 s.
    StepSeconds(0.45);
    EXPECT_TRUE(ref);
    StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(Destroying, DelayedCallsDieWithTheirComponentAndRunInDueOrder) {
    std::vector<int> calls;
    SceneObject& a = engine().CreateObject("a");
    // With no function to run, RunOnce does nothing in Update and serves as a plain component that
    // can own delayed calls.
    auto& probe = a.AddComponent<testing::RunOnce>(nullptr);
    // Queued as 2, 1, 3 but due at 0.2, 0.1 and 0.2 s: the earlier time goes first, and calls due
    // together keep the order in which they were queued.
    probe.Invoke([&] { calls.push_back(2); }, 0.2f);
    probe.Invoke([&] { calls.push_back(1); }, 0.1f);
    probe.Invoke([&] { calls.push_back(3); }, 0.2f);
    SceneObject& b = engine().CreateObject("b");
    b.AddComponent<testing::RunOnce>(nullptr).Invoke([&] { calls.push_back(99); }, 0.1f);
    engine().Destroy(&b);
    StepSeconds(0.3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(Destroying, InstantiateBuildsAnUnrotatedCloneThatStartsNextFrame) {
    int starts = 0;
    class Starter : public Component {
    public:
        int* starts = nullptr;

    protected:
        void Start() override { ++*starts; }
    };
    Template balloon("balloon", [&](SceneObject& root) {
        root.SetLocalRotation(30);
        engine().CreateObject("string", &root).SetLocalPosition({0, -1, 0});
        root.AddComponent<Starter>().starts = &starts;
    });
    SceneObject& parent = engine().CreateObject("field");
    parent.SetLocalPosition({1, 1, 0});
    parent.SetLocalRotation(90);
    // The position is in world units: the clone lands on (2, 3) although its parent is moved and
    // turned by 90 degrees. Its world rotation is 0, so neither the parent's turn nor the 30
    // degrees set by the builder shows.
    SceneObject& clone = engine().Instantiate(balloon, {2, 3, 0}, &parent);
    EXPECT_EQ(clone.Name(), "balloon");
    EXPECT_NEAR(clone.Position().x, 2, 1e-5);
    EXPECT_NEAR(clone.Position().y, 3, 1e-5);
    EXPECT_NEAR(clone.Rotation(), 0, 1e-5);
    EXPECT_EQ(clone.Parent(), &parent);
    ASSERT_NE(clone.FindChild("string"), nullptr);
    EXPECT_EQ(starts, 0);
    Step();
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace platform

// Timed routines: waits on each clock and on conditions, the time scale, ownership, stopping by id and
// sub-routines.
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// Starts routines for tests and counts how many of their frames are alive.
class Host : public Component {};

struct Counter {
    int alive = 0;
};
// Counts itself in and out, so a test sees when a routine's frame is destroyed.
struct Guard {
    // Holds the counter by reference, so the counter must outlive the routine that owns the guard.
    explicit Guard(Counter& c) : counter(c) { ++counter.alive; }
    ~Guard() { --counter.alive; }
    Counter& counter;
};

// Routines are plain functions here: a lambda's captures die with the lambda, before its routine ends,
// so routines take what they need as parameters (copied into the routine).
Routine CountEveryFrame(int& counter) {
    // Never ends by itself. The wait comes before the count, so starting it counts nothing and n
    // frames give n.
    for (;;) {
        co_await NextFrame{};
        ++counter;
    }
}
Routine CountAfterScaled(double seconds, int& counter) {
    // A wait of 0 seconds still suspends until the next frame, so even then nothing is counted
    // while the routine is being started.
    co_await WaitScaled{seconds};
    ++counter;
}
Routine CountAfterRealtime(double seconds, int& counter) {
    co_await WaitRealtime{seconds};
    ++counter;
}
Routine GuardedCount(Counter& alive, int& counter) {
    // Lives in the coroutine's frame, so its destructor runs when that frame is destroyed, even if
    // the routine is suspended in the endless loop below.
    Guard guard(alive);
    for (;;) {
        co_await NextFrame{};
        ++counter;
    }
}

class Routines : public HeadlessTest {
protected:
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    // The frame number at which each logged step ran.
    std::vector<std::uint64_t> frames;

    // Fills both lists together, so frames[i] is the frame in which log[i] was written.
    void Note(std::string what) {
        log.push_back(std::move(what));
        frames.push_back(engine().Time().FrameCount());
    }

    Routine EveryWait() {
        Note("begin");
        co_await WaitScaled{0.2};
        Note("after scaled");
        co_await WaitRealtime{0.1};
        Note("after realtime");
        co_await NextFrame{};
        Note("next frame");
        co_await WaitScaled{0};
        Note("zero wait");
    }
    // The name is taken by value and so kept in the coroutine's frame, where it is still there
    // after the wait.
    Routine Inner(std::string name) {
        Note(name + " in");
        co_await NextFrame{};
        Note(name + " out");
    }
    Routine Outer() {
        Note("outer");
        // Awaiting a routine runs it at once up to its first wait. When it ends, the caller goes
        // on in that same frame.
        co_await Inner("a");
        co_await Inner("b");
        Note("done");
    }
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitsResumeOnTheirClock) {
    Step();  // frame 1
    host.StartRoutine(EveryWait());
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    Step(12);  // frames 2..13: 0.2 s after frame 1 is frame 13
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(frames[1], 13u);
    Step(6);  // 0.1 s = 6 frames
    EXPECT_EQ(frames[2], 19u);
    // NextFrame resumes in frame 20 and the wait of 0 seconds in frame 21, so a zero wait costs a
    // frame too.
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after scaled", "after realtime", "next frame",
                                             "zero wait"}));
    EXPECT_EQ(frames[3], 20u);
    EXPECT_EQ(frames[4], 21u);
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsOnly) {
    int scaled = 0, real = 0, perFrame = 0;
    host.StartRoutine(CountAfterScaled(0.5, scaled));
    host.StartRoutine(CountAfterRealtime(0.5, real));
    host.StartRoutine(CountEveryFrame(perFrame));
    // Set after the routines have started, so it must also hold back waits that are already
    // running.
    engine().Time().SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(perFrame, 120);
    EXPECT_FLOAT_EQ(engine().Time().DeltaTime(), 0);

    engine().Time().SetTimeScale(1);
    // The two frozen seconds counted for nothing, so the scaled wait still needs its full 0.5 s.
    StepSeconds(0.5);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Routines, EndWithTheirOwnerAndNeverResume) {
    struct Case {
        const char* name;
        void (*end)(Engine&, SceneObject&);
        int framesUntilEffect;  // a scene load lands at the end of the next frame
    };
    const Case cases[] = {
        {"deactivated", [](Engine&, SceneObject& o) { o.SetActive(false); }, 0},
        {"parent deactivated", [](Engine&, SceneObject& o) { o.Parent()->SetActive(false); }, 0},
        {"destroyed", [](Engine& e, SceneObject& o) { e.Destroy(&o); }, 0},
        {"scene ended",
         [](Engine& e, SceneObject&) {
             // Registered here because the load needs a scene to go to; an empty one brings no
             // routines of its own.
             e.Scenes().Register(7, "empty", [](Engine&) {});
             e.Scenes().LoadScene(7);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = engine().CreateObject("parent");
        SceneObject& child = engine().CreateObject("child", &parent);
        // A Ref turns empty once its object is destroyed, so it can be tested after the steps
        // below, when a plain reference might dangle.
        Ref<SceneObject> parentRef(&parent), childRef(&child);
        Counter counter;
        int steps = 0;
        child.AddComponent<Host>().StartRoutine(GuardedCount(counter, steps));
        Step(2);
        c.end(engine(), child);
        Step(3);
        // Two frames ran before the end. Deactivating and destroying stop the routine at once,
        // giving 2, while the scene load allows one more frame and gives 3.
        EXPECT_EQ(steps, 2 + c.framesUntilEffect);
        EXPECT_EQ(counter.alive, 0) << "the routine's frame is destroyed";
        if (childRef && !childRef->ActiveInHierarchy()) {
            // Both are switched on because one case turned off the parent and the other the child,
            // and the child is active in the hierarchy only if both are.
            parent.SetActive(true);
            child.SetActive(true);
            Step(2);
            EXPECT_EQ(steps, 2) << "reactivating does not revive it";
        }
        // Goes through the Ref, as the object may already have been destroyed by the case itself.
        engine().Destroy(parentRef.Get());
        Step();
    }
}

Routine DeactivateOwnObject(SceneObject& object, int& after) {
    co_await NextFrame{};
    object.SetActive(false);
    ++after;  // the current step still completes...
    co_await NextFrame{};
    ++after;  // ...but it never resumes
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectStopsThere) {
    int after = 0;
    host.StartRoutine(DeactivateOwnObject(host.Object(), after));
    Step(3);
    EXPECT_EQ(after, 1);
    // The routine is taken off the running list, not just left suspended for good.
    EXPECT_EQ(engine().Routines().RunningCount(), 0u);
}

TEST_F(Routines, SubRoutinesRunInsideTheirCaller) {
    host.StartRoutine(Outer());
    // Nothing has been stepped yet: starting the outer routine runs straight into the first inner
    // one.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "a in"}));
    Step(3);
    // The first frame ends a and enters b, the second ends b and the outer routine. The third is
    // spare and must add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "a in", "a out", "b in", "b out", "done"}));
}

TEST_F(Routines, StopEndsOneAndInactiveObjectsStartNone) {
    int steps = 0;
    RoutineId id = host.StartRoutine(CountEveryFrame(steps));
    Step();
    host.StopRoutine(id);
    Step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(engine().Routines().IsRunning(id));

    host.Object().SetActive(false);
    int ran = 0;
    // Had it started, its zero wait would be over after one frame, so two frames are enough to
    // show it did not.
    host.StartRoutine(CountAfterScaled(0, ran));
    Step(2);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(engine().GetLog().Contains("routine not started"));
}

Routine CountWhenTrue(const bool& condition, int& counter) {
    // Both the parameter and the lambda refer to the caller's variable, so the test can change it
    // from outside and must keep it alive while the routine waits.
    co_await WaitUntil{[&condition] { return condition; }};
    ++counter;
}

TEST_F(Routines, WaitUntilResumesInTheFirstFrameTheConditionHoldsWhateverTheTimeScale) {
    struct Case {
        const char* name;
        float timeScale;
        int framesFalse;  // frames stepped before the condition turns true
    };
    const Case cases[] = {
        {"true at once: still waits for the next frame", 1, 0},
        {"true later", 1, 5},
        {"true later while paused", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine().Time().SetTimeScale(c.timeScale);
        bool condition = c.framesFalse == 0;
        int resumed = 0;
        host.StartRoutine(CountWhenTrue(condition, resumed));
        EXPECT_EQ(resumed, 0);
        // Runs no frame at all in the first case, where the condition is true from the beginning.
        Step(c.framesFalse);
        EXPECT_EQ(resumed, 0);
        condition = true;
        Step();
        EXPECT_EQ(resumed, 1);
        // The condition stays true, but the wait is over and must not resume the routine again.
        Step(2);
        EXPECT_EQ(resumed, 1);
    }
    engine().Time().SetTimeScale(1);
}

// Writes the frame it resumed in. The tests set it to 0 beforehand, which can stand for "not yet"
// because at least one frame has been stepped by then.
Routine NoteAfterClip(const Animator& animator, std::uint64_t& frame, const Clock& clock) {
    co_await WaitForClip{animator};
    frame = clock.FrameCount();
}

TEST_F(Routines, WaitForClipResumesTheFrameAfterTheClipEndsOrItsAnimatorIsGone) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused (the animator plays on unscaled time)" : "time scale 1");
        SceneObject& object = engine().CreateObject("animated");
        auto& animator = object.AddComponent<Animator>();
        animator.AddClip("show", clips::PopIn(0.35f));
        Step();
        engine().Time().SetTimeScale(paused ? 0 : 1);
        animator.SetTrigger("show");
        std::uint64_t resumedAt = 0;
        host.StartRoutine(NoteAfterClip(animator, resumedAt, engine().Time()));
        std::uint64_t endedAt = 0;
        // The limit of 60 frames keeps a clip that never ends from hanging the test; the ASSERT
        // below then reports it.
        for (int i = 0; i < 60 && endedAt == 0; ++i) {
            Step();
            EXPECT_EQ(resumedAt, 0u) << "not before the clip has ended";
            if (!animator.IsPlaying()) endedAt = engine().Time().FrameCount();
        }
        ASSERT_NE(endedAt, 0u);
        // A lower bound: 0.35 s at 60 frames a second is 21 frames, and the frame number also
        // includes those stepped before the clip began.
        EXPECT_GE(endedAt, 21u) << "0.35 s of frames";
        Step();
        EXPECT_EQ(resumedAt, endedAt + 1);
        engine().Time().SetTimeScale(1);

        animator.SetTrigger("show");
        resumedAt = 0;
        host.StartRoutine(NoteAfterClip(animator, resumedAt, engine().Time()));
        Step();
        // One frame into a clip of 21, so the resume must come from the animator being gone. The
        // routine belongs to the host and not to this object, so it survives the destruction.
        engine().Destroy(&object);
        Step(2);
        EXPECT_NE(resumedAt, 0u) << "a destroyed animator plays nothing";
    }
}

TEST_F(Routines, ARoutineStoppedByItsIdNeverResumesAndIsNoLongerRunning) {
    int steps = 0;
    bool condition = false;
    int resumed = 0;
    const RoutineId counting = host.StartRoutine(CountEveryFrame(steps));
    const RoutineId waiting = host.StartRoutine(CountWhenTrue(condition, resumed));
    int ran = 0;
    const RoutineId finished = host.StartRoutine(CountAfterScaled(0, ran));
    EXPECT_TRUE(host.IsRoutineRunning(counting));
    EXPECT_TRUE(host.IsRoutineRunning(waiting));
    Step(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(host.IsRoutineRunning(finished)) << "ended by itself";
    host.StopRoutine(finished);  // harmless

    host.StopRoutine(counting);
    host.StopRoutine(waiting);
    EXPECT_FALSE(host.IsRoutineRunning(counting));
    EXPECT_FALSE(host.IsRoutineRunning(waiting));
    // Turned true after the stop, so a wait that was still being checked would now resume and be
    // noticed.
    condition = true;
    Step(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(resumed, 0) << "its condition came true after the stop";
    EXPECT_FALSE(host.IsRoutineRunning(RoutineId{})) << "the id of a routine that never started";
}

Routine ThrowNextFrame() {
    // Waits first, so the exception is thrown while the engine resumes the routine during a frame
    // and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    host.StartRoutine(ThrowNextFrame());
    Step(2);
    EXPECT_TRUE(engine().GetLog().Contains("routine ended by an exception: boom"));
    EXPECT_EQ(engine().Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace platform

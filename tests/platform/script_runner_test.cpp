// The scenario runner: commands drive the engine through its real input path, expectations read its
// state, and every bad line is reported as FILE:LINE with its own exit code.
#include "platform/script_runner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/image.h"
#include "platform/press_area.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {

// A pressable, draggable box that counts what reached it.
class Handle : public Component {
public:
    // Scripts read these through Inspect under names such as Handle.downs, so renaming a key there
    // breaks the script texts below.
    int downs = 0, ups = 0, drags = 0, backs = 0, roll = 0;
    void Inspect(Inspector& inspector) const override {
        Component::Inspect(inspector);
        inspector.Field("downs", downs);
        inspector.Field("ups", ups);
        inspector.Field("drags", drags);
        inspector.Field("backs", backs);
        inspector.Field("roll", roll);
        // Constant values that give the field queries something to walk into: tint.g and tint.3
        // pick out colour channels, and history.-1 picks the last entry, "hide".
        inspector.Field("tint", Color{1, 0.5f, 0.25f, 1});
        inspector.Field("history", std::vector<std::string>{"show", "hide"});
    }

protected:
    void Start() override {
        // The draw happens in Start, so a seed command has to come before the scene command to
        // decide it. The wide range makes equal rolls from two different seeds unlikely.
        roll = GetEngine().Rand().Range(0, 1000000);
        GetEngine().GetLog().Info("Handle started");
    }
    void Update() override { backs += GetEngine().GetInput().BackKeyWentDown() ? 1 : 0; }
    void OnPointerDown(const PointerEvent& pointer) override {
        ++downs;
        // Remembers where on the box it was grabbed. OnPointerDrag adds this back, so the box
        // follows the pointer without jumping its centre to it.
        offset_ = Object().Position() - pointer.world;
    }
    void OnPointerDrag(const PointerEvent& pointer) override {
        ++drags;
        Object().SetPosition(pointer.world + offset_);
    }
    void OnPointerUp(const PointerEvent&) override { ++ups; }

private:
    Vec3 offset_{};
};

// Shows "Late" after one second of game time.
class Director : public Component {
protected:
    void Start() override { StartRoutine(ShowLate()); }

private:
    Routine ShowLate() {
        // This waits in game time, not real time: at time scale 0.5 the second takes 120 frames
        // instead of 60.
        co_await WaitScaled{1};
        // Late is still inactive when it is looked up here, so Find has to return inactive objects
        // too.
        GetEngine().Find("Late")->SetActive(true);
    }
};

// A fresh engine with the test scene (Box, an inactive Late, a Director) and a runner on it.
class Bench {
public:
    // The folder name joins the process id with a running count. The count matters because one
    // process can hold several benches at once: the bad-line test builds one per case while its
    // fixture, itself a Bench, is still alive.
    Bench()
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("playroom-script-" + std::to_string(::getpid()) + "-" + std::to_string(++count_))) {
        auto backend = std::make_unique<HeadlessBackend>();
        // The runner needs the concrete HeadlessBackend, but the engine takes over the pointer.
        // The reference is taken before the move and stays valid after it, since only the pointer
        // changes hands and not the object.
        HeadlessBackend& headless = *backend;
        EngineOptions options;
        options.dataDir = dataDir_;
        engine_ = std::make_unique<Engine>(options, std::move(backend));
        runner_ = std::make_unique<ScriptRunner>(*engine_, headless, out_, err_);
        // This only registers the scene. Until a script says "scene first" or "scene 0" there are
        // no objects and the active index is -1, which several error cases rely on.
        engine_->Scenes().Register(0, "first", [this](Engine& e) {
            SceneObject& box = e.CreateObject("Box");
            box.AddComponent<PressArea>(AreaShape::Box({1, 1}));
            box.AddComponent<Handle>();
            e.CreateObject("Late").SetActive(false);
            e.CreateObject("Director").AddComponent<Director>();
            SceneObject& canvas = e.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            // Returns the Button so that the caller can still change it, as is done for Off. The
            // listener outlives this call, yet its reference stays good because clicks names a
            // counter that is a member of Bench.
            const auto button = [&](const char* name, float x, int& clicks) -> Button& {
                SceneObject& object = e.CreateObject(name, &canvas);
                object.AddComponent<RectTransform>(RectDef::At(anchor::kCenter, {x, 300}, {200, 100}));
                auto& b = object.AddComponent<Button>();
                b.AddListener([&clicks] { ++clicks; });
                return b;
            };
            button("Go", -300, goClicks);
            button("Off", 0, offClicks).interactable = false;
            button("Hidden", 300, hiddenClicks);
            // Cover spans x from 150 to 450, over the whole of Hidden (200 to 400) and clear of
            // Off, which ends at 100. Moving or widening any of them can change which button a
            // press reaches.
            SceneObject& cover = e.CreateObject("Cover", &canvas);
            cover.AddComponent<RectTransform>(RectDef::At(anchor::kCenter, {300, 300}, {300, 200}));
            auto& coverImage = cover.AddComponent<Image>();
            coverImage.plainColour = true;
            coverImage.blocksPresses = true;
        });
        // Fixed data with one value of each kind, so that the operator cases can compare numbers,
        // text, booleans, lists and null without depending on engine state.
        runner_->AddDumpSection(
            {"probe", [](Engine&) {
                 return nlohmann::json::parse(
                     R"({"n": 2, "s": "hello world", "b": true, "list": [1, 2, 3], "nul": null})");
             }});
    }
    int goClicks = 0, offClicks = 0, hiddenClicks = 0;

    // The runner was built on the engine, so it goes first. The folder is removed last, when there
    // is no engine left to use it.
    ~Bench() {
        runner_.reset();
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // The second argument is the file name put in front of each report, hence the "t.play:LINE:"
    // texts expected below.
    int Play(const std::string& script) { return runner_->Run(script, "t.play"); }
    Engine& engine() { return *engine_; }
    ScriptRunner& runner() { return *runner_; }
    // Looks the box up anew on each call, because loading the scene again replaces it. The result
    // is dereferenced unchecked, so the scene must be loaded first, and the reference should not
    // be kept across a reload.
    const Handle& BoxHandle() { return *engine_->Find("Box")->GetComponent<Handle>(); }
    std::string Errors() const { return err_.str(); }
    void ClearErrors() { err_.str(""); }
    std::string Output() const { return out_.str(); }

private:
    static inline int count_ = 0;
    std::filesystem::path dataDir_;
    std::ostringstream out_, err_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptRunner> runner_;
};

class ScriptRunning : public ::testing::Test, public Bench {};

TEST_F(ScriptRunning, DrivesTheSceneThroughTheInputPath) {
    // The frame counts add up by command: scene 2, tap 2, drag 6 (press, 4 moves, release), then
    // press, move, release and back at 1 each, which makes 14. Half a second adds 30 for 44, and
    // 44 / 60 is 0.7333. The three downs come from the tap, the drag and the press. Adding or
    // removing a command shifts every later frame and time value.
    const int result = Play(R"(# the box, pressed, dragged and told to go back
device iPad8,1
scene first           # 2 frames: the load, then the start
expect scene == 0
expect scene.name == first
expect frame == 2
expect device == "iPad8,1"
expect count Handle == 1
tap @Box              # 2 frames
expect field @Box Handle.downs == 1
expect field @Box Handle.ups == 1
drag @Box 3 1 frames 4   # press, 4 moves, release
expect field @Box Handle.drags == 4
expect object @Box position ~= [3, 1, 0]
expect object @Box position.y ~= 1
press 3 1
move 3.5 1
release 3.5 1
expect object @Box position.x ~= 3.5
expect field @Box Handle.downs == 3
back
expect field @Box Handle.backs == 1
expect frame == 14
seconds 0.5
expect frame == 44
expect realtime ~= 0.7333
expect log contains "Handle started"
expect log !contains "never written"
expect quit == false
)");
    EXPECT_EQ(result, ScriptRunner::kPassed) << Errors();
    EXPECT_EQ(Errors(), "");
}

TEST_F(ScriptRunning, ClicksButtonsAsAChildWould) {
    EXPECT_EQ(Play(R"(scene first
click @Go
click @Button#0
tap @Canvas/Go
click @Off        # not interactable: pressed, no click
click @Hidden     # under a blocking image: the image takes the press
expect field @Off Button.interactable == false
)"),
              ScriptRunner::kPassed)
        << Errors();
    // Go is reached three ways: by name, as the first Button in the scene (@Button#0) and by its
    // path under Canvas. The clicks on Off and Hidden do not fail the script although no listener
    // runs, so only these counters show the difference.
    EXPECT_EQ(goClicks, 3);
    EXPECT_EQ(offClicks, 0);
    EXPECT_EQ(hiddenClicks, 0);
}

TEST_F(ScriptRunning, ScalesGameTimeAndWaitsForConditions) {
    // At half speed 0.25 s of game time takes 30 frames, so frame 2 becomes 32. Late appears 120
    // frames after the start, at frame 122; that is 90 frames or 1.5 s further on, inside the
    // limit of 2. Game time is then 2 / 60 at full speed plus 120 * 0.5 / 60, which is 1.0333.
    EXPECT_EQ(Play(R"(scene first
timescale 0.5
game-seconds 0.25
expect frame == 32
expect object @Late active == false
until object @Late active == true within 2
expect time ~= 1.0333
expect timescale == 0.5
)"),
              ScriptRunner::kPassed)
        << Errors();
    // Game time reached 1 s at frame 2 + 0.5 s / (0.5 / 60), and the routine resumed in that frame.
    EXPECT_EQ(engine().Time().FrameCount(), 2u + 120u);
}

TEST_F(ScriptRunning, SeedMakesTheSameDraws) {
    ASSERT_EQ(Play("seed 7\nscene first"), ScriptRunner::kPassed) << Errors();
    // Copied as a number, since the next "scene first" replaces the box it was read from. All
    // three loads run on one engine, so the last comparison shows that seed restarts the draws
    // whatever was drawn before.
    const int first = BoxHandle().roll;
    ASSERT_EQ(Play("seed 8\nscene first"), ScriptRunner::kPassed) << Errors();
    EXPECT_NE(BoxHandle().roll, first);
    ASSERT_EQ(Play("seed 7\nscene first"), ScriptRunner::kPassed) << Errors();
    EXPECT_EQ(BoxHandle().roll, first);
}

TEST_F(ScriptRunning, WritesTheStoreAndDumps) {
    const auto file =
        std::filesystem::temp_directory_path() / ("script-dump-" + std::to_string(::getpid()) + ".json");
    // The two dumps follow each other with no frame between them, so the file and the output must
    // describe the same state. A command put between them could break the final comparison.
    ASSERT_EQ(Play("scene first\nstore letter.1.progress 4\ndump " + file.string() + "\ndump"),
              ScriptRunner::kPassed)
        << Errors();
    EXPECT_EQ(engine().Store().GetInt("letter.1.progress"), 4);
    std::ifstream stream(file);
    // With exceptions turned off, a missing or broken file yields a discarded value instead of a
    // throw. The file is removed before the ASSERT, so a failure leaves nothing behind.
    const nlohmann::json dump = nlohmann::json::parse(stream, nullptr, false);
    std::filesystem::remove(file);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "first");
    EXPECT_EQ(dump["store"]["letter.1.progress"], 4);
    EXPECT_EQ(dump["probe"]["n"], 2) << "added sections are in every dump";
    EXPECT_EQ(nlohmann::json::parse(Output()), dump) << "without a file the dump goes to the output";
}

TEST_F(ScriptRunning, ComparesValuesByEveryOperator) {
    // Each entry is an expectation and whether it holds. The ~= pairs bracket the tolerance:
    // 0.0009 off passes and 0.002 off does not. Quotes make a value text, so "2" differs from the
    // number 2. A missing key or an index past the end counts as a failed expectation, not as a
    // script error.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"dump /probe/n == 2", true},
        {"dump /probe/n == 2.0", true},
        {"dump /probe/n != 3", true},
        {"dump /probe/n < 3", true},
        {"dump /probe/n <= 2", true},
        {"dump /probe/n > 2", false},
        {"dump /probe/n >= 2", true},
        {"dump /probe/n ~= 2.0009", true},
        {"dump /probe/n ~= 2.002", false},
        {"dump /probe/n == \"2\"", false},
        {"dump /probe/s == \"hello world\"", true},
        {"dump /probe/s == hello", false},
        {"dump /probe/s contains world", true},
        {"dump /probe/s !contains world", false},
        {"dump /probe/s < 3", false},  // not a number
        {"dump /probe/b == true", true},
        {"dump /probe/b == 1", false},
        {"dump /probe/list == [1, 2, 3]", true},
        {"dump /probe/list ~= [1, 2.0001, 3]", true},
        {"dump /probe/list ~= [1, 2]", false},
        {"dump /probe/list contains 2", true},
        {"dump /probe/list contains 4", false},
        {"dump /probe/nul == null", true},
        {"dump /probe/missing == 1", false},
        {"field @Box Handle.tint.g == 0.5", true},
        {"field @Box Handle.tint.3 == 1", true},
        {"field @Box Handle.history.size == 2", true},
        {"field @Box Handle.history.-1 == hide", true},
        {"field @Box Handle.history contains show", true},
        {"field @Box Handle.history == [\"show\", \"hide\"]", true},
        {"field @Box Handle.history == [\"show\"]", false},
        {"field @Box Handle.history.2 == hide", false},
        {"field @Box Handle.enabled == true", true},
        {"object @Box exists == true", true},
        {"object @Ghost exists == false", true},
        {"object @Box scale == [1, 1, 1]", true},
        {"object @Box children.size == 0", true},
        {"store nothing.here == 0", true},
    };
    // One load serves all the cases, since they only read state.
    ASSERT_EQ(Play("scene first"), ScriptRunner::kPassed) << Errors();
    for (const auto& [expectation, holds] : cases) {
        // Reports pile up here because nothing clears them between cases, so a failure message may
        // also show those of earlier cases that were meant to fail.
        EXPECT_EQ(Play("expect " + expectation),
                  holds ? ScriptRunner::kPassed : ScriptRunner::kExpectationFailed)
            << expectation << "\n"
            << Errors();
    }
}

TEST_F(ScriptRunning, ReportsEveryBadLineByFileAndLine) {
    struct Case {
        std::string script;
        int code;
        std::string report;
    };
    const std::vector<Case> cases = {
        {"bogus 1", ScriptRunner::kScriptError, "t.play:1: unknown command: bogus\n"},
        {"\"frames\" 1", ScriptRunner::kScriptError, "t.play:1: unknown command: frames\n"},
        {"frames 5\nfrobnicate\nframes x", ScriptRunner::kScriptError,
         "t.play:2: unknown command: frobnicate\nt.play:3: the frame count: x is not a whole number\n"},
        {"frames -1", ScriptRunner::kScriptError, "t.play:1: the frame count: -1 is below 0\n"},
        {"frames 2147483647", ScriptRunner::kScriptError,
         "t.play:1: the frame count: 2147483647 is above 5184000\n"},
        {"seconds 1e300", ScriptRunner::kScriptError, "t.play:1: the time: 1e300 is above 86400\n"},
        {"seconds -5", ScriptRunner::kScriptError, "t.play:1: the time: -5 is below 0\n"},
        {"seconds nan", ScriptRunner::kScriptError, "t.play:1: the time: nan is not a finite number\n"},
        {"game-seconds 1e300", ScriptRunner::kScriptError, "t.play:1: the time: 1e300 is above 86400\n"},
        {"until frame > 1 within 1e300", ScriptRunner::kScriptError,
         "t.play:1: the time: 1e300 is above 86400\n"},
        {"drag 0 0 1 1 frames 2147483647", ScriptRunner::kScriptError,
         "t.play:1: the frame count: 2147483647 is above 5184000\n"},
        {"timescale 1e39", ScriptRunner::kScriptError, "t.play:1: the time scale: 1e39 is above 100\n"},
        {"timescale -1", ScriptRunner::kScriptError, "t.play:1: the time scale: -1 is below 0\n"},
        {"tap nan 0", ScriptRunner::kScriptError, "t.play:1: x: nan is not a finite number\n"},
        {"seed 18446744073709551616", ScriptRunner::kScriptError,
         "t.play:1: the seed: 18446744073709551616 is above 18446744073709551615\n"},
        {"seed -1", ScriptRunner::kScriptError, "t.play:1: the seed: -1 is below 0\n"},
        {"screen 0 10", ScriptRunner::kScriptError, "t.play:1: the width: 0 is below 1\n"},
        {"seconds", ScriptRunner::kScriptError, "t.play:1: expected: seconds S (real time)\n"},
        {"press \"1 2", ScriptRunner::kScriptError, "t.play:1: a quote is not closed\n"},
        {"press 1", ScriptRunner::kScriptError, "t.play:1: expected a point: X Y or @Address\n"},
        {"tap 1 2 3", ScriptRunner::kScriptError, "t.play:1: unexpected words after the point: 3\n"},
        {"drag 0 0 1 1 frames 0", ScriptRunner::kScriptError, "t.play:1: the frame count: 0 is below 1\n"},
        {"click 1 1", ScriptRunner::kScriptError, "t.play:1: click takes a button: click @Address\n"},
        {"expect scene <", ScriptRunner::kScriptError, "t.play:1: the value to compare with is missing\n"},
        {"expect scene < high", ScriptRunner::kScriptError, "t.play:1: < compares numbers only\n"},
        {"expect frobnicate == 1", ScriptRunner::kScriptError, "t.play:1: unknown query: frobnicate\n"},
        {"expect object Box active == 1", ScriptRunner::kScriptError,
         "t.play:1: unknown query: object Box active\n"},
        {"expect dump scene == 1", ScriptRunner::kScriptError,
         "t.play:1: not a dump pointer (/key/key/..., with ~0 for ~ and ~1 for /): scene\n"},
        {"expect dump /a~2 == 1", ScriptRunner::kScriptError,
         "t.play:1: not a dump pointer (/key/key/..., with ~0 for ~ and ~1 for /): /a~2\n"},
        {"scene nowhere", ScriptRunner::kScriptError, "t.play:1: no scene is registered as nowhere\n"},
        {"tap @Ghost", ScriptRunner::kScriptError, "t.play:1: no object answers @Ghost\n"},
        {"scene 0\nclick @Box", ScriptRunner::kScriptError, "t.play:2: @Box is not a button\n"},
        {"click @Go", ScriptRunner::kScriptError, "t.play:1: no object answers @Go\n"},
        {"store \"bad key\" 1", ScriptRunner::kScriptError, "t.play:1: the store refused bad key\n"},
        {"dump /no/such/folder/dump.json", ScriptRunner::kScriptError,
         "t.play:1: cannot write the dump to /no/such/folder/dump.json\n"},
        {"timescale 0\ngame-seconds 1", ScriptRunner::kScriptError,
         "t.play:2: game time stood still for a minute (time scale 0?)\n"},
        {"expect scene == 5", ScriptRunner::kExpectationFailed,
         "t.play:1: expected scene == 5, but it was -1\n"},
        {"\n# a note\n   \nexpect frame >= 9", ScriptRunner::kExpectationFailed,
         "t.play:4: expected frame >= 9, but it was 0\n"},
        {"expect object @Ghost active == true", ScriptRunner::kExpectationFailed,
         "t.play:1: no object answers @Ghost\n"},
        {"scene 0\nexpect field @Box Gauge.level == 1", ScriptRunner::kExpectationFailed,
         "t.play:2: @Box has no Gauge\n"},
        {"scene 0\nexpect field @Box Handle.nothing == 1", ScriptRunner::kExpectationFailed,
         "t.play:2: @Box has no Handle.nothing\n"},
        {"scene 0\nuntil object @Late active == true within 0.5", ScriptRunner::kExpectationFailed,
         "t.play:2: object @Late active == true did not come true within 0.5 s; last: false\n"},
    };
    for (const Case& c : cases) {
        // A fresh bench per case keeps the starting state known: frame 0, no scene and an empty
        // error text. "click @Go" fails only because no earlier case has loaded the scene.
        Bench bench;
        EXPECT_EQ(bench.Play(c.script), c.code) << c.script;
        // The whole error text is compared, so an extra report fails a case just as a missing one
        // does.
        EXPECT_EQ(bench.Errors(), c.report) << c.script;
    }
}

TEST_F(ScriptRunning, MalformedScriptRunsNothing) {
    // The fault is on the last line, yet the five frames and the scene load before it must not
    // happen: the whole script is checked before its first command runs.
    EXPECT_EQ(Play("frames 5\nscene first\nexpect scene ==\n"), ScriptRunner::kScriptError);
    EXPECT_EQ(engine().Time().FrameCount(), 0u);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), -1);
}

TEST_F(ScriptRunning, StopsAtTheFirstFailure) {
    // Here the script is well formed, so it does start; the failed expectation then keeps "frames
    // 3" from running and the count stays at 0.
    EXPECT_EQ(Play("expect frame == 1\nframes 3"), ScriptRunner::kExpectationFailed);
    EXPECT_EQ(engine().Time().FrameCount(), 0u);
}

TEST_F(ScriptRunning, RunsCommandsAddedByHigherLayers) {
    std::vector<std::string> seen;
    // A handler gets the words after the command's name, with quotes already removed. It reports
    // bad use by throwing ScriptError, and the runner adds the file and line.
    runner().AddCommand("state", [&](ScriptRunner& runner, const std::vector<std::string>& args) {
        if (args.empty()) throw ScriptError("expected: state NAME=VALUE ...");
        seen = args;
        runner.StepFrames(1);
    });
    EXPECT_EQ(Play("state level=LETTERS \"sublevel=1\"\nexpect frame == 1\nstate"),
              ScriptRunner::kScriptError);
    EXPECT_EQ(seen, (std::vector<std::string>{"level=LETTERS", "sublevel=1"}));
    EXPECT_EQ(Errors(), "t.play:3: expected: state NAME=VALUE ...\n");
}

TEST_F(ScriptRunning, ReadsScriptFiles) {
    const auto file =
        std::filesystem::temp_directory_path() / ("script-" + std::to_string(::getpid()) + ".play");
    std::ofstream(file) << "scene first\r\nexpect scene.name == \"first\"\r\nexpect frame == 3\n";
    EXPECT_EQ(runner().RunFile(file), ScriptRunner::kExpectationFailed);
    EXPECT_EQ(Errors(), file.string() + ":3: expected frame == 3, but it was 2\n")
        << "CRLF lines are read too";
    std::filesystem::remove(file);

    // The first report must go, because the next check compares the whole error text. The file is
    // gone by now, so the report carries its name but no line number.
    ClearErrors();
    EXPECT_EQ(runner().RunFile(file), ScriptRunner::kScriptError);
    EXPECT_EQ(Errors(), file.string() + ": cannot read the script (No such file or directory)\n");

    std::ofstream(file).flush();  // an empty script is a script that does nothing
    EXPECT_EQ(runner().RunFile(file), ScriptRunner::kPassed) << Errors();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform

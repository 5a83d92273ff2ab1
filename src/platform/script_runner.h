// ScriptRunner: plays a scenario script on a headless engine: set up the seed, device and store, load
// scenes, advance time, press, drag and click through the real input path, dump, and check values.
// The format, every command and the exit codes are written down in docs/automation.md.
//
// A script is read whole before anything runs, so a malformed line stops it before the first frame.
// Its lines then run in order; each command steps exactly the frames it says. The run stops at the
// first failed expectation or script error and reports it as "FILE:LINE: reason".
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "input.h"
#include "math.h"
#include "scene_dump.h"

namespace platform {

class Engine;
class HeadlessBackend;

namespace detail {
struct ScriptWord;
struct ScriptPoint;
struct ScriptQuery;
struct ScriptExpectation;
}  // namespace detail

// A line that cannot run: bad arguments, an unknown name, a file that cannot be written.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    // Exit codes of a run (2 is the command line's own: a bad option).
    static constexpr int kPassed = 0;
    static constexpr int kExpectationFailed = 1;
    static constexpr int kScriptError = 3;

    // A command added by a higher layer; gets the words after the command name, throws ScriptError.
    using Command = std::function<void(ScriptRunner& runner, const std::vector<std::string>& args)>;

    // Runs on `engine`, whose backend is `backend`; dumps without a file go to `out`, reports to `err`.
    ScriptRunner(Engine& engine, HeadlessBackend& backend, std::ostream& out, std::ostream& err);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Adds (or replaces) the command `name`; its arguments are checked when it runs.
    void AddCommand(std::string name, Command command);
    // Adds a part to every dump, and so to the `dump /pointer` query.
    void AddDumpSection(DumpSection section);

    // Reads and runs the script file; the result is one of the exit codes above.
    int RunFile(const std::filesystem::path& file);
    // Runs script text; `fileName` names it in reports.
    int Run(std::string_view text, const std::string& fileName);
    // Reads script text without running it: false, with every malformed line reported, if a line cannot run.
    bool Check(std::string_view text, const std::string& fileName) const;

    // ---- for commands
    Engine& GetEngine() { return engine_; }
    // Loads scene `index` and steps until its objects have started: the frame that replaces the scene,
    // then the one they start in. An index nobody registered is a ScriptError.
    void OpenScene(int index);
    // Runs `frames` frames.
    void StepFrames(int frames);
    // The engine's dump with the added sections.
    nlohmann::json Dump();

private:
    using Words = std::vector<detail::ScriptWord>;
    using LineStep = std::function<void()>;
    using Compiler = std::function<LineStep(const Words& args)>;

    struct Line {
        int number;
        LineStep step;
    };

    void AddBuiltins();
    // The script's lines ready to run, or nullopt after reporting every malformed line.
    std::optional<std::vector<Line>> Parse(std::string_view text, const std::string& fileName) const;
    LineStep Compile(const Words& words) const;

    // ---- input through the backend, one frame per event
    Vec2 Resolve(const detail::ScriptPoint& point) const;
    void PointerFrame(InputEvent::Kind kind, Vec2 world);

    // ---- queries and expectations
    nlohmann::json Evaluate(const detail::ScriptQuery& query);
    // True if the expectation holds now; `actual` gets the value it saw.
    bool Holds(const detail::ScriptExpectation& expectation, nlohmann::json& actual);

    Engine& engine_;
    HeadlessBackend& backend_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Compiler, std::less<>> commands_;
    std::vector<DumpSection> sections_;
};

}  // namespace platform

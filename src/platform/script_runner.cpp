// The scenario runner: tokenizing, values, queries, the built-in commands, and running a script.
#include "script_runner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "canvas.h"
#include "component_fields.h"
#include "engine.h"
#include "headless_backend.h"
#include "number_rules.h"
#include "object_address.h"
#include "press_area.h"
#include "rect_transform.h"

namespace platform {

namespace detail {

// ParseOp maps the script's spelling to one of these, and ScriptRunner::Holds carries out the
// comparison.
enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Approx, Contains, NotContains };

// Both forms are kept because they serve different ends: commands use the text, while Join
// rebuilds JSON values and messages from the written form, where quotes still matter.
struct ScriptWord {
    std::string text;     // without its quotes and escapes
    std::string written;  // as written in the script
    bool quoted = false;  // written with quotes: always plain text, never a number, op or keyword
};

// Stays unresolved from parsing until the line runs, because the addressed object may not exist
// yet, or may move, before then.
struct ScriptPoint {
    std::string address;  // "@Address" without the '@'; empty for a world point
    Vec2 world;
};

// Says what an expectation reads. ParseExpectation fills it in and Evaluate computes its value;
// kinds that take no subject or path leave those texts empty.
struct ScriptQuery {
    // Without a subject, then with one (store key, type name, dump pointer), then on an object.
    enum class Kind {
        Scene,
        SceneName,
        TimeScale,
        Time,
        RealTime,
        Frame,
        Device,
        Quit,
        Log,
        Objects,
        Store,
        Count,
        DumpPointer,
        Object,
        Field
    };
    Kind kind = Kind::Scene;
    std::string subject;  // store key, type name, dump pointer or address
    std::string path;     // object property or component field path
};

// Built once while the script is parsed and then captured by the line's step, so "until" can test
// it frame after frame without parsing again.
struct ScriptExpectation {
    ScriptQuery query;
    Op op = Op::Equal;
    nlohmann::json expected;
    std::string text;  // the line's words, for reports
};

}  // namespace detail

using detail::Op;

namespace {

// Two numbers this close count as equal for `~=`.
constexpr double kApproxTolerance = 1e-3;
// Frames a drag takes when the line does not say.
constexpr int kDefaultDragFrames = 10;
// Real seconds `until` waits when the line does not say.
constexpr double kDefaultUntilSeconds = 10;
// Frames without game time passing after which `game-seconds` gives up (one minute at 60 fps).
constexpr int kStalledFrames = 3600;
// Farthest point a line may name, in world units (the play field is about ±9 by ±5).
constexpr double kFarthestPoint = 1e6;
// Widest and tallest headless screen a line may ask for, in pixels.
constexpr long long kLargestScreen = 16384;
// Slack for sums of frame times that should land exactly on a whole number of frames.
constexpr double kTimeEpsilon = 1e-9;

// A failed check of the game's state; the run stops with kExpectationFailed.
class ExpectationFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compares whole words, so the order of the table does not matter: "<=" cannot be mistaken for
// "<".
std::optional<Op> ParseOp(std::string_view text) {
    static const std::pair<std::string_view, Op> kOps[] = {
        {"==", Op::Equal},     {"!=", Op::NotEqual},       {"<", Op::Less},
        {"<=", Op::LessEqual}, {">", Op::Greater},         {">=", Op::GreaterEqual},
        {"~=", Op::Approx},    {"contains", Op::Contains}, {"!contains", Op::NotContains},
    };
    for (const auto& [name, op] : kOps) {
        if (name == text) return op;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" reads 12 but stops early and is refused, as is a
    // number out of range for T.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also accepts "inf" and "nan" for floating-point types, which are not wanted
        // as script numbers.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// True if `text` is a JSON pointer into the dump ("/store/key").
bool IsJsonPointer(const std::string& text) {
    if (!text.starts_with('/')) return false;
    try {
        // Built only for its check: the constructor throws on a wrong escape such as "/a~2b".
        nlohmann::json::json_pointer{text};
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::string Shown(const nlohmann::json& value) {
    // Compact, on one line. The replace handler matters because dump would otherwise throw on text
    // that is not valid UTF-8, and the message being built would be lost.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The value at a dotted path inside `json`: object keys, array indices (negative from the end),
// x/y/z and r/g/b/a for the parts of vectors and colours, and `size` of a list, object or text.
std::optional<nlohmann::json> AtPath(const nlohmann::json& json, std::string_view path) {
    // Points into the caller's value, or at the local size below, so nothing is copied until the
    // return. An empty path therefore gives the whole value.
    const nlohmann::json* at = &json;
    // Declared outside the loop because the pointer may refer to it after the iteration that set
    // it.
    nlohmann::json size;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        // Real keys come first, so an object that has a key called "size" yields that key's value
        // and not its number of entries.
        if (at->is_object() && at->contains(part)) {
            at = &(*at)[std::string(part)];
            continue;
        }
        if (part == "size" && (at->is_structured() || at->is_string())) {
            // For text this counts bytes, so a character that takes two bytes in UTF-8 counts as
            // two.
            size = at->is_string() ? at->get_ref<const std::string&>().size() : at->size();
            at = &size;
            continue;
        }
        if (!at->is_array()) return std::nullopt;
        static constexpr std::string_view kAxes = "xyzw", kChannels = "rgba";
        // A plain number is tried first, then the letters by their place: both "y" and "g" mean
        // index 1, both "z" and "b" index 2.
        std::optional<long> index = ParseNumber<long>(part);
        if (!index && part.size() == 1 && kAxes.find(part[0]) != std::string_view::npos) {
            index = static_cast<long>(kAxes.find(part[0]));
        }
        if (!index && part.size() == 1 && kChannels.find(part[0]) != std::string_view::npos) {
            index = static_cast<long>(kChannels.find(part[0]));
        }
        if (!index) return std::nullopt;
        const long count = static_cast<long>(at->size());
        // In a list of 3, -1 becomes 2 and names the last element, while -4 becomes -1 and is
        // refused below.
        const long i = *index < 0 ? count + *index : *index;
        if (i < 0 || i >= count) return std::nullopt;
        at = &(*at)[static_cast<std::size_t>(i)];
    }
    return *at;
}

// Lists must have equal length and are compared element by element, nested lists included: [1,
// 2.0004] is close to [1, 2]. Values of other kinds are not close even when they are equal, so two
// texts give false.
bool Approximately(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number())
        return std::abs(a.get<double>() - b.get<double>()) <= kApproxTolerance;
    if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Approximately(a[i], b[i])) return false;
    }
    return true;
}

// Looks for a part of a text, a key of an object or an element of a list. Other pairings give
// false, so "!contains" holds for a plain number.
bool Contains(const nlohmann::json& container, const nlohmann::json& item) {
    if (container.is_string() && item.is_string()) {
        return container.get_ref<const std::string&>().find(item.get_ref<const std::string&>()) !=
               std::string::npos;
    }
    if (container.is_object() && item.is_string())
        return container.contains(item.get_ref<const std::string&>());
    if (!container.is_array()) return false;
    for (const auto& element : container) {
        if (element == item) return true;
    }
    return false;
}

}  // namespace

// ---- script text

namespace {

using detail::ScriptExpectation;
using detail::ScriptPoint;
using detail::ScriptQuery;
using detail::ScriptWord;
using Words = std::vector<ScriptWord>;

// The words of one line: runs of characters split by blanks, "double quotes" around words with blanks
// (\" and \\ inside them), and a '#' that begins a word starting a comment.
Words Tokenize(std::string_view line) {
    Words words;
    std::size_t i = 0;
    // The carriage return counts as a blank so that lines ending in CR LF do not carry it into
    // their last word.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word begins, so a#b stays one word and a '#' inside quotes is
        // ordinary text.
        if (line[i] == '#') break;
        ScriptWord word;
        const std::size_t start = i;
        // A word may mix bare and quoted pieces: ab"c d"e is the single word "abc de". One quoted
        // piece marks the whole word as quoted, and a bare pair of quotes still gives a word, with
        // empty text.
        while (i < line.size() && !blank(line[i])) {
            if (line[i] != '"') {
                word.text += line[i++];
                continue;
            }
            word.quoted = true;
            for (++i;; ++i) {
                if (i >= line.size()) throw ScriptError("a quote is not closed");
                if (line[i] == '"') break;
                // Skips the backslash so that the character after it is taken as it is, which
                // keeps \" from closing the quote. A backslash before another character stays in
                // the text.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                word.text += line[i];
            }
            ++i;
        }
        word.written = line.substr(start, i - start);
        words.push_back(std::move(word));
    }
    return words;
}

// Joins the words from "from" up to but not including "to", in their written form. Runs of blanks
// between words shrink to one.
std::string Join(const Words& words, std::size_t from = 0, std::size_t to = std::string::npos) {
    std::string text;
    for (std::size_t i = from; i < words.size() && i < to; ++i) {
        if (!text.empty()) text += ' ';
        text += words[i].written;
    }
    return text;
}

void ExpectCount(const Words& args, std::size_t count, std::string_view usage) {
    if (args.size() != count) throw ScriptError("expected: " + std::string(usage));
}

// A number of the line: finite, from `min` to `max` (number_rules.h, the command line's rules too).
double Number(const ScriptWord& word, std::string_view what, double min, double max) {
    // A quoted word is handed over with its quote marks, which keeps "5" in quotes from passing as
    // the number 5.
    const auto read = ReadDecimal(word.quoted ? word.written : word.text, min, max);
    if (!read.value) throw ScriptError(std::string(what) + ": " + read.reason);
    return *read.value;
}

// A whole number of the line, from `min` to `max`.
long long Whole(const ScriptWord& word, std::string_view what, long long min, long long max) {
    const auto read = ReadWhole(word.quoted ? word.written : word.text, min, max);
    if (!read.value) throw ScriptError(std::string(what) + ": " + read.reason);
    return *read.value;
}

// A frame count of the line: from `min` to kMaxFrames.
int Frames(const ScriptWord& word, long long min) {
    // Whole has already held the value to the limit before it is narrowed to int.
    return static_cast<int>(Whole(word, "the frame count", min, kMaxFrames));
}

// A wait of the line, in seconds: from 0 to kMaxWaitSeconds.
double Seconds(const ScriptWord& word) {
    return Number(word, "the time", 0, kMaxWaitSeconds);
}

// An expected value: a number, "text", true, false, null or a JSON [list]; a single bare word is text.
nlohmann::json Value(const Words& words, std::size_t from) {
    if (from >= words.size()) throw ScriptError("the value to compare with is missing");
    const bool single = from + 1 == words.size();
    const std::string& written = words[from].written;
    // One fully quoted word is text whatever it looks like: "5" in quotes is the text 5, not the
    // number. Returning here also applies the script's own escapes instead of JSON's.
    if (single && words[from].quoted && written.starts_with('"') && written.ends_with('"'))
        return words[from].text;
    // Puts a value back together that the tokenizer split at blanks: [1, 2] arrives as the two
    // words "[1," and "2]". The written forms keep the quotes JSON needs around texts in a list.
    const std::string text = Join(words, from);
    // The false turns off exceptions; a parse error comes back as a discarded value instead.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_discarded()) return value;
    // Lets a line say scene.name == Menu without quotes. Several bare words that are not JSON are
    // refused, so text with blanks has to be quoted.
    if (single && !words[from].quoted) return text;
    throw ScriptError("not a value: " + text);
}

}  // namespace

// ---- set-up

ScriptRunner::ScriptRunner(Engine& engine, HeadlessBackend& backend, std::ostream& out, std::ostream& err)
    : engine_(engine), backend_(backend), out_(out), err_(err) {
    // Done in the constructor, so a command added later under a built-in name replaces the
    // built-in one.
    AddBuiltins();
}

ScriptRunner::~ScriptRunner() = default;

// Adapts an outside command to the two stages of a line. At parse time only the word texts are
// copied, without their quoting; the command itself runs with the step, so mistakes in its
// arguments surface when the line is reached and not in Check.
void ScriptRunner::AddCommand(std::string name, Command command) {
    commands_[std::move(name)] = [this, command = std::move(command)](const Words& args) -> LineStep {
        std::vector<std::string> texts;
        for (const ScriptWord& t : args) texts.push_back(t.text);
        // The step holds its own copy of the command and the texts, so it does not depend on the
        // entry in commands_ afterwards.
        return [this, command, texts = std::move(texts)] { command(*this, texts); };
    };
}

void ScriptRunner::AddDumpSection(DumpSection section) {
    sections_.push_back(std::move(section));
}

void ScriptRunner::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step();
}

nlohmann::json ScriptRunner::Dump() {
    return DumpEngine(engine_, sections_);
}

void ScriptRunner::OpenScene(int index) {
    // Checked here because LoadScene would merely log an unknown index, and the script would carry
    // on in the old scene.
    if (!engine_.Scenes().IsRegistered(index)) {
        throw ScriptError("no scene is registered at index " + std::to_string(index));
    }
    engine_.Scenes().LoadScene(index);
    // The plain load is due at the end of the first frame; the second is the new scene's first
    // full frame, in which its components get their start step.
    StepFrames(2);
}

// ---- input

Vec2 ScriptRunner::Resolve(const ScriptPoint& point) const {
    if (point.address.empty()) return point.world;
    const SceneObject* object = FindByAddress(engine_, point.address);
    if (!object) throw ScriptError("no object answers @" + point.address);
    // A UI element takes presses on its rect, a world object on its press area; else its pivot counts.
    if (const auto* rect = object->GetComponent<RectTransform>()) {
        if (Canvas* canvas = Canvas::Of(*object)) canvas->EnsureLayout();
        const auto corners = rect->WorldCorners();
        // The midpoint of a diagonal is the centre of the rect, also when the rect is turned.
        return (corners[0] + corners[2]) * 0.5f;
    }
    if (const auto* area = object->GetComponent<PressArea>()) return area->InWorld().center;
    return object->Position().XY();
}

void ScriptRunner::PointerFrame(InputEvent::Kind kind, Vec2 world) {
    // The world point is turned into screen pixels with the camera as it stands now, just before
    // the step that takes in the event. Every call costs one frame.
    backend_.Queue({kind, engine_.MainCamera().WorldToScreen({world.x, world.y, 0})});
    engine_.Step();
}

// ---- queries

nlohmann::json ScriptRunner::Evaluate(const ScriptQuery& query) {
    using Kind = ScriptQuery::Kind;
    const Clock& clock = engine_.Time();
    switch (query.kind) {
        case Kind::Scene:
            return engine_.Scenes().ActiveIndex();
        case Kind::SceneName:
            return engine_.Scenes().ActiveName();
        case Kind::TimeScale:
            return clock.TimeScale();
        case Kind::Time:
            return clock.Time();
        case Kind::RealTime:
            return clock.RealTime();
        case Kind::Frame:
            return clock.FrameCount();
        case Kind::Device:
            return engine_.GetDevice().model;
        case Kind::Quit:
            return engine_.QuitRequested();
        case Kind::Objects:
            return engine_.ObjectCount();
        case Kind::Log: {
            std::string all;
            // Joined into one text so that "contains" searches all the lines at once; each line
            // ends with a newline.
            for (const std::string& line : engine_.GetLog().Lines()) all += line + "\n";
            return all;
        }
        case Kind::Store:
            return engine_.Store().GetInt(query.subject);
        case Kind::Count: {
            int count = 0;
            for (const SceneObject* object : engine_.Objects()) {
                // Counts components, not objects: an object carrying two of the named type adds 2.
                for (const auto& c : object->Components()) count += c->TypeName() == query.subject ? 1 : 0;
            }
            return count;
        }
        case Kind::DumpPointer: {
            const nlohmann::json dump = Dump();
            const nlohmann::json::json_pointer pointer(query.subject);
            // A const JSON value must not be indexed where nothing exists, so the place is checked
            // first. A missing place fails the expectation, which "until" takes as not yet true.
            if (!dump.contains(pointer)) throw ExpectationFailed("the dump has nothing at " + query.subject);
            return dump[pointer];
        }
        case Kind::Object:
        case Kind::Field:
            break;
    }
    const SceneObject* object = FindByAddress(engine_, query.subject);
    // Answered before the null check, since a missing object is a valid answer here: "object @Boss
    // exists == false" can hold.
    if (query.kind == Kind::Object && query.path == "exists") return object != nullptr;
    // Reported as a failed expectation and not as a script error, so that "until" can wait for an
    // object that appears later.
    if (!object) throw ExpectationFailed("no object answers @" + query.subject);
    nlohmann::json fields;
    std::string_view path = query.path;
    if (query.kind == Kind::Object) {
        fields = DumpObject(*object);
        // The short name stands for the effective state; the object's own flag is still reached as
        // activeSelf.
        if (path == "active") path = "activeInHierarchy";
    } else {
        // The first dot splits the type from the path in its fields: "Button.label.size" looks for
        // a Button and then "label.size" inside it. Without a dot the value is the whole set of
        // fields.
        const std::size_t dot = path.find('.');
        const std::string_view type = path.substr(0, dot);
        const Component* component = FindComponentByType(*object, type);
        if (!component) throw ExpectationFailed("@" + query.subject + " has no " + std::string(type));
        fields = DumpComponent(*component)["fields"];
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    // DumpObject and DumpComponent return untidied floats. Without this step a float of 0.3 would
    // read 0.30000001192092896 and the script's == 0.3 would fail.
    TidyNumbers(fields);
    auto value = AtPath(fields, path);
    if (!value) throw ExpectationFailed("@" + query.subject + " has no " + query.path);
    return *value;
}

// Stores the value read in "actual" whether or not the expectation holds, so the caller can show
// it in a message. Nothing is stored if the query itself throws.
bool ScriptRunner::Holds(const ScriptExpectation& e, nlohmann::json& actual) {
    actual = Evaluate(e.query);
    // Used by the four ordering operators, which need a number on the left. The right side was
    // already checked by ParseExpectation, so reading it as a double does not throw.
    const auto number = [&] {
        if (!actual.is_number())
            throw ExpectationFailed(e.text + ": the value is not a number but " + Shown(actual));
        return actual.get<double>();
    };
    switch (e.op) {
        case Op::Equal:
            // Exact, except that JSON compares whole and floating numbers by value: 1 equals 1.0.
            // Values that come out of arithmetic are better served by "~=".
            return actual == e.expected;
        case Op::NotEqual:
            return actual != e.expected;
        case Op::Less:
            return number() < e.expected.get<double>();
        case Op::LessEqual:
            return number() <= e.expected.get<double>();
        case Op::Greater:
            return number() > e.expected.get<double>();
        case Op::GreaterEqual:
            return number() >= e.expected.get<double>();
        case Op::Approx:
            return Approximately(actual, e.expected);
        case Op::Contains:
            return Contains(actual, e.expected);
        case Op::NotContains:
            return !Contains(actual, e.expected);
    }
    // Not reached for a listed operator, since each case returns.
    return false;
}

// ---- commands

namespace {

// `expect` and `until`: QUERY OP VALUE, the query's words checked here, its subject at run time.
ScriptExpectation ParseExpectation(const Words& args) {
    // Finds the first bare word that is an operator, so a quoted "<" can be part of the query. In
    // "object @Player position.x > 3" it ends at 3.
    std::size_t opAt = 0;
    while (opAt < args.size() && (args[opAt].quoted || !ParseOp(args[opAt].text))) ++opAt;
    if (opAt == args.size())
        throw ScriptError("expected: QUERY OP VALUE, with OP one of == != < <= > >= ~= contains");
    ScriptExpectation e;
    e.op = *ParseOp(args[opAt].text);
    e.expected = Value(args, opAt + 1);
    e.text = Join(args);
    const bool ordered =
        e.op == Op::Less || e.op == Op::LessEqual || e.op == Op::Greater || e.op == Op::GreaterEqual;
    // Refused while parsing, so a line such as "time < soon" is reported before the script has run
    // a single step.
    if (ordered && !e.expected.is_number()) throw ScriptError(args[opAt].text + " compares numbers only");
    if (e.op == Op::Approx && !e.expected.is_number() && !e.expected.is_array()) {
        throw ScriptError("~= compares numbers or lists of numbers only");
    }

    using Kind = ScriptQuery::Kind;
    static const std::map<std::string, Kind, std::less<>> kPlain = {{"scene", Kind::Scene},
                                                                    {"scene.name", Kind::SceneName},
                                                                    {"timescale", Kind::TimeScale},
                                                                    {"time", Kind::Time},
                                                                    {"realtime", Kind::RealTime},
                                                                    {"frame", Kind::Frame},
                                                                    {"device", Kind::Device},
                                                                    {"quit", Kind::Quit},
                                                                    {"log", Kind::Log},
                                                                    {"objects", Kind::Objects}};
    static const std::map<std::string, Kind, std::less<>> kWithSubject = {
        {"store", Kind::Store}, {"count", Kind::Count}, {"dump", Kind::DumpPointer}};
    static const std::map<std::string, Kind, std::less<>> kOnObject = {{"object", Kind::Object},
                                                                       {"field", Kind::Field}};
    const std::string head = opAt > 0 ? args[0].text : "";
    ScriptQuery& q = e.query;
    // opAt is also the number of words in the query: 1 for "scene", 2 for "store KEY", 3 for
    // "object @Address PATH". A known first word with the wrong count falls through to the error
    // at the end.
    if (auto it = kPlain.find(head); it != kPlain.end() && opAt == 1) {
        q.kind = it->second;
    } else if (auto with = kWithSubject.find(head); with != kWithSubject.end() && opAt == 2) {
        q.kind = with->second;
        q.subject = args[1].text;
        // Checked now because Evaluate builds the pointer again while the script runs, and the
        // JSON exception a malformed one throws is not among those Run catches.
        if (q.kind == Kind::DumpPointer && !IsJsonPointer(q.subject)) {
            throw ScriptError("not a dump pointer (/key/key/..., with ~0 for ~ and ~1 for /): " + q.subject);
        }
    } else if (auto on = kOnObject.find(head);
               on != kOnObject.end() && opAt == 3 && args[1].text.starts_with('@')) {
        q.kind = on->second;
        // Drops the '@', which FindByAddress is given without; messages add it back.
        q.subject = args[1].text.substr(1);
        q.path = args[2].text;
    } else {
        throw ScriptError("unknown query: " + Join(args, 0, opAt));
    }
    return e;
}

}  // namespace

// Each entry checks the line's words at once and returns a step that acts later. Usage mistakes in
// the whole script are thus found before the first step runs, while whatever depends on live
// state, such as an address or a scene name, is looked up inside the step. The steps hold a
// pointer to this runner and must not outlive it.
void ScriptRunner::AddBuiltins() {
    // A point is "X Y" (world units) or "@Address" (the object's centre); `at` moves past it.
    const auto point = [](const Words& args, std::size_t& at) {
        if (at < args.size() && args[at].text.starts_with('@'))
            return ScriptPoint{args[at++].text.substr(1), {}};
        if (at + 1 >= args.size()) throw ScriptError("expected a point: X Y or @Address");
        const Vec2 world{static_cast<float>(Number(args[at], "x", -kFarthestPoint, kFarthestPoint)),
                         static_cast<float>(Number(args[at + 1], "y", -kFarthestPoint, kFarthestPoint))};
        // Leaves "at" on the next unread word, so that drag can read two points in a row: in "drag
        // 0 0 @Box" the second one starts at index 2.
        at += 2;
        return ScriptPoint{{}, world};
    };
    const auto onePoint = [point](const Words& args) {
        std::size_t at = 0;
        const ScriptPoint p = point(args, at);
        // The point reader stops after one point, so left-over words have to be refused here.
        if (at != args.size()) throw ScriptError("unexpected words after the point: " + Join(args, at));
        return p;
    };

    commands_["seed"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "seed N");
        const auto seed = ReadSeed(args[0].quoted ? args[0].written : args[0].text);
        if (!seed.value) throw ScriptError("the seed: " + seed.reason);
        // Applied when the line is reached; random numbers drawn by earlier lines are not
        // affected.
        return [this, s = *seed.value] { engine_.Rand().Seed(s); };
    };
    commands_["device"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "device MODEL");
        return [this, model = args[0].text] { engine_.GetDevice().model = model; };
    };
    commands_["screen"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 2, "screen WIDTH HEIGHT (pixels)");
        const Vec2 size{static_cast<float>(Whole(args[0], "the width", 1, kLargestScreen)),
                        static_cast<float>(Whole(args[1], "the height", 1, kLargestScreen))};
        return [this, size] { backend_.SetScreenSize(size); };
    };
    commands_["timescale"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "timescale S");
        return [this, s = static_cast<float>(Number(args[0], "the time scale", 0, kMaxTimeScale))] {
            engine_.Time().SetTimeScale(s);
        };
    };
    commands_["store"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 2, "store KEY VALUE");
        // Limiting the range to that of int means the cast cannot change the value.
        const auto value =
            static_cast<int>(Whole(args[1], "the store keeps whole numbers", std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
        return [this, key = args[0].text, v = value] {
            if (!engine_.Store().SetInt(key, v)) throw ScriptError("the store refused " + key);
        };
    };
    commands_["scene"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "scene INDEX|NAME");
        // Keeps the whole word and not just its text, because the quoting decides below whether it
        // may be an index.
        return [this, name = args[0]] {
            const SceneList& scenes = engine_.Scenes();
            std::optional<int> index = name.quoted ? std::nullopt : ParseNumber<int>(name.text);
            // A bare number is first taken as an index; if none is registered there, the same text
            // is tried as a name. In quotes, "2" can only be a name.
            if (!index || !scenes.IsRegistered(*index)) index = scenes.IndexOf(name.text);
            if (!index) throw ScriptError("no scene is registered as " + name.text);
            OpenScene(*index);
        };
    };
    commands_["frames"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "frames N");
        return [this, n = Frames(args[0], 0)] { StepFrames(n); };
    };
    commands_["seconds"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "seconds S (real time)");
        const double seconds = Seconds(args[0]);
        return [this, seconds] {
            // Sixty frame times of 1/60 may add up to slightly less than 1. Without the slack,
            // "seconds 1" could then run one frame too many.
            const double end = engine_.Time().RealTime() + seconds - kTimeEpsilon;
            while (engine_.Time().RealTime() < end) engine_.Step();
        };
    };
    commands_["game-seconds"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 1, "game-seconds S (game time)");
        const double seconds = Seconds(args[0]);
        return [this, seconds] {
            const double end = engine_.Time().Time() + seconds - kTimeEpsilon;
            for (int still = 0; engine_.Time().Time() < end;) {
                const double before = engine_.Time().Time();
                engine_.Step();
                // Any frame that moves game time on resets the count, so a very slow time scale
                // still gets through. Only an unbroken run of still frames ends the line, which at
                // time scale 0 would otherwise loop forever.
                still = engine_.Time().Time() > before ? 0 : still + 1;
                if (still == kStalledFrames)
                    throw ScriptError("game time stood still for a minute (time scale 0?)");
            }
        };
    };
    const auto pointerCommand = [this, onePoint](InputEvent::Kind kind) {
        return [this, onePoint, kind](const Words& args) -> LineStep {
            // The point is read once while parsing but resolved when the step runs, so an address
            // gives the object's place at that moment.
            return [this, kind, p = onePoint(args)] { PointerFrame(kind, Resolve(p)); };
        };
    };
    commands_["press"] = pointerCommand(InputEvent::Kind::PointerDown);
    commands_["move"] = pointerCommand(InputEvent::Kind::PointerMove);
    commands_["release"] = pointerCommand(InputEvent::Kind::PointerUp);
    commands_["tap"] = [this, onePoint](const Words& args) -> LineStep {
        return [this, p = onePoint(args)] {
            // Resolved once for both events, so the release lands on the pressed spot even if the
            // object moves during the frame between.
            const Vec2 at = Resolve(p);
            PointerFrame(InputEvent::Kind::PointerDown, at);
            PointerFrame(InputEvent::Kind::PointerUp, at);
        };
    };
    commands_["click"] = [this, onePoint](const Words& args) -> LineStep {
        const ScriptPoint p = onePoint(args);
        if (p.address.empty()) throw ScriptError("click takes a button: click @Address");
        return [this, p] {
            const SceneObject* object = FindByAddress(engine_, p.address);
            // A missing object passes this test on purpose: Resolve below reports it with its own
            // message.
            if (object && !FindComponentByType(*object, "Button"))
                throw ScriptError("@" + p.address + " is not a button");
            const Vec2 at = Resolve(p);
            PointerFrame(InputEvent::Kind::PointerDown, at);
            PointerFrame(InputEvent::Kind::PointerUp, at);
        };
    };
    commands_["drag"] = [this, point](const Words& args) -> LineStep {
        std::size_t at = 0;
        const ScriptPoint from = point(args, at), to = point(args, at);
        int frames = kDefaultDragFrames;
        // The option counts only as the last two words of the line; anything else left over is an
        // error.
        if (at + 2 == args.size() && args[at].text == "frames") {
            frames = Frames(args[at + 1], 1);
            at += 2;
        }
        if (at != args.size()) throw ScriptError("expected: drag FROM TO [frames N]");
        return [this, from, to, frames] {
            // Both ends are fixed before the press, so a target that moves during the drag is not
            // followed.
            const Vec2 start = Resolve(from), end = Resolve(to);
            PointerFrame(InputEvent::Kind::PointerDown, start);
            // With 10 frames the moves go to 0.1, 0.2 and so on up to 1.0 of the way, so the last
            // one is already at the end point when the release comes. Press and release add a
            // frame each, 12 in all.
            for (int i = 1; i <= frames; ++i) {
                PointerFrame(InputEvent::Kind::PointerMove,
                             start + (end - start) * (static_cast<float>(i) / frames));
            }
            PointerFrame(InputEvent::Kind::PointerUp, end);
        };
    };
    commands_["back"] = [this](const Words& args) -> LineStep {
        ExpectCount(args, 0, "back");
        return [this] {
            backend_.Queue({InputEvent::Kind::BackKey, {}});
            engine_.Step();
        };
    };
    commands_["dump"] = [this](const Words& args) -> LineStep {
        if (args.size() > 1) throw ScriptError("expected: dump [FILE]");
        return [this, file = args.empty() ? std::string() : args[0].text] {
            // The text is complete before the file is opened, so a failure while dumping leaves an
            // existing file untouched.
            const std::string text = Dump().dump(2) + "\n";
            if (file.empty()) {
                out_ << text << std::flush;
                return;
            }
            std::ofstream stream(file, std::ios::binary);
            stream << text;
            // Flushing pushes out the buffered text, so a full disk shows up here and not
            // unnoticed in the destructor. A file that could not be opened ends here too, as its
            // stream has already failed.
            if (!stream.flush()) throw ScriptError("cannot write the dump to " + file);
        };
    };
    commands_["expect"] = [this](const Words& args) -> LineStep {
        return [this, e = ParseExpectation(args)] {
            nlohmann::json actual;
            // Looks once at the present state and runs no frame; waiting is the job of "until".
            if (!Holds(e, actual))
                throw ExpectationFailed("expected " + e.text + ", but it was " + Shown(actual));
        };
    };
    commands_["until"] = [this](const Words& args) -> LineStep {
        Words condition = args;
        double seconds = kDefaultUntilSeconds;
        // "within S" is recognised only as the last two words and with a bare "within". It is cut
        // off before the rest is parsed, as it would otherwise become part of the expected value.
        if (condition.size() >= 2 && !condition[condition.size() - 2].quoted &&
            condition[condition.size() - 2].text == "within") {
            seconds = Seconds(condition.back());
            condition.resize(condition.size() - 2);
        }
        return [this, seconds, e = ParseExpectation(condition)] {
            const double end = engine_.Time().RealTime() + seconds - kTimeEpsilon;
            std::string last;
            // The condition is tested before the first frame and again after each one, the last
            // included, so "within 0" tests exactly once and runs no frame.
            for (;;) {
                try {
                    nlohmann::json actual;
                    if (Holds(e, actual)) return;
                    last = Shown(actual);
                } catch (const ExpectationFailed& notYet) {
                    // A query that fails, for instance because its object does not exist yet,
                    // counts as not true so far; its message is kept for the final report.
                    last = notYet.what();
                }
                if (engine_.Time().RealTime() >= end) {
                    throw ExpectationFailed(e.text + " did not come true within " + Shown(seconds) +
                                            " s; last: " + last);
                }
                engine_.Step();
            }
        };
    };
}

// ---- running

ScriptRunner::LineStep ScriptRunner::Compile(const Words& words) const {
    // Needs at least one word, which Parse ensures by skipping blank and comment-only lines. The
    // command name has to be bare; in quotes it is refused even if it is known.
    auto command = commands_.find(words[0].text);
    if (words[0].quoted || command == commands_.end()) throw ScriptError("unknown command: " + words[0].text);
    // Gives the command the words after its name. This checks them and returns the step without
    // running it.
    return command->second(Words(words.begin() + 1, words.end()));
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    const auto cannotRead = [&](const std::string& reason) {
        err_ << file.string() << ": cannot read the script (" << reason << ")\n";
        return kScriptError;
    };
    std::error_code error;
    // On some systems a folder opens like a file and fails only on reading, so it is ruled out
    // first. The error code keeps the call from throwing; a missing file is left for the open
    // below to report.
    if (std::filesystem::is_directory(file, error)) return cannotRead("it is a folder");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return cannotRead(std::strerror(errno));
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return cannotRead(std::strerror(errno));
    return Run(text, file.string());
}

// Compiles every line without running one. It goes on after a malformed line so that all mistakes
// are reported together, then returns nothing, which keeps a partly valid script from starting.
std::optional<std::vector<ScriptRunner::Line>> ScriptRunner::Parse(std::string_view text,
                                                                   const std::string& fileName) const {
    std::vector<Line> lines;
    bool malformed = false;
    int number = 0;
    // The <= lets a last line without a newline through and gives an empty text one blank line.
    // For "a\nb", of size 3, start takes the values 0 and 2 and then 4, which ends the loop.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        // find returns npos on the last line, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        try {
            const Words words = Tokenize(line);
            // Blank and comment lines yield no step but are still counted, so the reported numbers
            // match the script.
            if (!words.empty()) lines.push_back({number + 1, Compile(words)});
        } catch (const ScriptError& error) {
            err_ << fileName << ":" << number + 1 << ": " << error.what() << "\n";
            malformed = true;
        }
    }
    if (malformed) return std::nullopt;
    return lines;
}

// Messages go to the error stream as in a run, but no step is carried out and the engine is not
// touched.
bool ScriptRunner::Check(std::string_view text, const std::string& fileName) const {
    return Parse(text, fileName).has_value();
}

int ScriptRunner::Run(std::string_view text, const std::string& fileName) {
    const auto lines = Parse(text, fileName);
    if (!lines) return kScriptError;
    // Stops at the first line that fails; what earlier lines did to the engine stays in place. The
    // result tells a broken script, kScriptError, from a game state that did not match,
    // kExpectationFailed.
    for (const Line& line : *lines) {
        try {
            line.step();
        } catch (const ScriptError& error) {
            err_ << fileName << ":" << line.number << ": " << error.what() << "\n";
            return kScriptError;
        } catch (const ExpectationFailed& failure) {
            err_ << fileName << ":" << line.number << ": " << failure.what() << "\n";
            return kExpectationFailed;
        }
    }
    return kPassed;
}

}  // namespace platform

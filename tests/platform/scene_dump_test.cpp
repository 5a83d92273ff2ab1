// The dump shows the whole state: clock, scene, device, store, log, and every live object with its
// transform and its components' own fields.
#include "platform/scene_dump.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/audio_clip.h"
#include "platform/component_fields.h"
#include "platform/sprite.h"
#include "platform/template.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// A component with fields of every kind the inspector writes.
class Gauge : public Component {
public:
    // 0.3 has no exact binary form: widened to double, this float is 0.30000001192092896. A value
    // such as 0.5 survives widening unchanged and would pass even if the dump did not shorten
    // floats.
    float level = 0.3f;
    Ref<SceneObject> partner;
    void Inspect(Inspector& inspector) const override {
        // The base call writes the component's own "enabled" field. The expected fields below
        // include it, so leaving the call out fails the comparison.
        Component::Inspect(inspector);
        inspector.Field("level", level);
        inspector.Field("partner", partner);
        inspector.Field("tint", Color{1, 0.5f, 0, 1});
    }
};

class SceneDump : public HeadlessTest {};

TEST_F(SceneDump, ShowsTheEngineAndEveryLiveObject) {
    engine().Scenes().Register(4, "gauges", [](Engine& e) {
        SceneObject& board = e.CreateObject("Board");
        board.SetTag("Panel");
        board.SetLocalPosition({1, 2, 0});
        board.SetLocalScale({2, 2, 1});
        SceneObject& needle = e.CreateObject("Needle", &board);
        needle.SetLocalPosition({0.5f, 0, 0});
        needle.SetLocalRotation(90);
        needle.SetAlpha(0.5f);
        // AddComponent returns a reference to the new component, so the partner is set in the same
        // statement. It points at the parent, which the dump shows as the name "Board" and not as
        // a nested object.
        needle.AddComponent<Gauge>().partner = &board;
        // This child exists only to be destroyed after the scene has run. If it stayed in the
        // dump, Board would have two children and objectCount would be 4.
        e.CreateObject("Gone", &board);
        SceneObject& hidden = e.CreateObject("Hidden");
        hidden.SetActive(false);
    });
    engine().Scenes().LoadScene(4);
    Step(2);
    // No frame is stepped between this call and the dump, so the count of 3 (Board, Needle,
    // Hidden) shows that destruction does not wait for the next frame.
    engine().Destroy(engine().Find("Gone"));
    engine().Time().SetTimeScale(0.5f);
    engine().GetDevice().model = "iPad8,1";
    ASSERT_TRUE(engine().Store().SetInt("letter.1.progress", 3));
    engine().GetLog().Info("hello from the test");

    // The second argument pairs a key with a function that builds its JSON; the result lands
    // beside the built-in keys, as dump["game"].
    const nlohmann::json dump = DumpEngine(engine(), {{"game", [](Engine&) {
                                                           return nlohmann::json{{"level", 2}};
                                                       }}});

    EXPECT_EQ(dump["clock"]["frame"], 2);
    EXPECT_NEAR(dump["clock"]["realTime"].get<double>(), 2.0 / 60, 1e-12);
    EXPECT_EQ(dump["clock"]["timeScale"], 0.5);
    EXPECT_EQ(dump["scene"], (nlohmann::json{{"index", 4}, {"name", "gauges"}}));
    EXPECT_EQ(dump["device"], "iPad8,1");
    EXPECT_EQ(dump["store"], (nlohmann::json{{"letter.1.progress", 3}}));
    EXPECT_EQ(dump["log"].back(), "hello from the test");
    EXPECT_EQ(dump["game"]["level"], 2) << "a section a higher layer added";
    EXPECT_EQ(dump["objectCount"], 3) << "the destroyed one is gone at once";

    // The top-level list holds only the roots, Board and Hidden, and Needle is nested under its
    // parent. This must be an ASSERT because the const JSON is indexed next, and a const array
    // index past the end is undefined.
    ASSERT_EQ(dump["objects"].size(), 2u);
    const nlohmann::json& board = dump["objects"][0];
    EXPECT_EQ(board["name"], "Board");
    EXPECT_EQ(board["tag"], "Panel");
    EXPECT_EQ(board["scale"], nlohmann::json::parse("[2, 2, 1]"));
    ASSERT_EQ(board["children"].size(), 1u);
    const nlohmann::json& needle = board["children"][0];
    EXPECT_EQ(needle["path"], "Board/Needle");
    EXPECT_EQ(needle["localPosition"], nlohmann::json::parse("[0.5, 0, 0]"));
    // World position: Board is at (1, 2, 0) with scale 2 and no rotation, so Needle's local x of
    // 0.5 becomes 1 + 2 * 0.5 = 2, while y stays 2.
    EXPECT_EQ(needle["position"], nlohmann::json::parse("[2, 2, 0]"));
    EXPECT_EQ(needle["rotation"], 90);
    EXPECT_EQ(needle["alpha"], 0.5);
    EXPECT_EQ(needle["components"], nlohmann::json::parse(R"([{"type": "Gauge", "fields":
        {"enabled": true, "level": 0.3, "partner": "Board", "tint": [1, 0.5, 0, 1]}}])"))
        << "float fields read as written, not as 0.30000001192092896";
    // Hidden was created inactive and must still be listed; roots come in order of creation, so it
    // follows Board.
    const nlohmann::json& hidden = dump["objects"][1];
    EXPECT_EQ(hidden["activeSelf"], false);
    EXPECT_EQ(hidden["activeInHierarchy"], false);
}

TEST_F(SceneDump, KeepsOnlyTheRecentLogLines) {
    for (int i = 0; i < 250; ++i) engine().GetLog().Debug("line " + std::to_string(i));
    const nlohmann::json log = DumpEngine(engine())["log"];
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.front(), "line 150");
    EXPECT_EQ(log.back(), "line 249");
}

// A game's own interface that a component implements, as its callbacks are.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Heard() = 0;
};
// Listener is unrelated to Component, so a Listener pointer does not say by its static type which
// object it sits on. The test still expects such a pointer to be shown by its owner's name,
// "Holder".
class Ear : public Component, public Listener {
public:
    void Heard() override {}
};

TEST_F(SceneDump, ShowsReferencesToPicturesClipsTemplatesAndInterfacesByNameAndArraysAsLists) {
    SceneObject& holder = engine().CreateObject("Holder");
    const Listener* listener = &holder.AddComponent<Ear>();
    const Listener* nobody = nullptr;
    Sprite apple;
    apple.name = "apple";
    apple.resourcePath = "Sprites/fruits";
    // The outer braces are for the array and the C array inside it; the next pair is the first
    // row. Nulls sit at opposite corners, so swapped or flattened rows would show.
    const std::array<std::array<const Sprite*, 2>, 2> table{{{&apple, nullptr}, {nullptr, &apple}}};
    const std::vector<std::array<float, 2>> spots{{1, 2}, {3, 4}};
    const auto clip = AudioClip::FromSamples("pop", std::vector<float>(8, 0.f), 1);

    Inspector inspector;
    inspector.Field("picture", &apple);
    // The cast gives the null a pointer type. A bare nullptr has a type of its own and would not
    // test the Sprite case.
    inspector.Field("none", static_cast<const Sprite*>(nullptr));
    inspector.Field("table", table);
    inspector.Field("spots", spots);
    inspector.Field("clip", clip);
    inspector.Field("prefab", Template("Fruit", [](SceneObject&) {}));
    inspector.Field("emptyPrefab", Template());
    inspector.Field("listener", listener);
    inspector.Field("nobody", nobody);

    EXPECT_EQ(inspector.Json(), nlohmann::json::parse(R"({"picture": "Sprites/fruits/apple", "none": null,
        "table": [["Sprites/fruits/apple", null], [null, "Sprites/fruits/apple"]], "spots": [[1, 2], [3, 4]],
        "clip": "pop", "prefab": "Fruit", "emptyPrefab": null, "listener": "Holder", "nobody": null})"));
}

TEST(TidyNumbers, ShortensFloatsAndKeepsTrueDoubles) {
    // The inputs pair a widened float with a true double. The widened 1.0f / 3 is expected to
    // shrink to 0.33333334, while 1.0 / 3 keeps all its digits. The integer 7 and the string "0.1"
    // must come through untouched.
    nlohmann::json values = {static_cast<double>(0.1f),     0.1, 1.0 / 3,
                             static_cast<double>(1.0f / 3), 7,   "0.1"};
    TidyNumbers(values);
    EXPECT_EQ(values.dump(), R"([0.1,0.1,0.3333333333333333,0.33333334,7,"0.1"])");
}

}  // namespace
}  // namespace platform

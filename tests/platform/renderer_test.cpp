// The renderer's draw order across both layers, what it leaves out, and presenting only what changed.
#include "platform/renderer.h"

#include <functional>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/draw_list.h"
#include "platform/sprite_renderer.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// One picture per name, so every drawn command tells which object drew it.
const Sprite* Picture(const std::string& name) {
    // The vector may grow and move its unique_ptrs, but each Sprite stays where it was allocated,
    // so a pointer handed out earlier remains good. Being static, the pictures also outlive every
    // test's engine.
    static std::vector<std::unique_ptr<Sprite>> pictures;
    for (const auto& p : pictures) {
        if (p->name == name) return p.get();
    }
    auto& p = pictures.emplace_back(std::make_unique<Sprite>());
    p->name = name;
    // 100 pixels at 100 pixels a unit make a picture one unit wide and high.
    p->width = p->height = 100;
    p->pixelsPerUnit = 100;
    return p.get();
}

// A UI element drawing its own picture as one quad.
class UiQuad : public Component, public Drawable {
public:
    Layer DrawLayer() const override { return Layer::Ui; }
    // Starts a command of its own even if the last one has the same texture, so each element gives
    // exactly one name in DrawnNames. One triangle is enough, since the tests look at the order of
    // the commands and not at the shape.
    void AppendTo(DrawList& list) const override {
        DrawCommand& command = list.commands.emplace_back();
        command.texture.sprite = Picture(Object().Name());
        command.vertices = {{{0, 0}, kWhite, {0, 0}}, {{1, 0}, kWhite, {1, 0}}, {{1, 1}, kWhite, {1, 1}}};
        command.indices = {0, 1, 2};
    }
};

// A command without a sprite becomes "?", so an unexpected one shows up in the compared list
// instead of being dereferenced as null.
std::vector<std::string> DrawnNames(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawCommand& c : list.commands)
        names.push_back(c.texture.sprite ? c.texture.sprite->name : "?");
    return names;
}

class RendererTest : public HeadlessTest {
protected:
    // The z given here is local: under a parent, the parent's own position is added to it before
    // the renderer compares depths.
    SpriteRenderer& AddSprite(const std::string& name, int order = 0, float z = 0,
                              SceneObject* parent = nullptr) {
        SceneObject& o = engine().CreateObject(name, parent);
        o.SetLocalPosition({0, 0, z});
        auto& renderer = o.AddComponent<SpriteRenderer>(Picture(name));
        renderer.sortingOrder = order;
        return renderer;
    }
    SceneObject& AddUi(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = engine().CreateObject(name, parent);
        o.AddComponent<UiQuad>();
        return o;
    }
    // Builds a new list on each call without presenting it, and returns the names as copies, so a
    // result stays valid after the next build.
    std::vector<std::string> Drawn() { return DrawnNames(engine().GetRenderer().BuildList()); }
};

TEST_F(RendererTest, WorldLayerOrdersBySortingOrderThenFartherZThenCreation) {
    struct Row {
        std::string name;
        int order;
        float z;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;  // in creation order
        std::vector<std::string> drawn;
    };
    // In the last row c comes first because its order 0 is the lowest, although its z of -4 is the
    // nearest. The others share order 1: b at z 3 is farther than a and d at 0, and those two keep
    // the order they were created in.
    const std::vector<Case> cases = {
        {"sorting order beats z", {{"a", 1, 5}, {"b", 0, -5}}, {"b", "a"}},
        {"farther z first", {{"a", 0, -1}, {"b", 0, 2}, {"c", 0, 0}}, {"b", "c", "a"}},
        {"creation breaks ties", {{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}}, {"a", "b", "c"}},
        {"negative orders first", {{"a", 0, 0}, {"b", -2, 0}, {"c", 3, -9}}, {"b", "a", "c"}},
        {"all three keys", {{"a", 1, 0}, {"b", 1, 3}, {"c", 0, -4}, {"d", 1, 0}}, {"c", "b", "a", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a scene of its own. The roots take their children with them, and the
        // frame stepped afterwards lets the engine finish the removal before new objects are
        // added.
        for (SceneObject* root : engine().Roots()) engine().Destroy(root);
        Step();
        for (const Row& row : c.rows) AddSprite(row.name, row.order, row.z);
        EXPECT_EQ(Drawn(), c.drawn);
    }
}

TEST_F(RendererTest, WorldZIsTheObjectsWorldZ) {
    SceneObject& far = engine().CreateObject("far");
    far.SetLocalPosition({0, 0, 4});
    // If local z were compared, the child's -1 would put it after "near" at 2. The parent's 4
    // makes it the farther one.
    AddSprite("child", 0, -1, &far);  // world z 3
    AddSprite("near", 0, 2);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"child", "near"}));
}

// An element is drawn before its children, and a whole subtree before the next sibling. So "fill"
// follows its parent "bar", and "overlay", a later root, covers everything under "canvas".
TEST_F(RendererTest, UiDrawsOverTheWorldDepthFirstLaterSiblingsOnTop) {
    SceneObject& canvas = AddUi("canvas");
    AddUi("panel", &canvas);
    SceneObject& bar = AddUi("bar", &canvas);
    AddUi("fill", &bar);
    AddSprite("background", -10, 50);  // created after the UI, drawn under it whatever its order
    AddUi("overlay");
    AddSprite("piece", 10, -5);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"background", "piece", "canvas", "panel", "bar", "fill", "overlay"}));
}

TEST_F(RendererTest, LeavesOutWhatCannotBeSeen) {
    struct Case {
        const char* what;
        // Gets the renderer of the object to hide, from which a case can also reach the object
        // itself and its parent.
        std::function<void(SpriteRenderer&)> hide;
    };
    const std::vector<Case> cases = {
        {"inactive object", [](SpriteRenderer& r) { r.Object().SetActive(false); }},
        {"inactive parent", [](SpriteRenderer& r) { r.Object().Parent()->SetActive(false); }},
        {"disabled renderer", [](SpriteRenderer& r) { r.SetEnabled(false); }},
        {"destroyed this frame", [this](SpriteRenderer& r) { engine().Destroy(&r.Object()); }},
        {"alpha 0", [](SpriteRenderer& r) { r.Object().SetAlpha(0); }},
        {"parent alpha 0", [](SpriteRenderer& r) { r.Object().Parent()->SetAlpha(0); }},
        {"tint alpha 0", [](SpriteRenderer& r) { r.color.a = 0; }},
        {"scale 0",
         [](SpriteRenderer& r) {
             r.Object().SetLocalScale({0, 1, 1});
         }},
        {"no sprite", [](SpriteRenderer& r) { r.sprite = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (SceneObject* root : engine().Roots()) engine().Destroy(root);
        Step();
        SceneObject& parent = engine().CreateObject("parent");
        SpriteRenderer& hidden = AddSprite("hidden", 0, 0, &parent);
        // Has no parent, so hiding "parent" leaves it alone. It also keeps an empty list from
        // passing as a correct result.
        AddSprite("shown");
        // No frame is stepped between hiding and building, so each change must count at once. That
        // includes Destroy, whose object has not yet been through the end of a frame.
        c.hide(hidden);
        EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
    }
}

TEST_F(RendererTest, ListCarriesClearColourAndCameraHeight) {
    // Must come before SetClearColor, as it checks the colour a renderer starts with.
    EXPECT_EQ(engine().GetRenderer().BuildList().clear, Renderer::kDefaultClear);
    engine().GetRenderer().SetClearColor({0.1f, 0.2f, 0.3f, 1});
    const DrawList& list = engine().GetRenderer().BuildList();
    EXPECT_EQ(list.clear, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(list.halfHeight, Camera::kHalfHeight);
}

TEST_F(RendererTest, PresentsOnlyWhenSomethingVisibleChanged) {
    SpriteRenderer& sprite = AddSprite("piece");
    SceneObject& hiddenParent = engine().CreateObject("hidden parent");
    hiddenParent.SetActive(false);
    SpriteRenderer& hidden = AddSprite("hidden", 0, 0, &hiddenParent);
    Renderer& renderer = engine().GetRenderer();

    // The rows run in order on one scene and build on each other, so moving, adding or removing a
    // row shifts the totals of the rows after it.
    struct Change {
        const char* what;
        std::function<void()> make;
        int presented;  // total after this change
    };
    const std::vector<Change> changes = {
        {"first frame", [] {}, 1},
        {"same scene", [] {}, 1},
        {"moved",
         [&] {
             sprite.Object().SetLocalPosition({1, 0, 0});
         },
         2},
        {"same again", [] {}, 2},
        // 108 pixels a unit on the test's screen: half a pixel is 0.0046 units.
        {"moved a third of a pixel", [&] { sprite.Object().SetLocalPosition({1.003f, 0, 0}); }, 2},
        {"moved on, two thirds of a pixel since shown",
         [&] {
             // 0.006 units times 108 is 0.65 pixels from x = 1, the place last presented, while
             // the step from the row before is just 0.32. Comparing with the last presented frame
             // is what lets slow movement add up until it shows.
             sprite.Object().SetLocalPosition({1.006f, 0, 0});
         },
         3},
        {"moved by its parent", [&] { sprite.Object().SetParent(&engine().CreateObject("mover")); }, 3},
        {"parent moved",
         [&] {
             // Joining the new parent left the picture as it was, so that row presented nothing.
             // Now the parent moves and the sprite's own local position does not, yet the drawn
             // vertices change.
             sprite.Object().Parent()->SetLocalPosition({0, 2, 0});
         },
         4},
        {"tinted",
         [&] {
             sprite.color = {1, 0, 0, 1};
         },
         5},
        {"faded", [&] { sprite.Object().SetAlpha(0.5f); }, 6},
        {"hidden object changed",
         [&] {
             // Its parent is inactive, so it is not in the list and moving it leaves the list
             // equal to the one presented.
             hidden.Object().SetLocalPosition({3, 3, 0});
         },
         6},
        {"deactivated", [&] { sprite.Object().SetActive(false); }, 7},
        {"clear colour",
         [&] {
             renderer.SetClearColor({0, 0, 0, 1});
         },
         8},
        {"screen resized",
         [&] {
             // Neither this row nor the next touches the scene. A new screen size and a redraw
             // request each cause a present on their own.
             backend().SetScreenSize({1024, 768});
         },
         9},
        {"window exposed", [&] { backend().RequestRedraw(); }, 10},
        {"at rest", [] {}, 10},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        // Called directly with no frame stepped in between, so each row has exactly one chance to
        // present.
        renderer.RenderIfChanged();
        EXPECT_EQ(backend().PresentedCount(), c.presented);
    }
}

// Each frame's list is built in the room the list two frames back left: what a frame draws is all its list
// holds, and a run-time image it no longer draws is not kept alive by that room.
TEST_F(RendererTest, AFrameBuiltInAnEarlierFramesRoomHoldsOnlyWhatItDraws) {
    SpriteRenderer& a = AddSprite("a");
    SpriteRenderer& b = AddSprite("b");
    Renderer& renderer = engine().GetRenderer();
    // A copy, because later builds reuse the renderer's own lists and would change what a
    // reference sees.
    const DrawList both = renderer.BuildList();
    // With two builds of two commands done, the next two builds, each drawing b alone, both go
    // into room that held two commands.
    renderer.BuildList();
    a.Object().SetActive(false);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"b"});
    // b's command now sits in the slot that a's command had, and must equal b's earlier command
    // with nothing of a left in it.
    EXPECT_EQ(renderer.BuildList().commands.at(0), both.commands.at(1));
    a.Object().SetActive(true);
    EXPECT_EQ(renderer.BuildList(), both);
    b.Object().SetActive(false);

    DrawList list;
    auto image = std::make_shared<PixelImage>();
    image->id = NewPixelImageId();
    // The reference is used up before the next call that may add a command, since growing the
    // vector could move its elements.
    DrawCommand& first = list.CommandFor({nullptr, image});
    first.vertices = {{{0, 0}, kWhite, {0, 0}}, {{1, 0}, kWhite, {1, 0}}, {{1, 1}, kWhite, {1, 1}}};
    first.indices = {0, 1, 2};
    EXPECT_EQ(&list.CommandFor({nullptr, image}), &list.commands.back()) << "the same texture joins the last";
    EXPECT_EQ(list.CommandFor({}).vertices.size(), 0u) << "another texture starts a command";
    const std::weak_ptr<const PixelImage> watched = image;
    // Drops the test's own share, so from here on just the list can keep the image alive.
    image.reset();
    list.ClearKeepingRoom();
    EXPECT_TRUE(list.commands.empty());
    EXPECT_TRUE(watched.expired());
    // May be given the room of the command filled above, so its three vertices, three indices and
    // image must be gone.
    const DrawCommand& again = list.NewCommand();
    EXPECT_EQ(again, DrawCommand{});
}

TEST_F(RendererTest, LastPresentedIsWhatTheBackendWasGiven) {
    SpriteRenderer& sprite = AddSprite("piece");
    Renderer& renderer = engine().GetRenderer();
    renderer.RenderIfChanged();
    // Copied, as the next present replaces the list it comes from.
    const std::vector<DrawVertex> before = renderer.LastPresented().commands.at(0).vertices;
    sprite.Object().SetLocalPosition({2, 0, 0});
    renderer.BuildList();  // building alone presents nothing
    EXPECT_EQ(renderer.LastPresented().commands.at(0).vertices, before);
    renderer.RenderIfChanged();
    // Vertices are in world units, so moving the object from x = 0 to 2 shifts its first corner by
    // exactly 2.
    EXPECT_EQ(renderer.LastPresented().commands.at(0).vertices.at(0).position.x, before.at(0).position.x + 2);
    EXPECT_EQ(backend().PresentedCount(), 2);
}

}  // namespace
}  // namespace platform

// Trigger contacts: begin, continue and end, switching areas off, and the geometry of overlaps.
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/trigger_area.h"

namespace platform {
namespace {

using testing::HeadlessTest;

// Checks trigger contacts frame by frame on a running engine, and the overlap geometry beneath
// them without one. Piece builds an object with a TriggerArea and a ContactLog, whose hooks append
// a line to one vector shared through the fixture. Frame empties that vector, runs a single step
// and returns a copy, so an expected list holds just what one frame reported, in order. Tests
// therefore move or switch an object first and call Frame afterwards, and a call whose result is
// dropped only sets up contacts for the next one.
class ContactLog : public Component {
public:
    // Has to be set before the first contact, because Note dereferences it; Piece does so right
    // after adding the component.
    std::vector<std::string>* log = nullptr;

protected:
    void OnTriggerEnter(TriggerArea& other) override { Note("enter", other); }
    void OnTriggerStay(TriggerArea& other) override { Note("stay", other); }
    void OnTriggerExit(TriggerArea& other) override { Note("exit", other); }

private:
    void Note(const char* what, TriggerArea& other) {
        // The object that hears the hook comes first and the one it touches last, so a single
        // contact gives two lines, such as "a enter b" and "b enter a".
        log->push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }
};

class Contacts : public HeadlessTest {
protected:
    std::vector<std::string> log;

    SceneObject& Piece(const char* name, Vec3 at, AreaShape shape = AreaShape::Box({1, 1})) {
        SceneObject& o = engine().CreateObject(name);
        o.SetLocalPosition(at);
        o.AddComponent<TriggerArea>(shape);
        o.AddComponent<ContactLog>().log = &log;
        return o;
    }
    std::vector<std::string> Frame() {
        log.clear();
        Step();
        return log;
    }
};

TEST_F(Contacts, BeginContinueEnd) {
    SceneObject& a = Piece("a", {0, 0, 0});
    Piece("b", {3, 0, 0});
    EXPECT_TRUE(Frame().empty());
    // AreaShape::Box takes full sizes, so these boxes reach 0.5 from their centres. The centres
    // are now 0.8 apart, less than 0.5 + 0.5, where the starting distance of 3 left a gap.
    a.SetLocalPosition({2.2f, 0, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a enter b", "b enter a"}));
    // The frame that reports enter does not report stay as well; stay begins one frame later and
    // repeats while the overlap lasts.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a stay b", "b stay a"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a stay b", "b stay a"}));
    a.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a exit b", "b exit a"}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(Contacts, SwitchingAnAreaOffEndsItsContacts) {
    SceneObject& a = Piece("a", {0, 0, 0});
    Piece("b", {0.5f, 0, 0});
    Frame();
    // Only the area is switched off and the object stays active, so both sides still hear the
    // exit, unlike with SetActive(false) below.
    a.GetComponent<TriggerArea>()->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a exit b", "b exit a"}));
    a.GetComponent<TriggerArea>()->SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a enter b", "b enter a"}));
    a.SetActive(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b exit a"})) << "an inactive object hears nothing";
    a.SetActive(true);
    Frame();
    engine().Destroy(&a);
    EXPECT_TRUE(Frame().empty()) << "a destroyed area ends its contacts silently";
}

TEST_F(Contacts, AreasOnOneObjectNeverTouchEachOther) {
    SceneObject& a = Piece("a", {0, 0, 0});
    // The circle surrounds the box at the same centre, so the two areas do overlap and only their
    // shared object keeps them from reporting a contact.
    a.AddComponent<TriggerArea>(AreaShape::Circle(1));
    EXPECT_TRUE(Frame().empty());
}

TEST(WorldAreaGeometry, OverlapAndContainment) {
    struct Case {
        const char* name;
        WorldArea a, b;
        bool overlaps;
    };
    // WorldArea::Box takes a centre and half extents, unlike AreaShape::Box with its full size, so
    // this box spans -0.5 to 0.5 on both axes.
    const WorldArea unitBox = WorldArea::Box({0, 0}, {0.5f, 0.5f});
    // Touching counts as overlap: centres 1 apart with 0.5 + 0.5 of reach. A box turned by 45
    // degrees reaches 0.707 along x, past the neighbour's edge at 1.2 - 0.5 = 0.7 but short of
    // 1.25 - 0.5 = 0.75. The circle at (1.4, 1.4) is 1.27 from the box corner, beyond its radius
    // of 1, while at (1.4, 0) the edge is only 0.9 away. A box without width overlaps nothing,
    // even when it lies inside the other.
    const Case cases[] = {
        {"boxes apart", unitBox, WorldArea::Box({1.1f, 0}, {0.5f, 0.5f}), false},
        {"boxes touching", unitBox, WorldArea::Box({1, 0}, {0.5f, 0.5f}), true},
        {"rotated box reaches", WorldArea::Box({0, 0}, {0.5f, 0.5f}, 45),
         WorldArea::Box({1.2f, 0}, {0.5f, 0.5f}), true},
        {"rotated box falls short", WorldArea::Box({0, 0}, {0.5f, 0.5f}, 45),
         WorldArea::Box({1.25f, 0}, {0.5f, 0.5f}), false},
        {"circles apart", WorldArea::Circle({0, 0}, 1), WorldArea::Circle({2.1f, 0}, 1), false},
        {"circles overlap", WorldArea::Circle({0, 0}, 1), WorldArea::Circle({1.9f, 0}, 1), true},
        {"circle off box corner", WorldArea::Circle({1.4f, 1.4f}, 1), unitBox, false},
        {"circle on box edge", WorldArea::Circle({1.4f, 0}, 1), unitBox, true},
        {"empty box", WorldArea::Box({0, 0}, {0, 0.5f}), unitBox, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
        // The test runs both ways round because the result must not depend on which area is asked,
        // also for a circle against a box.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
    }
    // The quarter turn swaps the half extents: the box spans 0.5 to 1.5 in x and 0 to 2 in y, so
    // (1, 1.9) is inside and (1.9, 1) is not.
    const WorldArea box = WorldArea::Box({1, 1}, {1, 0.5f}, 90);
    EXPECT_TRUE(box.Contains({1, 1.9f}));
    EXPECT_FALSE(box.Contains({1.9f, 1}));
}

TEST_F(Contacts, ScaleAndParentsShapeTheArea) {
    SceneObject& parent = engine().CreateObject("parent");
    parent.SetLocalScale({2, 2, 1});
    SceneObject& child = engine().CreateObject("child", &parent);
    // The parent's scale of 2 applies to the area's offset as well as its size: offset 1 becomes
    // centre 2, and half extent 0.5 becomes 1.
    child.AddComponent<TriggerArea>(AreaShape::Box({1, 1}, {1, 0}));
    const WorldArea area = child.GetComponent<TriggerArea>()->InWorld();
    EXPECT_FLOAT_EQ(area.center.x, 2);
    EXPECT_FLOAT_EQ(area.halfExtents.x, 1);
}

}  // namespace
}  // namespace platform

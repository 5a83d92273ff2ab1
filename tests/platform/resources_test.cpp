/*
 * Checks how sprite lists are read from index.json files under an assets folder, using real files
 * in a temporary folder. Each test writes the indexes it needs, builds a Resources on that folder
 * and a shared log, then compares the sprites returned with the lines logged. The index has to be
 * written before its path is first asked for, because a path's result is kept, failures included.
 * Bad input is expected to give an empty list or a null sprite together with a log line, not an
 * exception.
 */
#include "platform/resources.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// An assets folder made in a temporary folder, with index files written by each test.
class ResourcesTest : public ::testing::Test {
protected:
    // mkdtemp replaces the six X's in place with a unique ending and creates the folder, so it
    // needs a writable buffer and not a literal.
    ResourcesTest() {
        std::string pattern = (fs::temp_directory_path() / "playroom-assets-XXXXXX").string();
        assets_ = ::mkdtemp(pattern.data());
    }
    ~ResourcesTest() override {
        // The overload taking an error_code does not report a failed removal by throwing, which
        // would end the program if it left a destructor.
        std::error_code error;
        fs::remove_all(assets_, error);
    }

    // Writes the index of `resourcePath` and returns its file.
    fs::path WriteIndex(const std::string& resourcePath, const std::string& json) {
        const fs::path folder = assets_ / "sprites" / resourcePath;
        fs::create_directories(folder);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test reads it. Binary mode and std::string keep every byte, zeros included,
        // which the malformed cases need.
        std::ofstream(folder / "index.json", std::ios::binary) << json;
        return folder / "index.json";
    }

    static std::vector<std::string> Names(const std::vector<const Sprite*>& sprites) {
        std::vector<std::string> names;
        for (const Sprite* sprite : sprites) names.push_back(sprite->name);
        return names;
    }

    fs::path assets_;
    // Belongs to the fixture, so it outlives the Resources that each test makes as a local and
    // hands it to.
    Log log_;
};

// Leaves out ppu and pivot, so such an entry gets the defaults. The name goes in unescaped and
// must not hold quotes or backslashes.
std::string Entry(const std::string& name) {
    return R"({"name":")" + name + R"(","file":")" + name + R"(.png","width":10,"height":20})";
}

TEST_F(ResourcesTest, LoadsEverySpriteOfAPathInNaturalOrder) {
    const std::string ten =
        R"({"name":"10","file":"10.png","width":108,"height":216,"ppu":108,"pivot":[0.25,1]})";
    // Written as 10, 2, B, a, 1 so that file order cannot pass. Plain text order would put "10"
    // before "2"; natural order compares the digits as numbers. Capital B still sorts before small
    // a.
    WriteIndex("Sprites/animals/foxes", R"({"sprites":[)" + ten + "," + Entry("2") + "," + Entry("B") + "," +
                                            Entry("a") + "," + Entry("1") + "]}");
    Resources resources(assets_, log_);
    const std::vector<const Sprite*>& sprites = resources.LoadAll("Sprites/animals/foxes");
    ASSERT_EQ(Names(sprites), (std::vector<std::string>{"1", "2", "10", "B", "a"}));

    const Sprite& tenth = *sprites[2];
    EXPECT_EQ(tenth.resourcePath, "Sprites/animals/foxes");
    EXPECT_EQ(tenth.file, assets_ / "sprites" / "Sprites/animals/foxes" / "10.png");
    EXPECT_EQ(tenth.width, 108);
    EXPECT_EQ(tenth.height, 216);
    EXPECT_EQ(tenth.pixelsPerUnit, 108);
    EXPECT_EQ(tenth.pivot, (Vec2{0.25f, 1}));
    const Sprite& one = *sprites[0];  // ppu and pivot left out
    // Compared with a fresh Sprite and not a number, so the test follows the defaults if they
    // change.
    EXPECT_EQ(one.pixelsPerUnit, Sprite{}.pixelsPerUnit);
    EXPECT_EQ(one.pivot, Sprite{}.pivot);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ResourcesTest, ReadsEachPathOnceAndKeepsItsSpritesInPlace) {
    const fs::path index = WriteIndex("Sprites/red", R"({"sprites":[)" + Entry("ball") + "]}");
    Resources resources(assets_, log_);
    const std::vector<const Sprite*>& first = resources.LoadAll("Sprites/red");
    const Sprite* ball = resources.Load("Sprites/red", "ball");
    ASSERT_NE(ball, nullptr);
    // Fifty more paths make the storage inside Resources grow, which would expose lists or sprites
    // that move when it does.
    for (int i = 0; i < 50; ++i) {
        WriteIndex("Sprites/other" + std::to_string(i), R"({"sprites":[)" + Entry("x") + "]}");
        resources.LoadAll("Sprites/other" + std::to_string(i));
    }
    // With the file gone, the next LoadAll can succeed only from what was kept in memory.
    fs::remove(index);
    const std::vector<const Sprite*>& again = resources.LoadAll("Sprites/red");
    // The addresses are compared, not the contents: callers may hold on to the list and to its
    // sprites.
    EXPECT_EQ(&again, &first);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], ball);
    EXPECT_EQ(ball->name, "ball");
}

TEST_F(ResourcesTest, MissingPathGivesAnEmptyListAndOneLogLine) {
    Resources resources(assets_, log_);
    EXPECT_TRUE(resources.LoadAll("Sprites/nothing/here").empty());
    EXPECT_TRUE(resources.LoadAll("Sprites/nothing/here").empty());
    EXPECT_EQ(resources.Load("Sprites/nothing/here", "A"), nullptr);
    EXPECT_EQ(resources.Load("Sprites/nothing/here", "B"), nullptr);
    ASSERT_EQ(log_.Lines().size(), 1u);  // the path once, however many of its sprites are asked for
    EXPECT_NE(log_.Lines()[0].find("\"Sprites/nothing/here\""), std::string::npos);
    // A path that failed is remembered like any other, which is why the four requests above logged
    // one line.
    EXPECT_EQ(resources.Paths(), std::vector<std::string>{"Sprites/nothing/here"});
}

TEST_F(ResourcesTest, AMissingNameInAGoodIndexIsNamed) {
    WriteIndex("Sprites/red", R"({"sprites":[)" + Entry("ball") + "]}");
    Resources resources(assets_, log_);
    // The index itself loads without a complaint, so the one line logged comes from looking up the
    // name.
    EXPECT_EQ(resources.Load("Sprites/red", "A"), nullptr);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find("no sprite \"A\" under \"Sprites/red\""), std::string::npos);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheSpritesFolder) {
    // A real index at the place the climbing paths lead to. Without the refusal,
    // "../sprites/inside" would come back to it and load x, so an empty list shows the path was
    // refused and not merely missing.
    WriteIndex("inside", R"({"sprites":[)" + Entry("x") + "]}");
    Resources resources(assets_, log_);
    for (const std::string path : {"/etc", "../sprites/inside", "inside/../../sprites/inside", ""}) {
        // Each path must log its own refusal, not pass on the line of the one before.
        log_.Clear();
        EXPECT_TRUE(resources.LoadAll(path).empty()) << path;
        EXPECT_TRUE(log_.Contains("refused resource path")) << path;
    }
}

TEST_F(ResourcesTest, FindsSpritesByName) {
    WriteIndex("Sprites/words/word_objects",
               R"({"sprites":[)" + Entry("apple") + "," + Entry("Apple") + "]}");
    Resources resources(assets_, log_);
    const Sprite* apple = resources.Load("Sprites/words/word_objects", "apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name, "apple");
    const std::vector<const Sprite*>& all = resources.LoadAll("Sprites/words/word_objects");
    // Both spellings are in the index as separate sprites, so case counts: "Apple" finds its own
    // entry and "APPLE" finds none.
    EXPECT_EQ(Resources::FindByName(all, "Apple")->name, "Apple");
    EXPECT_EQ(Resources::FindByName(all, "APPLE"), nullptr);
    EXPECT_EQ(Resources::FindByName({}, "apple"), nullptr);
    // The failed FindByName calls log nothing, being static and without a log. The failed Load
    // below does.
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(resources.Load("Sprites/words/word_objects", "pear"), nullptr);
    EXPECT_TRUE(log_.Contains("no sprite \"pear\""));
}

// An index text and a piece of the message it must cause. The text is a std::string because one
// case contains zero bytes, where a C string would end early.
struct MalformedIndex {
    const char* what;
    std::string json;
    const char* problem;
};

TEST_F(ResourcesTest, MalformedIndexGivesAnEmptyListAndOneError) {
    // Entries are counted from 0, so in a, b, a the repeat is entry 2. One bad entry empties the
    // whole list, even when good entries stand before it.
    const MalformedIndex cases[] = {
        {"cut short", R"({"sprites":[)" + Entry("a"), "not valid JSON"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\x00\x00", 10), "not valid JSON"},
        {"a list at the top", "[]", "no \"sprites\" list"},
        {"sprites not a list", R"({"sprites":{}})", "no \"sprites\" list"},
        {"entry not an object", R"({"sprites":[)" + Entry("a") + R"(,"b"]})", "entry 1 is not an object"},
        {"no name", R"({"sprites":[{"file":"a.png","width":1,"height":1}]})", "entry 0 has no \"name\""},
        {"empty name", R"({"sprites":[{"name":"","file":"a.png","width":1,"height":1}]})", "no \"name\""},
        {"file outside", R"({"sprites":[{"name":"a","file":"../../a.png","width":1,"height":1}]})",
         "\"file\""},
        {"absolute file", R"({"sprites":[{"name":"a","file":"/a.png","width":1,"height":1}]})", "\"file\""},
        {"negative width", R"({"sprites":[{"name":"a","file":"a.png","width":-1,"height":1}]})", "\"width\""},
        {"fractional height", R"({"sprites":[{"name":"a","file":"a.png","width":1,"height":1.5}]})",
         "\"height\""},
        {"width as text", R"({"sprites":[{"name":"a","file":"a.png","width":"1","height":1}]})", "\"width\""},
        {"zero ppu", R"({"sprites":[{"name":"a","file":"a.png","width":1,"height":1,"ppu":0}]})", "\"ppu\""},
        {"huge ppu", R"({"sprites":[{"name":"a","file":"a.png","width":1,"height":1,"ppu":1e300}]})",
         "\"ppu\""},
        {"short pivot", R"({"sprites":[{"name":"a","file":"a.png","width":1,"height":1,"pivot":[1]}]})",
         "\"pivot\""},
        {"repeated name", R"({"sprites":[)" + Entry("a") + "," + Entry("b") + "," + Entry("a") + "]}",
         "entry 2 repeats the name \"a\""},
    };
    for (const MalformedIndex& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path index = WriteIndex("Sprites/bad", c.json);
        log_.Clear();
        // A new Resources for each case, since all of them rewrite the same path and an earlier
        // one would answer with its kept result.
        Resources resources(assets_, log_);
        EXPECT_TRUE(resources.LoadAll("Sprites/bad").empty());
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_NE(log_.Lines()[0].find(index.string()), std::string::npos) << log_.Lines()[0];
        EXPECT_NE(log_.Lines()[0].find(c.problem), std::string::npos) << log_.Lines()[0];
    }
}

}  // namespace
}  // namespace platform

// Every index.json of the baked sprites (the game's, and the checks' beside them) is well-formed, matches
// its PNG files and lists them in natural name order ("2" before "10"): the platform's own order, the one
// the game's resource store returns.
#include <gtest/gtest.h>
#include <set>

#include "platform/natural_order.h"
#include "sprite_files.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoots[] = {bake_test::kSprites, bake_test::kCheckSprites};

std::vector<fs::path> IndexFiles() {
    std::vector<fs::path> files;
    for (const fs::path& root : kRoots)
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().filename() == "index.json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SpriteIndex, EveryFolderHasOne) {
    for (const fs::path& root : kRoots) {
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_directory()) continue;
            bool hasPng = false;
            for (const auto& f : fs::directory_iterator(e.path())) hasPng |= f.path().extension() == ".png";
            if (hasPng) {
                EXPECT_TRUE(fs::exists(e.path() / "index.json")) << e.path();
            }
        }
    }
}

TEST(SpriteIndex, IsWellFormedAndMatchesTheFiles) {
    const std::vector<fs::path> files = IndexFiles();
    ASSERT_GT(files.size(), 40u);
    for (const fs::path& file : files) {
        const std::string where = file.string();
        std::ifstream in(file);
        const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(index.is_object() && index.contains("sprites") && index["sprites"].is_array()) << where;
        std::set<std::string> listed;
        std::string previous;
        for (const auto& s : index["sprites"]) {
            ASSERT_TRUE(s.is_object()) << where;
            ASSERT_TRUE(s.contains("name") && s["name"].is_string()) << where;
            const std::string name = s["name"];
            EXPECT_EQ(s.value("file", ""), name + ".png") << where;
            ASSERT_TRUE(s["width"].is_number_integer() && s["height"].is_number_integer())
                << where << " " << name;
            EXPECT_TRUE(s["ppu"].is_number_integer() && s["ppu"].get<int>() > 0) << where << " " << name;
            ASSERT_TRUE(s["pivot"].is_array() && s["pivot"].size() == 2) << where << " " << name;
            for (const auto& v : s["pivot"]) {
                ASSERT_TRUE(v.is_number()) << where << " " << name;
                EXPECT_GE(v.get<double>(), 0.0) << where << " " << name;
                EXPECT_LE(v.get<double>(), 1.0) << where << " " << name;
            }
            if (!previous.empty()) {
                EXPECT_TRUE(platform::NaturalLess(previous, name))
                    << where << ": " << previous << " then " << name;
            }
            previous = name;
            listed.insert(name + ".png");
            const bake_test::Pixels png = bake_test::ReadPng(file.parent_path() / (name + ".png"));
            EXPECT_EQ(png.width, s["width"].get<int>()) << where << " " << name;
            EXPECT_EQ(png.height, s["height"].get<int>()) << where << " " << name;
        }
        for (const auto& f : fs::directory_iterator(file.parent_path())) {
            if (f.path().extension() == ".png") {
                EXPECT_TRUE(listed.count(f.path().filename().string())) << f.path();
            }
        }
    }
}

TEST(SpriteIndex, SpritesAreAtTwiceTheDensityOfA1080LineScreen) {
    // 216 pixels per world unit (10 units of height); backgrounds, all soft, are 960 x 540 at 54: they fill
    // the screen stretched; the menu's pictures of the mini-games are baked at 108, the size the menu
    // shows them, and so are the logo's soft rays, which the start-up scene's first frame waits for.
    for (const fs::path& file : IndexFiles()) {
        std::ifstream in(file);
        const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
        const fs::path folder = file.parent_path();
        const bool backgrounds = folder.filename() == "backgrounds";
        const bool menuGames = folder.filename() == "games" && folder.parent_path().filename() == "menu";
        for (const auto& s : index["sprites"]) {
            const bool rays = folder.filename() == "logo" && s["name"] == "rays";
            const int ppu = backgrounds ? 54 : (menuGames || rays) ? 108 : 216;
            EXPECT_EQ(s["ppu"].get<int>(), ppu) << file << " " << s["name"];
        }
    }
}

// What ships: a children's game should fit where one browser tab does.
TEST(Assets, TakeAtMostTwentyMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(PLAYROOM_TEST_ASSETS_DIR)))
        if (e.is_regular_file()) total += e.file_size();
    EXPECT_LE(total, 20u * 1000 * 1000);
}

}  // namespace

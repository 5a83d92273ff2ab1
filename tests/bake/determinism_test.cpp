// Two bakes give the same bytes: every file of the assets folder, sprites and sounds alike, whatever
// the number of worker threads. Slow (two full bakes), so it is one test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(Bake, TwoBakesGiveTheSameBytes) {
    const fs::path root = fs::temp_directory_path() / ("playroom-bake-twice-" + std::to_string(::getpid()));
    const fs::path a = root / "a", b = root / "b";
    const std::string exe = PLAYROOM_BAKE_EXE;
    ASSERT_EQ(std::system((exe + " --threads 2 --out " + a.string() + " > /dev/null").c_str()), 0);
    ASSERT_EQ(std::system((exe + " --threads 5 --out " + b.string() + " > /dev/null").c_str()), 0);
    const auto first = ReadTree(a), second = ReadTree(b);
    fs::remove_all(root);
    ASSERT_GT(first.size(), 400u);
    EXPECT_TRUE(first.count(".baked"));
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name << " is missing from the second bake";
        EXPECT_TRUE(it->second == bytes) << name << " differs between the two bakes";
    }
}

}  // namespace

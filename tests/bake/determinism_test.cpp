// Two bakes give the same bytes, the build's own and one more with a different number of worker threads:
// every file of the assets folder, sprites and sounds alike, and of the checks' folder beside it. Slow (a
// full bake), so it is one test.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <thread>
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

void ExpectSameFiles(const std::map<std::string, std::string>& first,
                     const std::map<std::string, std::string>& second) {
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name << " is missing from the second bake";
        EXPECT_TRUE(it->second == bytes) << name << " differs between the two bakes";
    }
}

TEST(Bake, TwoBakesGiveTheSameBytes) {
    const fs::path built = PLAYROOM_TEST_ASSETS_DIR, builtChecks = PLAYROOM_TEST_BAKE_CHECKS_DIR;
    const fs::path exe = PLAYROOM_BAKE_EXE;
    ASSERT_GE(fs::last_write_time(built / ".baked"), fs::last_write_time(exe))
        << "the assets are older than the bake tool: build again before testing";
    // The build baked with the tool's default, one worker per core (at most eight); this bake differs.
    const unsigned buildThreads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const int threads = buildThreads == 1 ? 3 : 1;
    const fs::path again = fs::temp_directory_path() / ("playroom-bake-again-" + std::to_string(::getpid()));
    const std::string command = exe.string() + " --threads " + std::to_string(threads) + " --out " +
                                (again / "assets").string() + " --checks " + (again / "checks").string() +
                                " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto first = ReadTree(built), second = ReadTree(again / "assets");
    const auto firstChecks = ReadTree(builtChecks), secondChecks = ReadTree(again / "checks");
    fs::remove_all(again);
    ASSERT_GT(first.size(), 400u);
    EXPECT_TRUE(first.count(".baked"));
    ExpectSameFiles(first, second);
    ASSERT_FALSE(firstChecks.empty());
    ExpectSameFiles(firstChecks, secondChecks);
}

}  // namespace

// docs/assets.md carries the catalogue exactly as the bake tool prints it, so the notes never drift
// from what is baked.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe.get())) > 0;) out.append(buf, n);
    return out;
}

TEST(AssetsDoc, ListsTheCatalogueTheBakeMakes) {
    const std::string printed = Output(std::string(PLAYROOM_BAKE_EXE) + " --catalogue");
    ASSERT_FALSE(printed.empty());
    std::ifstream in(PLAYROOM_ASSETS_DOC);
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(doc.find(printed), std::string::npos)
        << "docs/assets.md is out of date: paste the output of `bake --catalogue` into its Catalogue section";
}

}  // namespace

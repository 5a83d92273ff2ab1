// The fruit tree, placed where the fruit basket scene puts it, holds every fruit slot inside its crown.
#include <array>
#include <gtest/gtest.h>

#include "sprite_files.h"

namespace {

// The manager's fruitPos table: where fruits hang, world units; a fruit is 1 unit across.
constexpr std::array<std::array<double, 2>, 10> kFruitSlots{{{-5, 3.81},
                                                             {-3.76, 3.2},
                                                             {-2.91, 2.15},
                                                             {-6.48, 2.78},
                                                             {-2.24, -0.05},
                                                             {-4.71, 2.1},
                                                             {-3.36, 0.96},
                                                             {-6.13, 1.16},
                                                             {-6.95, -0.21},
                                                             {-4.84, 0.3}}};
constexpr double kTreeX = -4.6, kTreeY = 0.1;

TEST(Tree, CrownHoldsEveryFruitSlot) {
    const nlohmann::json index = bake_test::ReadIndex("Sprites/scene");
    ASSERT_TRUE(index.is_object());
    nlohmann::json tree;
    for (const auto& s : index["sprites"])
        if (s["name"] == "tree") tree = s;
    ASSERT_FALSE(tree.is_null());
    const bake_test::Pixels png = bake_test::ReadPng(bake_test::kSprites / "Sprites/scene/tree.png");
    const double ppu = tree["ppu"];
    const double px0 = tree["pivot"][0].get<double>() * png.width;
    const double py0 = (1.0 - tree["pivot"][1].get<double>()) * png.height;
    for (const auto& slot : kFruitSlots) {
        // The slot and the four points half a fruit away from it all lie on opaque leaves.
        for (const auto& d : {std::array<double, 2>{0, 0}, {0.45, 0}, {-0.45, 0}, {0, 0.45}, {0, -0.45}}) {
            const int x = static_cast<int>(px0 + (slot[0] + d[0] - kTreeX) * ppu);
            const int y = static_cast<int>(py0 - (slot[1] + d[1] - kTreeY) * ppu);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < png.width && y < png.height) << slot[0] << ", " << slot[1];
            EXPECT_EQ(png.At(x, y)[3], 255) << "slot (" << slot[0] << ", " << slot[1] << ")";
        }
    }
}

}  // namespace

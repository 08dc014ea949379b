/*
 * Runs two small worlds: one checks a flame's light, harm and lifetime, the other a glass recipe
 * and digging wool.
 */
#include "tests/games/game_test.h"

namespace orvane::test {
namespace {

using SmallMods = GameTest;

TEST_F(SmallMods, AFlameShinesHurtsAndBurnsOut) {
    const NodePos flame{3, 1, 3};
    open_world({.mods = {"fire"}});
    set_time(0);
    setnode(flame, "fire:basic_flame");
    EXPECT_EQ(light(flame.above()), 13);
    go_to(flame.center());
    wait(2);
    EXPECT_LT(player().hp(), 20);
    go_to({0, 1, 0});
    // With the 2 seconds above, the flame is still there after about 22 seconds and gone after
    // about 32.
    wait(20);
    EXPECT_EQ(node(flame), "fire:basic_flame");
    wait(10);
    EXPECT_EQ(node(flame), "air");
}

TEST_F(SmallMods, GlassMakesDrinkingGlassesAndWoolComesOffByHand) {
    const std::string glass = "default:glass";
    open_world({.mods = {"vessels", "wool"}});
    EXPECT_EQ(craft({{glass, "", glass}, {"", glass}}), "vessels:drinking_glass 4");
    setnode({3, 1, 3}, "wool:brown");
    dig({3, 1, 3});
    EXPECT_EQ(count("wool:brown"), 1);
}

}  // namespace
}  // namespace orvane::test

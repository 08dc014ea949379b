/*
 * Builds panes and bars next to various nodes and checks which shape each one takes. A shape is a
 * node of its own, chosen when the pane is placed and, for some neighbours, chosen again when they
 * are placed or dug. The constructor also registers a pane of another mod, whose name begins like
 * that of the glass pane.
 */
#include "xpanes/xpanes.h"

#include "tests/games/game_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

// The number at the end of a name is the sum of the connected sides: east 1, north 2, west 4,
// south 8. With no side connected it is 15, the same as with all four.
constexpr NodePos spot{3, 1, 3}, east{4, 1, 3}, north{3, 1, 4}, west{2, 1, 3}, south{3, 1, 2};

class Panes : public GameTest {
protected:
    Panes() {
        open_world({.mods = {"xpanes", "stairs"}, .load = [](Host& host) {
                        host.mod<xpanes::Xpanes>().register_pane(
                            "pane_red", {.node = {.groups = {{"pane", 1}}}, .recipe = {{"default:apple"}}});
                    }});
    }
};

TEST_F(Panes, APaneFollowsItsNeighboursAsTheyArePlacedAndDug) {
    const std::vector<std::string> glass(3, "default:glass");
    EXPECT_EQ(craft({glass, glass}), ItemStack("xpanes:pane 16"));
    build(spot, "xpanes:pane");
    EXPECT_EQ(node(spot), "xpanes:pane_15");

    build(south, "default:dirt");
    EXPECT_EQ(node(spot), "xpanes:pane_8");
    // Just the southern half of a thin wall, from the edge at z -0.5 to the middle.
    EXPECT_THAT(def(spot).node_box.boxes, ElementsAre(Box{-1.0 / 32, -0.5, -0.5, 1.0 / 32, 0.5, 0}));
    EXPECT_EQ(def(spot).tiles.back().name, "default_glass.png^xpanes_pane_half.png");

    build(east, "xpanes:pane");
    build(west, "default:dirt");
    // South 8, west 4 and east 1.
    EXPECT_EQ(node(spot), "xpanes:pane_13");
    EXPECT_EQ(node(east), "xpanes:pane_4");

    wield_hand();
    dig(south);
    // East and west are left, 1 + 4 = 5, so the selection box runs straight through along x.
    EXPECT_THAT(def(spot).selection_box.boxes, ElementsAre(Box{-0.5, -0.5, -0.06, 0.5, 0.5, 0.06}));
    dig(east);
    EXPECT_EQ(node(spot), "xpanes:pane_4");
    // Of 16 crafted, two were placed and one came back from digging.
    EXPECT_EQ(count("xpanes:pane"), 15);
}

TEST_F(Panes, ShapedUnknownAndUnloadedNodesDoNotConnect) {
    setnode(east, "stairs:stair_wood");
    setnode(north, "default:stone");
    set_any_node(west, "absent:node");
    build(spot, "xpanes:pane");
    // Only the stone in the north counts; the stair and the unregistered node add nothing.
    EXPECT_EQ(node(spot), "xpanes:pane_2");
    // The eastern neighbour at x 48 is not loaded and must count as no connection.
    build({47, 1, 0}, "xpanes:pane");
    EXPECT_EQ(node({47, 1, 0}), "xpanes:pane_15");
}

TEST_F(Panes, ABarChoosesAgainOnlyForAnotherBar) {
    const std::string glass = "default:glass";
    EXPECT_EQ(craft({{"default:steel_ingot", glass, glass}, {glass, glass, glass}}), ItemStack("xpanes:bar 16"));
    build(spot, "xpanes:bar");
    build(east, "xpanes:pane");
    build(north, "default:dirt");
    EXPECT_EQ(node(east), "xpanes:pane_4");
    // The pane connects to the bar, but neither the pane nor the dirt makes the bar choose again.
    EXPECT_EQ(node(spot), "xpanes:bar_15");
    build(west, "xpanes:bar");
    // Another bar does, and now the earlier neighbours count as well: east 1, north 2 and west 4.
    EXPECT_EQ(node(spot), "xpanes:bar_7");
}

TEST_F(Panes, AnotherModsPaneIsNotMistakenForGlassByItsName) {
    setnode(north, "default:stone");
    build(spot, "xpanes:pane_red");
    build(east, "default:dirt");
    // The dirt in the east would add 1, but this pane is passed over when a neighbour is placed
    // and keeps the 2 it chose when built.
    EXPECT_EQ(node(spot), "xpanes:pane_red_2");
}

}  // namespace
}  // namespace orvane::test

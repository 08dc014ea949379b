/*
 * Uses the screwdriver on a single node at spot and compares its param2, the tool's item string
 * and its wear. The constructor opens the world and puts an unturned stair there for each test.
 * The mode is held twice, as the number in the item name and as the metadata; take_in_mode sets
 * both and skips the first use that a new tool needs.
 */
#include "tests/games/game_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr NodePos spot{2, 3, 2};

class Screwdriver : public GameTest {
protected:
    Screwdriver() {
        open_world({.mods = {"screwdriver", "stairs"}, .load = [](Host& host) {
                        // A facedir node that the tool must still refuse, as its box is leveled.
                        host.registry().register_node({.name = "test:drift",
                                                       .drawtype = DrawType::nodebox,
                                                       .node_box = {.type = NodeBox::Type::leveled},
                                                       .paramtype2 = ParamType2::facedir});
                    }});
        setnode(spot, "stairs:stair_wood");
    }

    // An item string is name, count, wear and metadata, so mode 3 gives "screwdriver:screwdriver3
    // 1 0 3".
    void take_in_mode(int mode) { player().set_wielded_item(str("screwdriver:screwdriver", mode, " 1 0 ", mode)); }
};

TEST_F(Screwdriver, ItsFirstUseSetsAModeAndSneakingStepsThroughThem) {
    wield(craft({{"default:steel_ingot"}, {"default:stick"}}));
    use();
    EXPECT_EQ(wielded(), ItemStack("screwdriver:screwdriver"));
    use(spot);
    EXPECT_THAT(chat(), ElementsAre("Hold shift and use to change screwdriwer modes.",
                                    "Screwdriver mode : 1 - Change rotation, Don't change axisdir."));
    hold({.sneak = true});
    for (const int mode : {2, 3, 4, 1}) {
        use(spot);
        EXPECT_EQ(wielded(), ItemStack(str("screwdriver:screwdriver", mode, " 1 0 ", mode)));
    }
    // Neither choosing the first mode nor stepping through the modes has turned the stair.
    EXPECT_EQ(param2(spot), 0);
}

TEST_F(Screwdriver, AModeOutOfRangeCountsAsNone) {
    for (const char* mode : {"0", "5", "-1", "2.5", "1e99", "nan", "two"}) {
        // The metadata decides, not the name: a tool named for mode 3 with unusable metadata
        // starts again in mode 1. The wear of 700 is kept, so this use turns nothing.
        player().set_wielded_item(str("screwdriver:screwdriver3 1 700 ", mode));
        use(spot);
        EXPECT_EQ(wielded(), ItemStack("screwdriver:screwdriver1 1 700 1")) << mode;
    }
}

TEST_F(Screwdriver, EachModeTurnsInItsOwnWay) {
    constexpr NodePos east{1, 0, 0}, west{-1, 0, 0}, north{0, 0, 1}, south{0, 0, -1}, underside{0, -1, 0};
    // param2 is 4 * axis + rotation. Mode 1 steps the rotation within its axis: 21 is 5 * 4 + 1
    // and becomes 22, while 3 wraps to 0. Mode 3 steps the axis and clears the rotation: 6 is 1 *
    // 4 + 2 and becomes 8, while 22 wraps to 0. Mode 4 points the axis at the used face, east 12
    // and west 16, and steps the rotation if it is there already, as with top from 1 to 2.
    const struct {
        int mode;
        NodePos face;
        int from, to;
    } cases[] = {
        {1, top, 3, 0},  {1, top, 21, 22},  {2, north, 0, 12}, {2, south, 5, 6},      {2, top, 17, 4},
        {2, east, 0, 4}, {2, top, 255, 4},  {3, top, 22, 0},   {3, top, 6, 8},        {4, east, 1, 12},
        {4, top, 1, 2},  {4, west, 12, 16}, {4, south, 0, 8},  {4, underside, 0, 20},
    };
    for (const auto& [mode, face, from, to] : cases) {
        setnode(spot, "stairs:stair_wood", from);
        take_in_mode(mode);
        use(spot, face);
        EXPECT_EQ(param2(spot), to) << str("mode ", mode, " at ", face, " from ", from);
    }
}

TEST_F(Screwdriver, ItBreaksOnIts201stTurnAndAChestKeepsItsContent) {
    setnode(spot, "default:chest");
    inventory(spot).add_item("main", "default:apple");
    take_in_mode(1);
    for (int turn = 0; turn < 200; ++turn) use(spot);
    // Each turn adds 327. One more would make 65727, past the largest wear of 65535, so the tool
    // breaks.
    EXPECT_EQ(wielded().wear, 65400);
    use(spot);
    EXPECT_TRUE(wielded().empty());
    // The breaking use still turns the chest: 201 turns from 0 leave 201 % 4 = 1.
    EXPECT_EQ(param2(spot), 1);
    EXPECT_EQ(count("default:apple", inventory(spot)), 1);
}

TEST_F(Screwdriver, WhatCannotOrMayNotTurnCostsNoWear) {
    take_in_mode(1);
    for (const char* name : {"default:stone", "default:torch", "test:drift", "absent:node"}) {
        set_any_node(spot, name);
        use(spot);
        EXPECT_EQ(param2(spot), 0) << name;
    }
    setnode(spot, "stairs:stair_wood");
    const ProtectedArea land(host(), Area::around(spot, 0));
    use(spot);
    EXPECT_EQ(param2(spot), 0);
    EXPECT_THAT(land.violations(), ElementsAre(str("alice at ", spot)));
    EXPECT_EQ(wielded().wear, 0);
}

}  // namespace
}  // namespace orvane::test

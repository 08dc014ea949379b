// A new player's way from bare hands to a locked chest, by console lines alone. Nothing is given or set.
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

// Commands go through the console and replies are checked as they arrive, while the inventory and
// the map are read directly to find slots and nodes.
class FirstDay : public WorldTest {
protected:
    template <typename... Pieces>
    Value type(const Pieces&... pieces) {
        // The reply must say ok, so each typed line is a check in itself. A refused action can
        // still be ok, as with a move that reports 0 moved.
        const std::string line = str(pieces...);
        Value reply = console(line);
        EXPECT_EQ(reply["ok"], Value(true)) << line;
        return reply;
    }

    static std::string at(NodePos pos) { return str(pos.x, ",", pos.y, ",", pos.z); }

    std::string slot_of(std::string_view item) {
        // Slots count from 0 here and from 1 on the console, so an item in the first slot gives
        // me/main/1. An item that is absent gives me/main/33, past the 32 slots searched.
        int slot = 0;
        while (slot < 32 && inventory().stack("main", slot).name != item) ++slot;
        return str("me/main/", slot + 1);
    }

    void gather(std::string_view name, std::size_t wanted) {
        const auto found = find(name, home + NodePos{-70, -60, -70}, home + NodePos{70, 30, 70});
        // A failed ASSERT leaves only this function; the test itself goes on.
        ASSERT_GE(found.size(), wanted) << name;
        for (std::size_t i = 0; i < wanted; ++i) EXPECT_EQ(type("dig ", at(found[i]))["dug"], Value(true)) << name;
    }

    // Lays out the grid, a letter for each cell, and takes the result.
    void make(std::string_view cells, int times = 1) {
        const std::map<char, std::string_view> legend{{'T', "default:tree"},
                                                      {'W', "default:wood"},
                                                      {'S', "default:stick"},
                                                      {'C', "default:cobble"},
                                                      {'I', "default:steel_ingot"}};
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            // Cells map to craft slots 1 to 9 row by row, and a dot stays empty. The slot is
            // looked up anew for each cell because earlier moves can empty a stack.
            if (cells[cell] != '.') type("move ", slot_of(legend.at(cells[cell])), " me/craft/", cell + 1, " ", times);
        }
        while (times-- > 0) type("craft");
    }

    NodePos home;
};

TEST_F(FirstDay, FromATreeToIronInALockedChestThatSurvivesARestart) {
    start({.mods = {"default", "flowers"}, .hills = true, .seed = 5, .settings = {{"view_range", "80"}}});
    home = to_node(*join("alice").position());
    const NodePos furnace = home, chest = home.above();

    gather("default:tree", 4);
    // The logs must yield at least 12 wood: 1 for sticks, 3 for the pickaxe and 8 for the chest.
    make("T", 4);
    make("W");
    make("WWW.S..S.");
    type("wield default:pick_wood");
    gather("default:stone", 8);
    gather("default:stone_with_coal", 1);
    gather("default:stone_with_iron", 3);

    make("CCCC.CCCC");
    type("wield default:furnace");
    // Placing against the node below puts the furnace at the spot itself.
    type("place ", at(furnace.below()));
    type("move ", slot_of("default:iron_lump"), " ", at(furnace), "/src/1");
    type("move ", slot_of("default:coal_lump"), " ", at(furnace), "/fuel/1");
    type("wait 12");
    // Parks the ingots in the last slot, so a later line can name it without a search.
    type("move ", at(furnace), "/dst/1 me/main/32");

    make("WWWWIWWWW");
    type("wield default:chest_locked");
    // Sneaking makes the click on the furnace place the chest on top of it instead of using the
    // furnace.
    type("hold sneak");
    type("place ", at(furnace));
    type("move me/main/32 ", at(chest), "/main/1");

    restart();
    // The coal is still burning, so the fire has to survive the restart as well.
    EXPECT_EQ(node(furnace), "default:furnace_active");
    EXPECT_EQ(count("default:pick_wood"), 1);
    type("join bob");
    type("place ", at(chest));
    // Bob may neither see the chest's form nor take from it.
    EXPECT_THAT(output.forms, testing::IsEmpty());
    EXPECT_EQ(type("move ", at(chest), "/main/1 me/main/1")["moved"], Value(0));
    type("as alice");
    type("place ", at(chest));
    EXPECT_EQ(last_form().name, "default:chest_locked");
    type("move ", at(chest), "/main/1 me/main/32");
    // Three lumps gave three ingots and one went into the chest's recipe, leaving two.
    EXPECT_EQ(count("default:steel_ingot"), 2);
}

}  // namespace
}  // namespace orvane::test

/*
 * Tests the furnace by loading its slots as a player would, waiting whole seconds and reading back
 * its lists, metadata and node name. The fixture sets a furnace at spot on top of the base world,
 * and load fills the source and fuel slots through the same checked moves that a player makes.
 * Lighting takes a second of its own: fuel is consumed in the first, and burning and cooking count
 * from the next. The expected times in the tests all build on that.
 */
#include "tests/games/orvane_game/mods/default/base_world_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The furnace runs once in each second that is waited.
class Furnace : public BaseWorldTest {
protected:
    void SetUp() override {
        BaseWorldTest::SetUp();
        // The direction 3 is there to be found again after the furnace has been lit and gone out.
        setnode(spot, "default:furnace", 3);
    }

    void load(const ItemStack& source, const ItemStack& fuel) {
        put(source, "src");
        put(fuel, "fuel");
    }

    std::string infotext() { return meta(spot, "infotext"); }
    std::vector<std::string> held(std::string_view list) { return items(inventory(spot), list); }

    // Only the fire and arrow images differ between a burning and a cold furnace, so they are
    // passed in.
    static std::string form_with(std::string_view gauges) {
        return form("size[8,8]",
                    str("list[current_name;src; 0,0;1,1;]list[current_name;fuel;0,2;1,1;]", gauges,
                        "list[current_name;dst;2,1;2,2;]list[current_player;main;0,4;8,1;]",
                        "list[current_player;main;0,5;8,3;8]"),
                    "4");
    }
};

TEST_F(Furnace, LightsCooksAndGoesOut) {
    load("default:iron_lump 2", "default:coal_lump 2");
    wait(1);
    // One coal is already used up, though the node does not look lit until the next second.
    EXPECT_THAT(held("fuel"), ElementsAre("default:coal_lump"));
    EXPECT_EQ(node(spot), "default:furnace");

    wait(1);
    EXPECT_EQ(node(spot), "default:furnace_active");
    // One of the coal's 40 seconds is 2.5%, cut to 2, and the flame image hides the other 98. The
    // arrow stands at a third, because an iron lump cooks for 3 seconds.
    EXPECT_EQ(infotext(), "Furnace active: 2%");
    EXPECT_EQ(meta(spot, "formspec"),
              form_with("image[0,2.5;1,1;default_furnace_fire_bg.png^[lowpart:98:default_furnace_fire_fg.png]"
                        "image[3,1;1,1;gui_furnace_arrow_bg.png^[lowpart:33.333333333333:"
                        "gui_furnace_arrow_fg.png^[transformR270]"));
    wait(1);
    EXPECT_THAT(held("dst"), IsEmpty());
    wait(1);
    EXPECT_THAT(held("dst"), ElementsAre("default:steel_ingot"));
    // This makes 40 seconds in all, 39 of them burning: 39 / 40 is 97.5%, cut to 97.
    wait(36);
    EXPECT_EQ(infotext(), "Furnace active: 97%");

    wait(5);
    EXPECT_EQ(infotext(), "Furnace is empty");
    EXPECT_EQ(node(spot), "default:furnace");
    EXPECT_EQ(param2(spot), 3);
    EXPECT_THAT(held("dst"), ElementsAre("default:steel_ingot 2"));
    // With no source left, the second coal must not be lit.
    EXPECT_THAT(held("fuel"), ElementsAre("default:coal_lump"));
    EXPECT_EQ(meta(spot, "formspec"), form_with("image[0,1;1,1;default_furnace_fire_bg.png]"
                                                "image[1,1;1,1;gui_furnace_arrow_bg.png^[transformR270]"));
}

TEST_F(Furnace, CookingGoesOnWhereItStoppedWithNewFuelAndAfterARestart) {
    load("default:cobble", "default:leaves 2");
    for (int second = 0; second < 5; ++second) {
        wait(1);
        EXPECT_EQ(node(spot), "default:furnace") << "a fuel of one second never shows a fire";
    }
    EXPECT_EQ(infotext(), "Furnace out of fuel");
    // Each of the two leaves gave one second of cooking, and the source needs three.
    EXPECT_EQ(meta(spot, "src_time"), "2");
    restart();
    put("default:papyrus", "fuel");
    // One second lights the papyrus and the next adds the missing third second of cooking.
    wait(2);
    EXPECT_THAT(held("dst"), ElementsAre("default:stone"));
}

TEST_F(Furnace, AFullOutputWastesFuelButNoSource) {
    // Dirt in all four output slots leaves no room for the cooked sand.
    for (int slot = 0; slot < 4; ++slot) inventory(spot).set_stack("dst", slot, "default:dirt");
    load("default:sand 3", "default:wood");
    wait(10);
    EXPECT_THAT(held("src"), ElementsAre("default:sand 3"));
    EXPECT_EQ(infotext(), "Furnace out of fuel");
}

TEST_F(Furnace, AFuelLeavesItsReplacement) {
    const FuelRecipe fuel{.input = "default:book", .burntime = 5, .replacement = "default:paper"};
    // The recipe is captured by value, so the callback does not depend on the local variable.
    restart({.mods = {"default"}, .load = [fuel](Host& host) { host.registry().register_craft(fuel); }});
    // The sand is needed, since fuel is not lit without something to cook.
    load("default:sand", "default:book");
    wait(1);
    EXPECT_THAT(held("fuel"), ElementsAre("default:paper"));
}

TEST_F(Furnace, EachSlotTakesOnlyWhatBelongsThere) {
    EXPECT_EQ(put("default:dirt", "fuel"), 0);
    EXPECT_EQ(put("default:dirt", "dst"), 0);
    // The source slot takes even dirt, so the two refusals that follow come from the fuel and
    // output slots.
    EXPECT_EQ(put("default:dirt", "src"), 1);
    EXPECT_EQ(move({inventory(spot), "src"}, {inventory(spot), "fuel"}), 0);
    EXPECT_EQ(move({inventory(spot), "src"}, {inventory(spot), "dst"}), 0);
    EXPECT_EQ(take("src"), 1);
    EXPECT_EQ(infotext(), "Furnace");
    EXPECT_EQ(put("default:wood 9", "fuel"), 9);
    // The text changes with the move itself, without a second passing.
    EXPECT_EQ(infotext(), "Furnace is empty");

    const ProtectedArea land(host(), {spot, spot}, "alice");
    join("bob");
    EXPECT_EQ(take("fuel"), 0);
    EXPECT_EQ(put("default:sand", "src"), 0);
    // Wood would be welcome in the source slot, so it is the protection that refuses this move.
    EXPECT_EQ(move({inventory(spot), "fuel"}, {inventory(spot), "src"}), 0);
}

TEST_F(Furnace, IsDugOnlyWhenEmptyAndThenIsUnlit) {
    wield("default:pick_stone");
    load("default:sand", "default:coal_lump");
    // The sand is done after four seconds and the coal still burns, so the cooked item alone
    // prevents digging.
    wait(5);
    EXPECT_FALSE(dig(spot));
    EXPECT_EQ(take("dst"), 1);
    EXPECT_EQ(node(spot), "default:furnace_active");
    EXPECT_TRUE(dig(spot));
    // The lit node drops the ordinary furnace.
    EXPECT_EQ(count("default:furnace"), 1);
}

}  // namespace
}  // namespace orvane::test

/*
 * Tests the creative mod through a player's moves, digs and form submissions, with creative mode
 * switched on or off by a setting. Each test first calls start_mode, which opens the world and
 * registers three extra items for the listing check. The slot helpers reach the player's own
 * inventory, the detached supply and the detached trash. A move returns the number of items that
 * went through, so 0 means it was refused.
 */
#include "creative/creative.h"

#include <algorithm>

#include "tests/games/game_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr NodePos spot{5, 1, 5};

class Creative : public GameTest {
protected:
    void start_mode(const char* creative_mode) {
        open_world({.mods = {"creative"},
                    .load =
                        [](Host& host) {
                            // One item is to be listed and two left out: test:nameless for want of
                            // a description, test:hidden for its group.
                            host.registry().register_craftitem({.name = "test:listed", .description = "Listed"});
                            host.registry().register_craftitem({.name = "test:nameless"});
                            host.registry().register_craftitem({.name = "test:hidden",
                                                                .description = "Hidden",
                                                                .groups = {{"not_in_creative_inventory", 1}}});
                        },
                    .settings = {{"creative_mode", creative_mode}}});
        step();
    }

    Slot own(int index) { return {inventory(), "main", index}; }
    Slot supply(int index) { return {inventory("creative"), "main", index}; }
    Slot trash() { return {inventory("creative_trash"), "main", 0}; }
};

TEST_F(Creative, ThePagesShowEveryListedItem) {
    start_mode("true");
    const std::vector<std::string> listed = items(inventory("creative"));
    EXPECT_TRUE(std::ranges::is_sorted(listed));
    EXPECT_THAT(listed, testing::IsSupersetOf({"default:stone", "default:pick_mese", "test:listed"}));
    for (const char* name : {"test:nameless", "test:hidden", "air", "ignore"}) EXPECT_THAT(listed, Not(Contains(name)));
    ASSERT_EQ(mod<creative::CreativeInventory>().creative_inventory_size, listed.size());

    // Rounds up to pages of 5 * 7 = 35 slots: 70 items give 104 / 35 = 2 pages, 71 give 105 / 35 =
    // 3.
    const int pages = (std::ssize(listed) + 34) / 35;
    ASSERT_GT(pages, 2);
    // The form tells its page twice, by the index of the first slot shown and by number: page 3
    // starts at slot 70.
    const auto expect_page = [&](int page) {
        EXPECT_THAT(player().inventory_form(), HasSubstr(str(";5,7;", (page - 1) * 35, "]")));
        EXPECT_THAT(player().inventory_form(), HasSubstr(str(";", page, "/", pages, "]")));
    };
    expect_page(1);
    submit("", {{"creative_prev", ""}});
    // The last turn presses next on the last page, which must stay put, as prev just did on page
    // 1.
    for (int page = 1; page <= pages; ++page) {
        expect_page(page);
        submit("", {{"creative_next", ""}});
    }
    expect_page(pages);
    submit("", {{"creative_prev", ""}});
    submit("another form");
    expect_page(pages - 1);

    // The page is lost with the form text: an empty form, an offset of 9999 and one cut off before
    // its number all lead back to page 1.
    for (const char* form : {"", "list[detached:creative;main;0,0;5,7;9999]", "list[detached:creative;main;"}) {
        player().set_inventory_form(form);
        submit("");
        expect_page(1);
    }
}

TEST_F(Creative, TheSupplyIsEndlessAndTheTrashBottomless) {
    start_mode("true");
    const ItemStack first = inventory("creative").stack("main", 0);
    EXPECT_EQ(move(supply(0), own(0)), 1);
    EXPECT_EQ(move(supply(0), own(0)), 1);
    EXPECT_EQ(count(first.name), 2);
    EXPECT_THAT(log_lines(), Contains(str("alice takes \"", first.name, "\" from creative inventory")));

    // Nothing goes back into the supply, so both items are still there for the trash to swallow.
    EXPECT_EQ(move(own(0), supply(0)), 0);
    EXPECT_EQ(move(own(0), trash()), 2);
    EXPECT_THAT(items(inventory()), IsEmpty());
    EXPECT_THAT(items(inventory("creative_trash")), IsEmpty());
    EXPECT_EQ(inventory("creative").stack("main", 0), first);
}

TEST_F(Creative, TheHandDigsOneOfEachKindAndPlacingIsFree) {
    start_mode("true");
    // The second stone adds nothing because a cobble is already held, and clay gives one lump
    // instead of its usual four.
    for (const char* name : {"default:stone", "default:stone", "default:clay"}) {
        setnode(spot, name);
        EXPECT_TRUE(dig(spot));
    }
    place(spot.below());
    EXPECT_EQ(node(spot), "default:cobble");
    EXPECT_THAT(items(inventory()), ElementsAre("default:cobble", "default:clay_lump"));

    // A dig by no player at all succeeds too, but leaves no drop.
    EXPECT_TRUE(host().interaction().dig(spot, Player()));
    EXPECT_THAT(dropped_items(), IsEmpty());

    const ProtectedArea land(host(), Area::around(spot, 1));
    EXPECT_FALSE(dig(spot.below()));
}

TEST_F(Creative, WithoutCreativeModeEverythingIsRefused) {
    start_mode("false");
    wield("default:stone");
    EXPECT_EQ(move(supply(0), own(1)), 0);
    EXPECT_EQ(move(supply(0), supply(1)), 0);
    EXPECT_EQ(move(own(0), trash()), 0);
    submit("", {{"creative_next", ""}});
    EXPECT_THAT(player().inventory_form(), Not(HasSubstr("creative")));

    // Placing now costs the stone, and the bare hand cannot dig it again.
    place(spot.below());
    EXPECT_TRUE(wielded().empty());
    EXPECT_FALSE(dig(spot));
}

}  // namespace
}  // namespace orvane::test

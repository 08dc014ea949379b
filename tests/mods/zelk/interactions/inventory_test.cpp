/*
 * Drives a trader's shop through the moves a customer can make between inventory lists. A good
 * moved from goods to selection brings up its prices, a sufficient payment in pay fills takeaway,
 * and taking from there charges the price. The fixture opens the shop through the mob's menu and
 * finds its inventory by the form's name. Later tests check that no random sequence of moves
 * yields unpaid goods, and that a shop disappears with its trader without leaving memory behind.
 */
#include "zelk/interactions/inventory.h"

#include <malloc.h>

#include <set>

#include "tests/mods/zelk/interactions/livestock.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

// Indexes into the goods list of trader(), so both must keep the same order.
enum Shelf { mese, many_torches, few_torches, sword, uncounted };

zelk::MobDefinition trader() {
    zelk::MobDefinition kind = livestock("trader");
    kind.factions.member = {"npc"};
    kind.generic.custom_on_activate_handler = zelk::mob_inventory::init_trader_inventory;
    kind.attention = zelk::Attention{};
    // Each offer is a good, a first price and an optional second one, either of which buys it. The
    // last good has no count, a case of its own in the tests.
    kind.trader_inventory = {
        .goods = {{"test:mese 1", "test:iron 30"},
                  {"test:torch 33", "test:iron 9", "test:gold 2"},
                  {"test:torch 10", "test:iron 4"},
                  {"default:sword_wood 1", "test:gold 5"},
                  {"test:apple", "test:iron 1"}},
        .random_names = {"Hans"},
    };
    return kind;
}

class Trading : public ZelkTest {
protected:
    // Places a new trader at each call and points shop at its inventory; at() and in() then refer
    // to that one. The inventory's name is the form's name without its "formspec_" prefix.
    Object open_shop(NodePos ground = {2, 0, 0}) {
        const Object seller = place_mob("test:trader", ground);
        choose_entry(*this, seller, "Trade");
        shop = inventory(last_form().name.substr(std::string_view("formspec_").size()));
        return seller;
    }

    Slot at(std::string list, int index = 0) { return {shop, std::move(list), index}; }
    Slot own(int index) { return {inventory(), "main", index}; }
    ItemStack in(std::string_view list) { return shop.stack(list, 0); }
    void select(Shelf shelf) { ASSERT_GT(move(at("goods", shelf), at("selection")), 0); }

    void pay(const ItemStack& stack) {
        // Slot 31 serves as a purse and is overwritten, so tests keep what they buy in the low
        // slots.
        inventory().set_stack("main", 31, stack);
        ASSERT_EQ(move(own(31), at("pay")), stack.count);
    }

    Inventory shop;
};

TEST_F(Trading, TheTraderTurnsToTheCustomerAndShowsItsShop) {
    start_with({trader()});
    go_to({2, 1, -5});
    const Object seller = open_shop();
    // The customer stands 5 nodes away towards negative z, and a yaw of -pi/2 looks that way.
    EXPECT_NEAR(seller.yaw(), -zelk::pi / 2, 1e-6);
    EXPECT_EQ(last_form().name, "formspec_trader_1");
    EXPECT_THAT(last_form().text, testing::StartsWith("size[8,10]label[2,0;Trader Hans Inventory]label[0,1;Selling:]"
                                                      "list[detached:trader_1;goods;0,1.5;8,2;]"));
    EXPECT_THAT(mob(seller).dynamic_data.attention->watched_objects,
                ElementsAre(testing::Field(&zelk::AttentionData::Watched::value, 10)));
}

TEST_F(Trading, EachTakeCostsOnePriceAndTheGoodNeverRunsOut) {
    start_with({trader()});
    open_shop();
    select(mese);
    EXPECT_EQ(in("price_1"), ItemStack("test:iron 30"));
    EXPECT_TRUE(in("price_2").empty());
    pay("test:iron 29");
    EXPECT_TRUE(in("takeaway").empty());
    // Joins the 29 already there to make 65. Two takes at 30 leave 5, too little for a third, and
    // those 5 can be taken back.
    pay("test:iron 36");
    for (const int expected : {1, 1, 0}) EXPECT_EQ(move(at("takeaway"), own(0)), expected);
    EXPECT_EQ(move(at("pay"), own(1)), 5);

    select(many_torches);
    pay("test:gold 3");
    // Taking 3 of the 33 torches costs the whole price of 2 gold. The 1 gold left no longer pays
    // for the offer, so takeaway empties.
    EXPECT_EQ(move(at("takeaway"), own(2), 3), 3);
    EXPECT_EQ(in("pay"), ItemStack("test:gold 1"));
    EXPECT_TRUE(in("takeaway").empty());
}

TEST_F(Trading, ANewSelectionPutsTheOldOneBackAndBringsItsOwnPrices) {
    start_with({trader()});
    open_shop();
    pay("test:iron 4");
    select(many_torches);
    EXPECT_TRUE(in("takeaway").empty());
    select(few_torches);
    // The old selection lands in the slot that the new one left, so goods wander between slots:
    // the 33 torches are now where the 10 were.
    EXPECT_EQ(shop.stack("goods", few_torches), ItemStack("test:torch 33"));
    EXPECT_EQ(in("takeaway"), ItemStack("test:torch 10"));
    select(uncounted);
    EXPECT_EQ(shop.stack("goods", uncounted), ItemStack("test:torch 10"));
    EXPECT_TRUE(in("price_1").empty());
    EXPECT_TRUE(in("takeaway").empty());
    // Part of a stack cannot be selected, and a selection cannot be put back by hand, even into a
    // free slot.
    EXPECT_EQ(move(at("goods", few_torches), at("selection"), 10), 0);
    EXPECT_EQ(move(at("selection"), at("goods", 9)), 0);
}

// Every move must either leave all that the customers own as it was, or be a purchase at the listed price.
TEST_F(Trading, NoSequenceOfMovesGetsAGoodOutUnpaid) {
    start_with({trader()});
    join("bob");
    std::vector<Inventory> shops;
    for (const int x : {2, -2}) {
        open_shop({x, 0, 0});
        shops.push_back(shop);
    }
    const std::string customers[] = {"alice", "bob"};
    // pay and takeaway are listed twice to be drawn more often, which makes purchases likelier.
    const std::string lists[] = {"goods", "selection", "price_1", "price_2", "pay", "pay", "takeaway", "takeaway"};
    const std::vector<zelk::Offer> offers = trader().trader_inventory->goods;
    constexpr int pockets = 6;

    // Adds up both payment slots and the first six slots of each customer. Gifts and moves must
    // keep to those pockets, or goods would seem to vanish.
    const auto belongings = [&] {
        std::map<std::string, int> totals;
        const auto add = [&](const ItemStack& stack) { totals[stack.name] += stack.count; };
        for (const Inventory& each : shops) add(each.stack("pay", 0));
        for (const std::string& name : customers) {
            const Inventory own = host().players().find(name).inventory();
            for (int index = 0; index < pockets; ++index) add(own.stack("main", index));
        }
        // Empty stacks and spent items would leave zero entries, and the maps would then differ
        // without a real difference.
        std::erase_if(totals, [](const auto& entry) { return entry.second == 0; });
        return totals;
    };
    // Goods and selection are counted together and regardless of slot, because selecting moves
    // goods around.
    const auto stock_of = [](const Inventory& each) {
        std::multiset<std::string> stock;
        for (const char* list : {"goods", "selection"}) {
            for (const std::string& good : items(each, list)) stock.insert(good);
        }
        return stock;
    };
    const auto stock = stock_of(shop);

    Random random(7);
    const auto any_slot = [&]() -> Slot {
        if (random.one_in(3)) return own(random.range(0, pockets - 1));
        const std::string& list = random.pick(lists);
        // Slots 0 to 5 are one more than the five goods, so an empty slot is tried as well.
        return {random.pick(shops), list, list == "goods" ? random.range(0, 5) : 0};
    };

    int purchases = 0;
    for (int turn = 0; turn < 20000; ++turn) {
        as(random.pick(customers));
        if (random.one_in(30)) {
            const char* gifts[] = {"test:iron 40", "test:gold 7", "test:torch 10", "", ""};
            inventory().set_stack("main", random.range(0, pockets - 1), random.pick(gifts));
        }
        const Slot from = any_slot(), to = any_slot();
        // Read before the move, which changes both, and used just when the source is takeaway. The
        // expected belongings are likewise taken after any gift and before the move.
        const ItemStack chosen = from.inventory.stack("selection", 0), payment = from.inventory.stack("pay", 0);
        auto expected = belongings();
        const int moved = move(from, to, random.one_in(3) ? std::optional(random.range(1, 12)) : std::nullopt);

        if (moved > 0 && from.list == "takeaway") {
            const auto offer = std::ranges::find(offers, str(chosen.name, " ", chosen.count), &zelk::Offer::good);
            ASSERT_NE(offer, offers.end());
            // The payment's item decides which price was due: gold for the 33 torches means 2
            // gold, iron means 9.
            const ItemStack price = ItemStack(offer->price_1).name == payment.name ? offer->price_1 : offer->price_2;
            ASSERT_TRUE(price.name == payment.name && price.count <= payment.count && moved <= chosen.count);
            // The customer gains just what was moved but pays in full: 3 of 33 torches still cost
            // 9 iron.
            expected[chosen.name] += moved;
            if ((expected[price.name] -= price.count) == 0) expected.erase(price.name);
            ++purchases;
        }
        ASSERT_EQ(belongings(), expected) << "turn " << turn << ": " << from.list << " to " << to.list;
        if (moved == 0) continue;
        for (const Inventory& each : shops) ASSERT_EQ(stock_of(each), stock) << "turn " << turn;
    }
    // Without enough purchases the checks above would pass while proving little.
    EXPECT_GT(purchases, 50);
}

TEST_F(Trading, AnAssortmentIsDrawnByWeightAndSoldAtTheListedPrices) {
    zelk::MobDefinition kind = trader();
    // The assortment names goods without prices; these come from the entries in goods, 30 iron for
    // the mese and 4 for the ten torches.
    kind.trader_inventory->goodlist = {{1, {"test:mese 1"}}, {8, {"test:torch 10"}}};
    start_with({kind});
    std::map<std::string, int> prices;
    for (int visit = 0; visit < 200; ++visit) {
        const Object seller = open_shop();
        ASSERT_EQ(items(shop, "goods").size(), 1u);
        move(at("goods"), at("selection"));
        ++prices[in("price_1").to_string()];
        zelk::spawning::remove(mob(seller), "killed");
        step();
    }
    // 40 is a fifth of the 200 visits, whereas the weights 1 and 8 alone would give about 22.
    EXPECT_NEAR(prices["test:iron 30"], 40, 15);  // a draw of 0 also falls to the first
    EXPECT_EQ(prices["test:iron 30"] + prices["test:iron 4"], 200);
}

TEST_F(Trading, TheShopGoesWithItsTrader) {
    start_with({trader()});
    open_shop();
    select(mese);
    pay("test:iron 30");
    // Far enough that the trader is unloaded. The test's handle remains, but the list behind it
    // has size 0 and nothing can be taken.
    go_to({500, 1, 0});
    EXPECT_EQ(shop.size("goods"), 0);
    EXPECT_EQ(move(at("takeaway"), own(0)), 0);

    go_to({0, 1, 0});
    choose_entry(*this, mobs("test:trader").at(0), "Trade");
    EXPECT_EQ(last_form().name, "formspec_trader_2");
    EXPECT_EQ(items(inventory("trader_2"), "goods").size(), 5u);
}

TEST_F(Trading, ATraderThatWasNotSetUpShowsNothing) {
    zelk::MobDefinition kind = trader();
    kind.generic.custom_on_activate_handler = nullptr;
    start_with({kind});
    choose_entry(*this, place_mob("test:trader", {2, 0, 0}), "Trade");
    // The one form is the menu with the button; no shop form follows it.
    EXPECT_EQ(output.forms.size(), 1u);
}

TEST_F(Trading, TradersThatComeAndGoLeaveNeitherShopsNorMembershipsBehind) {
    start_with({trader()}, {.mods = {"factions"}});
    const auto heap_after = [&](int traders) {
        for (int visit = 0; visit < traders; ++visit) {
            zelk::spawning::remove(mob(spawn("test:trader", {2, 1.5, 0})), "killed");
            step();
        }
        // The transcript grows with each visit and must be emptied before the heap is measured.
        output = {};
        return mallinfo2().uordblks;
    };
    const std::size_t settled = heap_after(500);
    // The first 500 traders let caches and containers reach their size. After that, 5000 more may
    // add less than 50,000 bytes, under 10 for each, so even one small leftover per trader would
    // show.
    EXPECT_LT(heap_after(5000), settled + 50'000);
}

}  // namespace
}  // namespace orvane::test

/*
 * Runs a trader's shop on a detached inventory whose lists act as the shop's whole state. The
 * allow functions decide which transfers customers may make, and the on functions then bring the
 * other lists into line: a new selection sets the prices, and every change ends in
 * update_takeaway. Payment is settled only when something leaves "takeaway". Stock and prices come
 * from the kind's definition, while name and identifier belong to the single trader.
 */
#include "zelk/interactions/inventory.h"

#include <algorithm>

#include "zelk/core/graphics.h"
#include "zelk/interactions/attention.h"

namespace orvane::zelk::mob_inventory {
namespace {

constexpr int goods_slots = 16;
constexpr int most_items_at_once = 99;
constexpr double attention_for_customer = 10;

// What is left of the payment after the first price that it covers. Absent when it covers neither.
std::optional<ItemStack> check_pay(const Inventory& shop) {
    ItemStack pay = shop.stack("pay", 0);
    for (const std::string_view list : {"price_1", "price_2"}) {
        const ItemStack price = shop.stack(list, 0);
        if (price.empty() || price.name != pay.name || price.count > pay.count) continue;
        pay.take(price.count);
        return pay;
    }
    return std::nullopt;
}

// Follows every change, so that the takeaway never holds what the payment does not cover.
void update_takeaway(const Inventory& shop) {
    shop.set_stack("takeaway", 0, check_pay(shop) ? shop.stack("selection", 0) : ItemStack());
}

// An offer matches by its text, name and count together, so 3 apples need an offer written with
// that 3. The search runs from the back, so the last of several offers for the same good sets the
// prices. Without an offer both prices are cleared, and check_pay then finds nothing that a
// payment could cover.
void fill_prices(const TraderInventory& stock, const Inventory& shop, const ItemStack& good) {
    const auto offer =
        std::ranges::find(stock.goods.rbegin(), stock.goods.rend(), str(good.name, " ", good.count), &Offer::good);
    const bool is_for_sale = offer != stock.goods.rend();
    shop.set_stack("price_1", 0, is_for_sale ? offer->price_1 : "");
    shop.set_stack("price_2", 0, is_for_sale ? offer->price_2 : "");
}

int allow_move(const ItemMove& move) {
    // A good of 5 moves as 5 or not at all, since its price holds for the full count. Moves
    // between any other two lists are refused.
    const bool is_whole_good =
        move.from_list == "goods" && move.count == move.inventory.stack("goods", move.from_slot).count;
    return is_whole_good && move.to_list == "selection" ? move.count : 0;
}

int allow_put(const ItemTransfer& put) {
    return put.list == "pay" ? most_items_at_once : 0;
}

int allow_take(const ItemTransfer& take) {
    return take.list == "takeaway" || take.list == "pay" ? most_items_at_once : 0;
}

// The engine swaps a different good back onto the shelf, but adds one of the same item to the selection.
void on_move(const TraderInventory& stock, const ItemMove& move) {
    const Inventory& shop = move.inventory;
    // If the selection held 3 of an item and 5 more arrive, it now reads 8: take splits off the 5
    // just moved, and the remaining 3 go back to the slot they were swapped for. After a swap by
    // the engine nothing remains and both lists stay as they are.
    ItemStack earlier = shop.stack("selection", 0);
    const ItemStack good = earlier.take(move.count);
    if (!earlier.empty()) {
        shop.set_stack("selection", 0, good);
        shop.set_stack("goods", move.from_slot, std::move(earlier));
    }
    fill_prices(stock, shop, good);
    update_takeaway(shop);
}

void on_put(const ItemTransfer& put) {
    update_takeaway(put.inventory);
}

// Any part of the takeaway costs the whole price.
void on_take(const ItemTransfer& take) {
    if (take.list == "takeaway") {
        // The change has to be worked out before the takeaway is refilled. From 5 coins at a price
        // of 2, the first purchase leaves 3 and offers the good again, the second leaves 1 and the
        // takeaway stays empty.
        if (auto change = check_pay(take.inventory)) take.inventory.set_stack("pay", 0, std::move(*change));
    }
    update_takeaway(take.inventory);
}

const Assortment& draw_assortment(Random& random, const std::vector<Assortment>& goodlist) {
    int total = 0;
    for (const Assortment& assortment : goodlist) total += assortment.chance;
    // The chances are weights and need not add up to 100. With 30 and 70, a draw of 30 falls to 0
    // at the first assortment and selects it, while 31 leaves 1 and goes on to the second. The
    // list must not be empty.
    int rest = random.range(0, total);
    for (const Assortment& assortment : goodlist) {
        rest -= assortment.chance;
        if (rest <= 0) return assortment;
    }
    return goodlist.back();
}

void add_goods(Random& random, const TraderInventory& stock, const Inventory& shop) {
    int slot = 0;
    if (stock.goodlist.empty()) {
        for (const Offer& offer : stock.goods) shop.set_stack("goods", slot++, offer.good);
    } else {
        // An assortment only picks what is on the shelf. Prices are still looked up in
        // stock.goods, so each good named here needs an offer there to be sold.
        for (const std::string& good : draw_assortment(random, stock.goodlist).goods) {
            shop.set_stack("goods", slot++, good);
        }
    }
}

// The list names must match those given a size in init_trader_inventory, and the 8 by 2 shelf
// shows exactly goods_slots slots.
Form shop_form(const TraderData& trader) {
    const std::string shop = str("detached:", trader.identifier);
    constexpr Form::Point one_slot{1, 1};
    return Form()
        .size(8, 10)
        .label({2, 0}, str("Trader ", trader.name, " Inventory"))
        .label({0, 1}, "Selling:")
        .list(shop, "goods", {0, 1.5}, {8, 2})
        .label({0, 4}, "Selection")
        .list(shop, "selection", {0, 4.5}, one_slot)
        .label({1.25, 4.75}, "-->")
        .label({2, 4}, "Price")
        .list(shop, "price_1", {2, 4.5}, one_slot)
        .label({3, 4}, "or")
        .list(shop, "price_2", {3, 4.5}, one_slot)
        .label({4.25, 4.75}, "-->")
        .label({5, 4}, "Pay")
        .list(shop, "pay", {5, 4.5}, one_slot)
        .label({6.25, 4.75}, "-->")
        .label({6.75, 4}, "Takeaway")
        .list(shop, "takeaway", {7, 4.5}, one_slot)
        .list("current_player", "main", {0, 6}, {8, 4});
}

}  // namespace

void init_trader_inventory(Mob& mob) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    zelk_assert_backtrace(config_check(mob) && !mob.data.trader_inventory->random_names.empty(),
                          "a trader needs a trader_inventory with at least one name");
    const TraderInventory& stock = *mob.data.trader_inventory;
    Inventories& inventories = zelk_rtd.host.inventories();

    // The running number keeps identifiers apart even when two traders draw the same name.
    auto trader = std::make_unique<TraderData>(inventories, str("trader_", ++zelk_rtd.shops_opened),
                                               zelk_rtd.random.pick(stock.random_names));
    const InventoryRules rules{
        .allow_move = allow_move,
        .allow_put = allow_put,
        .allow_take = allow_take,
        .on_move = [&stock](const ItemMove& move) { on_move(stock, move); },
        .on_put = on_put,
        .on_take = on_take,
    };
    const Inventory shop = inventories.create_detached(trader->identifier, rules);
    shop.set_size("goods", goods_slots);
    for (const std::string_view list : {"takeaway", "selection", "price_1", "price_2", "pay"}) shop.set_size(list, 1);
    add_goods(zelk_rtd.random, stock, shop);
    mob.dynamic_data.trader = std::move(trader);
}

bool config_check(const Mob& mob) {
    return mob.data.trader_inventory.has_value();
}

void trader_callback(Mob& mob, const Player& player) {
    const TraderData* trader = mob.dynamic_data.trader.get();
    const auto customer = player.position();
    if (!trader || !customer) return;
    graphics::face(mob, *customer);
    attention::increase_attention_level(mob, player, attention_for_customer);
    player.show_form(str("formspec_", trader->identifier), shop_form(*trader).text());
}

}  // namespace orvane::zelk::mob_inventory

/*
 * Replaces the inventory form in creative mode with a paged view of an endless supply, next to a
 * trash slot. The supply is a detached inventory that is filled by a callback on the clock, and
 * its size gives the page count. Turning a page reads the current start from the player's form,
 * moves it by a page and writes a new form, so the form is both the display and the only record of
 * the page. The inventory rules and form handlers check for creative mode at each call.
 */
#include "creative/creative.h"

#include "default/gui.h"

namespace orvane::creative {
namespace {

constexpr int page_columns = 5;
constexpr int page_rows = 7;
constexpr int page_size = page_columns * page_rows;

// A player's page is kept nowhere but in their form, as the number that ends the grid's element.
int page_start(std::string_view form) {
    // In "list[detached:creative;main;0,0;5,7;35]" the number after the last semicolon, 35, is the
    // first slot shown. The semicolon after "creative" keeps the trash list from matching. A form
    // without the grid starts at 0.
    const std::size_t grid = form.find("list[detached:creative;main;");
    if (grid == std::string_view::npos) return 0;
    const std::string_view element = form.substr(grid, form.find(']', grid) - grid);
    return parse_int(element.substr(element.rfind(';') + 1)).value_or(0);
}

std::vector<std::string> listed_items(const Registry& registry) {
    std::vector<std::string> names = registry.item_names();
    std::erase_if(names, [&](const std::string& name) {
        // The names come from this same registry, so the definition is dereferenced without a
        // test.
        const ItemDef& def = *registry.item_def(name);
        return def.description.empty() || def.groups["not_in_creative_inventory"] != 0;
    });
    return names;
}

ItemDef creative_hand() {
    ToolCapabilities capabilities{.full_punch_interval = 0.5, .max_drop_level = 3, .damage_groups = {{"fleshy", 10}}};
    for (const char* group : {"crumbly", "cracky", "snappy", "choppy", "oddly_breakable_by_hand"}) {
        // With the same three times in each of the five groups, the hand digs them all equally
        // fast.
        capabilities.groupcaps.push_back({.group = group, .times = {0.5, 0.5, 0.5}, .maxlevel = 3});
    }
    return {.wield_image = "wieldhand.png", .wield_scale = {1, 1, 2.5}, .tool_capabilities = capabilities};
}

// What no player digs is gone.
void give_one_of_each_kind(NodePos, const std::vector<ItemStack>& drops, const Player& digger) {
    if (!digger) return;
    const Inventory inventory = digger.inventory();
    for (const ItemStack& drop : drops) {
        const ItemStack one(drop.name, 1);
        // A kind that the digger already carries is not given again, and a drop of several gives
        // one, so digging does not fill the inventory. What finds no room is lost, as the result
        // of add_item is ignored.
        if (!inventory.contains_item("main", one)) inventory.add_item("main", one);
    }
}

}  // namespace

ModInfo mod_info() {
    return {.name = std::string(CreativeInventory::mod_name),
            .depends = {"default"},
            .load = construct_mod<CreativeInventory>};
}

CreativeInventory::CreativeInventory(Host& host) : host_(host) {
    // The supply lists registered items, so it is built from the clock and not here, where mods
    // that load later have yet to add theirs.
    host.clock().after(0, [this] { create_supply(); });
    create_trash();
    host.events().on_join([this](const Player& player) {
        if (is_creative()) set_creative_formspec(player, 0, 1);
    });
    host.events().on_receive_fields([this](const Player& player, std::string_view, const FormFields& fields) {
        turn_page(player, fields);
        return false;
    });

    // The handlers above are installed in either mode and test it when they run. What follows is
    // decided once, at load.
    if (!is_creative()) return;
    host.registry().register_tool(creative_hand());
    host.events().on_placenode([](NodePos, Node, const Player&) { return true; });
    host.interaction().set_drop_handler(give_one_of_each_kind);
}

void CreativeInventory::create_supply() {
    const auto log_take = [this](const ItemTransfer& take) {
        host_.log(LogLevel::action,
                  str(take.player.name(), " takes \"", take.stack.name, "\" from creative inventory"));
    };
    // Items can be rearranged and taken but not put in. Taking is allowed as endless, so that a
    // slot is not used up.
    const Inventory supply = host_.inventories().create_detached(
        "creative", {.allow_move = [this](const ItemMove& move) { return is_creative() ? move.count : 0; },
                     .allow_put = [](const ItemTransfer&) { return 0; },
                     .allow_take = [this](const ItemTransfer&) { return is_creative() ? InventoryRules::endless : 0; },
                     .on_take = log_take});

    const std::vector<std::string> names = listed_items(host_.registry());
    // turn_page and the page count rely on this size, so it must be set before the forms are
    // redrawn below.
    creative_inventory_size = static_cast<int>(names.size());
    supply.set_size("main", creative_inventory_size);
    for (int slot = 0; slot < creative_inventory_size; ++slot) supply.set_stack("main", slot, {names[slot], 1});

    // Whoever joined before this step was shown a page count of 0.
    for (const Object& object : host_.objects().all()) {
        // Without any field set, turn_page stays on the page and only redraws the form with the
        // new count.
        if (object.is_player()) turn_page(object.as_player(), {});
    }
}

void CreativeInventory::create_trash() {
    // The whole stack is accepted, and on_put then empties the slot, so what is put there is
    // destroyed and the slot is free for the next.
    const Inventory trash = host_.inventories().create_detached(
        "creative_trash", {.allow_put = [this](const ItemTransfer& put) { return is_creative() ? put.stack.count : 0; },
                           .on_put = [](const ItemTransfer& put) { put.inventory.set_stack(put.list, put.slot, {}); }});
    trash.set_size("main", 1);
}

void CreativeInventory::turn_page(const Player& player, const FormFields& fields) const {
    if (!is_creative()) return;
    int start = page_start(player.inventory_form());
    if (fields.contains("creative_prev")) start -= page_size;
    if (fields.contains("creative_next")) start += page_size;

    // Stepping past either end stays on the page: with 80 items, "next" on the last page goes from
    // 70 to 105 and back to 70, and "previous" on the first from 0 to -35 and back to 0.
    if (start < 0) start += page_size;
    if (start >= creative_inventory_size) start -= page_size;
    // An empty supply needs this: 0 is not below a size of 0, so the line above has made it -35.
    if (start < 0 || start >= creative_inventory_size) start = 0;
    set_creative_formspec(player, start, start / page_size + 1);
}

void CreativeInventory::set_creative_formspec(const Player& player, int start_i, int pagenum) const {
    // This rounds up, so a partly filled page counts: 80 items give 114 / 35 = 3 pages. Before the
    // supply exists it gives 0.
    const int page_count = (creative_inventory_size + page_size - 1) / page_size;
    // page_start searches this text for the supply's list element and takes its last value, so
    // start_i must stay the final part of that element.
    player.set_inventory_form(Form()
                                  .size(14, 7)
                                  .raw(default_::gui_theme())
                                  .list("current_player", "main", {6, 3}, {8, 1})
                                  .list("current_player", "main", {6, 4}, {8, 3}, 8)
                                  .list("current_player", "craft", {9, 0}, {3, 3})
                                  .list("current_player", "craftpreview", {13, 1}, {1, 1})
                                  .list("detached:creative", "main", {0, 0}, {page_columns, page_rows}, start_i)
                                  .label({6.5, 0.2}, str(pagenum, "/", page_count))
                                  .button({5.2, 0}, {1.2, 1}, "creative_prev", "<<")
                                  .button({7.4, 0}, {1.2, 1}, "creative_next", ">>")
                                  .label({6, 1.2}, "Trash:")
                                  .list("detached:creative_trash", "main", {6, 1.7}, {1, 1})
                                  .raw(default_::get_hotbar_bg(6, 3))
                                  .text());
}

}  // namespace orvane::creative

/*
 * Builds the chest, the locked chest and the bookshelf, whose items live in the inventory of the
 * node itself. Each builder fills a NodeDef with callbacks: on_construct sizes the inventory,
 * can_dig refuses while something is inside, and the inventory rules limit and log what players
 * move. Chest and bookshelf keep their form in node metadata, while the locked chest shows its
 * form on a right click, after checking the owner. The callbacks hold a reference to the host,
 * which must outlive the registered nodes.
 */
#include "default/nodes/containers.h"

#include "default/gui.h"
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"
#include "default/sounds.h"

namespace orvane::default_ {
namespace {

// Must match the 8 by 4 grid in both chest forms, or slots would be out of sight or missing.
constexpr int chest_slots = 8 * 4;
// Matches the 8 by 2 grid in bookshelf_formspec in the same way.
constexpr int bookshelf_slots = 8 * 2;

// A notification that logs "NAME <deed> at (x,y,z)", for moves and transfers alike.
auto log_deed(Host& host, std::string deed) {
    // The text is captured by value because the callback runs long after log_deed has returned.
    // The generic parameter lets one lambda take an ItemMove as well as an ItemTransfer, as it
    // reads only the player and the inventory, which both have.
    return [&host, deed](const auto& action) {
        host.log(LogLevel::action, str(action.player.name(), " ", deed, " at ", action.inventory.location().pos));
    };
}

// Sets the notifications alone and leaves the allow rules unset; the bookshelf adds its own
// afterwards.
InventoryRules logging_rules(Host& host, std::string_view container) {
    return {.on_move = log_deed(host, str("moves stuff in ", container)),
            .on_put = log_deed(host, str("moves stuff to ", container)),
            .on_take = log_deed(host, str("takes stuff from ", container))};
}

// The front is the sixth tile, which fronted turns with the node, so the two chests differ only in
// name, description and that texture.
NodeDef chest_body(std::string name, std::string description, Tile front) {
    const Tile top = "default_chest_top.png", side = "default_chest_side.png";
    return fronted({.name = std::move(name),
                    .description = std::move(description),
                    .tiles = {top, top, side, side, side, std::move(front)},
                    .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                    .sounds = node_sound_wood_defaults()});
}

NodeDef chest(Host& host) {
    NodeDef def = chest_body("default:chest", "Chest", "default_chest_front.png");
    // The form is the same for all chests, so it is built once here and kept in the callback.
    def.on_construct = [&host, form = chest_formspec()](NodePos pos) {
        host.map().set_meta(pos, "formspec", form);
        host.map().set_meta(pos, "infotext", "Chest");
        host.node_inventory(pos).set_size("main", chest_slots);
    };
    def.can_dig = [&host](NodePos pos, const Player&) { return host.node_inventory(pos).is_empty("main"); };
    def.inventory_rules = logging_rules(host, "chest");
    return def;
}

// One that was set by code has no owner, and stays shut to every player.
NodeDef locked_chest(Host& host) {
    // Ownership is a comparison of the player's name with the "owner" metadata, made afresh on
    // each call, so a change of that metadata takes effect at once.
    const auto owns = [&host](NodePos pos, const Player& player) {
        return host.map().meta(pos, "owner") == player.name();
    };
    // The rules answer with the number of items allowed: the owner gets the whole stack, 12 of 12
    // for example, and others get 0, which refuses the transfer.
    const auto owner_only = [owns](const ItemTransfer& transfer) {
        return owns(transfer.inventory.location().pos, transfer.player) ? transfer.stack.count : 0;
    };

    NodeDef def = chest_body("default:chest_locked", "Locked Chest", "default_chest_lock.png");
    // Stores no "formspec", unlike the plain chest, so that the form is shown only through the
    // check in on_rightclick.
    def.on_construct = [&host](NodePos pos) {
        host.map().set_meta(pos, "infotext", "Locked Chest");
        host.node_inventory(pos).set_size("main", chest_slots);
    };
    // on_construct is given no player, so the owner can be recorded only here, together with an
    // infotext that names them.
    def.after_place_node = [&host](NodePos pos, const Player& placer) {
        host.map().set_meta(pos, "owner", placer.name());
        host.map().set_meta(pos, "infotext", str("Locked Chest (owned by ", placer.name(), ")"));
    };
    def.can_dig = [&host, owns](NodePos pos, const Player& digger) {
        return host.node_inventory(pos).is_empty("main") && owns(pos, digger);
    };
    def.on_rightclick = [owns](NodePos pos, Node, const Player& player, ItemStack&) {
        if (owns(pos, player)) player.show_form("default:chest_locked", get_locked_chest_formspec(pos));
    };
    // Moves within the chest are checked but not logged, as no on_move is set.
    def.inventory_rules = {
        .allow_move =
            [owns](const ItemMove& move) { return owns(move.inventory.location().pos, move.player) ? move.count : 0; },
        .allow_put = owner_only,
        .allow_take = owner_only,
        .on_put = log_deed(host, "moves stuff to locked chest"),
        .on_take = log_deed(host, "takes stuff from locked chest"),
    };
    return def;
}

// Books go onto the shelf one at a time.
int shelvable(const ItemStack& stack) {
    return stack.name == "default:book" ? 1 : 0;
}

NodeDef bookshelf(Host& host) {
    NodeDef def{.name = "default:bookshelf",
                .description = "Bookshelf",
                .tiles = {"default_wood.png", "default_wood.png", "default_bookshelf.png"},
                .is_ground_content = false,
                .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                .sounds = node_sound_wood_defaults(),
                .inventory_rules = logging_rules(host, "bookshelf")};
    def.on_construct = [&host, form = bookshelf_formspec()](NodePos pos) {
        host.map().set_meta(pos, "formspec", form);
        host.node_inventory(pos).set_size("books", bookshelf_slots);
    };
    def.can_dig = [&host](NodePos pos, const Player&) { return host.node_inventory(pos).is_empty("books"); };
    def.inventory_rules.allow_put = [](const ItemTransfer& transfer) { return shelvable(transfer.stack); };
    // A move into a taken slot is refused, whatever lies there. Otherwise the source slot is
    // looked up, since the rule must know the item: a stack of 5 books yields 1, anything but
    // books 0.
    def.inventory_rules.allow_move = [](const ItemMove& move) {
        if (!move.inventory.stack(move.to_list, move.to_slot).empty()) return 0;
        return shelvable(move.inventory.stack(move.from_list, move.from_slot));
    };
    return def;
}

}  // namespace

std::string chest_formspec() {
    return Form()
        .size(8, 9)
        .raw(gui_theme())
        .list("current_name", "main", {0, 0}, {8, 4})
        .raw(gui_player_lists(5, 6))
        .raw(get_hotbar_bg(0, 5))
        .text();
}

// Shown directly to a player rather than read from the node's metadata, so the list has to name
// its node by position: a chest at 10, -3, 7 gives "nodemeta:10,-3,7".
std::string get_locked_chest_formspec(NodePos pos) {
    return Form()
        .size(8, 9)
        .raw(gui_theme())
        .list(str("nodemeta:", pos.x, ",", pos.y, ",", pos.z), "main", {0, 0.3}, {8, 4})
        .raw(gui_player_lists(4.85, 6.08))
        .raw(get_hotbar_bg(0, 4.85))
        .text();
}

std::string bookshelf_formspec() {
    return Form()
        .raw("size[8,7;]")
        .raw(gui_theme())
        .list("context", "books", {0, 0.3}, {8, 2})
        .raw(gui_player_lists(2.85, 4.08))
        .raw(get_hotbar_bg(0, 2.85))
        .text();
}

void register_containers(Host& host) {
    // The braces hold function pointers, which works only while all builders share the signature
    // NodeDef(Host&).
    for (const auto container : {chest, locked_chest, bookshelf}) host.registry().register_node(container(host));
}

}  // namespace orvane::default_

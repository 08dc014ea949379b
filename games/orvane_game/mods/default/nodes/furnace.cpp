/*
 * Cooks items while fuel burns, as a pair of nodes, lit and unlit, that replace each other in
 * place. A repeating action makes a short-lived Furnace for the position and calls run once a
 * second; run advances the counters in the metadata, then picks the node, infotext and form to
 * match. The inventory rules use the same class to admit or refuse items. Node definitions and the
 * action each keep their own copy of one FurnaceKinds.
 */
#include "default/nodes/furnace.h"

#include "default/gui.h"
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"
#include "default/sounds.h"

namespace orvane::default_ {
namespace {

// What every furnace shares, made once at load.
struct FurnaceKinds {
    ContentId unlit, lit;
    std::string inactive_form;
};

// A view of the furnace at one position. All its state is node metadata, so it survives a restart mid-burn.
class Furnace {
public:
    Furnace(Host& host, NodePos pos) : host_(host), pos_(pos), inventory_(host.node_inventory(pos)) {}

    // The single fuel and source slots are the ones that run reads at index 0, and the four result
    // slots match the 2 by 2 grid in furnace_form.
    void construct(const FurnaceKinds& kinds) const {
        set("formspec", kinds.inactive_form);
        set("infotext", "Furnace");
        inventory_.set_size("fuel", 1);
        inventory_.set_size("src", 1);
        inventory_.set_size("dst", 4);
    }

    bool is_empty() const {
        return inventory_.is_empty("fuel") && inventory_.is_empty("dst") && inventory_.is_empty("src");
    }

    bool admits(const Player& player) const { return !host_.interaction().is_protected(pos_, player.name()); }

    // Nothing may be put into "dst", as only "src" passes among the lists other than "fuel". Fuel
    // must have a burning time. Accepting fuel while the source is empty also updates the
    // infotext.
    bool accept(const Player& player, std::string_view list, const ItemStack& stack) const {
        if (!admits(player)) return false;
        if (list != "fuel") return list == "src";
        if (host_.registry().fuel_result(stack).time == 0) return false;
        if (inventory_.is_empty("src")) set("infotext", "Furnace is empty");
        return true;
    }

    // The time is tested first because a source that can't be cooked may have none, and the
    // division would fail. With src_time 2 of 4 seconds the result is 0.5.
    double cook_fraction() const {
        const CraftResult result = cooking();
        return result.time > 0 ? seconds("src_time") / result.time : 0;
    }

    // One second passes.
    void run(const FurnaceKinds& kinds) const {
        // Gives a furnace its counters the first time it runs; those that already hold text are
        // left alone, so a burn under way goes on.
        for (const auto key : {"fuel_totaltime", "fuel_time", "src_totaltime", "src_time"}) {
            if (host_.map().meta(pos_, key).empty()) set_seconds(key, 0);
        }
        // Remembered before burn, which may use up the last second of the fuel. The final branch
        // needs to know that a fire has ended just now.
        const bool was_burning = is_burning();
        if (was_burning) burn();
        if (is_burning()) return show_fire(kinds);

        // Reached only without a fire. A lack of fuel is reported first. With fuel and something
        // to cook, the next fuel item is lit in the very second that the last one ended, so the
        // lit node stays in place. A cold furnace with fuel but nothing to cook matches no branch
        // and keeps its look.
        const CraftResult fuel = host_.registry().fuel_result(inventory_.stack("fuel", 0));
        if (fuel.time <= 0) {
            go_out(kinds, "Furnace out of fuel");
        } else if (!cooking().item.empty()) {
            light(fuel);
        } else if (was_burning) {
            go_out(kinds, "Furnace is empty");
        }
    }

private:
    bool is_burning() const { return seconds("fuel_time") < seconds("fuel_totaltime"); }
    CraftResult cooking() const { return host_.registry().cooking_result(inventory_.stack("src", 0)); }

    // Only sets the counters and uses up the fuel item, leaving what remains of it in the slot.
    // The node changes on the next run, when 1 of 30 seconds, say, shows as 3%.
    void light(const CraftResult& fuel) const {
        set_seconds("fuel_totaltime", fuel.time);
        set_seconds("fuel_time", 0);
        inventory_.set_stack("fuel", 0, fuel.rest);
    }

    // With no room for the result the source stays, and its cooking starts over.
    void burn() const {
        set_seconds("fuel_time", seconds("fuel_time") + 1);
        const Seconds cooked = seconds("src_time") + 1;
        const CraftResult result = cooking();
        // For a cooking time of 3, src_time goes 1, 2 and then back to 0 as the item is finished.
        // A result with a time of 0 counts as done at once, which holds src_time at 0, and the
        // test for an empty item then leaves the slots untouched.
        const bool done = cooked >= result.time;
        set_seconds("src_time", done ? 0 : cooked);
        if (done && !result.item.empty() && inventory_.room_for_item("dst", result.item)) {
            inventory_.add_item("dst", result.item);
            inventory_.set_stack("src", 0, result.rest);
        }
    }

    void show_fire(const FurnaceKinds& kinds) const {
        // The total is above zero here, since run calls this only while fuel_time is less than
        // fuel_totaltime. The cast cuts off the fraction: 10 of 30 seconds gives 33.
        const int percent = static_cast<int>(seconds("fuel_time") / seconds("fuel_totaltime") * 100);
        show(kinds.lit, str("Furnace active: ", percent, "%"), get_furnace_active_formspec(host_, pos_, percent));
    }

    void go_out(const FurnaceKinds& kinds, std::string_view reason) const {
        show(kinds.unlit, reason, kinds.inactive_form);
    }

    void show(ContentId kind, std::string_view infotext, std::string_view form) const {
        const Node node = host_.map().get_node(pos_);
        // The counters in the metadata have to outlast the change of node, hence a swap. Keeping
        // param2 leaves the front facing the same way.
        if (node.id != kind) host_.map().swap_node(pos_, {kind, node.param2});
        set("infotext", infotext);
        set("formspec", form);
    }

    // Missing text, or text that is no number, reads as 0.
    Seconds seconds(std::string_view key) const { return parse_number(host_.map().meta(pos_, key)).value_or(0); }
    void set_seconds(std::string_view key, Seconds value) const { set(key, str(value)); }

    // A cold furnace says the same every second, which must not cost a save of its block.
    void set(std::string_view key, std::string_view text) const {
        if (host_.map().meta(pos_, key) != text) host_.map().set_meta(pos_, key, text);
    }

    Host& host_;
    NodePos pos_;
    Inventory inventory_;
};

InventoryRules furnace_rules(Host& host) {
    // Makes the view from the position in the action, so one set of rules serves every furnace and
    // works for moves and transfers alike.
    const auto furnace = [&host](const auto& action) { return Furnace(host, action.inventory.location().pos); };
    InventoryRules rules;
    rules.allow_move = [furnace](const ItemMove& move) {
        const ItemStack stack = move.inventory.stack(move.from_list, move.from_slot);
        return furnace(move).accept(move.player, move.to_list, stack) ? move.count : 0;
    };
    rules.allow_put = [furnace](const ItemTransfer& put) {
        return furnace(put).accept(put.player, put.list, put.stack) ? put.stack.count : 0;
    };
    // Taking depends on protection alone and is allowed from all lists.
    rules.allow_take = [furnace](const ItemTransfer& take) {
        return furnace(take).admits(take.player) ? take.stack.count : 0;
    };
    return rules;
}

// The callbacks copy kinds, because the original is a local of register_furnace and is gone when
// they run.
NodeDef unlit_furnace(Host& host, const FurnaceKinds& kinds) {
    const Tile side = "default_furnace_side.png";
    return fronted({
        .name = "default:furnace",
        .description = "Furnace",
        .tiles = {"default_furnace_top.png", "default_furnace_bottom.png", side, side, side,
                  "default_furnace_front.png"},
        .groups = {{"cracky", 2}},
        .sounds = node_sound_stone_defaults(),
        .on_construct = [&host, kinds](NodePos pos) { Furnace(host, pos).construct(kinds); },
        .can_dig = [&host](NodePos pos, const Player&) { return Furnace(host, pos).is_empty(); },
        .inventory_rules = furnace_rules(host),
    });
}

// Starts from the unlit definition, so digging and inventory rules are the same for both. The drop
// must be set before the name changes, or the lit furnace would drop itself instead of the plain
// one.
NodeDef lit_furnace(NodeDef def) {
    def.drop = DropTable::of(def.name);
    def.name = "default:furnace_active";
    def.tiles.back() = Tile("default_furnace_front_active.png", 1.5, false);
    def.light_source = 8;
    def.groups = def.groups.with("not_in_creative_inventory", 1).with("hot", 1);
    return def;
}

// The gauges come as a form of their own, whose text is inserted among the lists, so that the lit
// and unlit forms share everything else.
std::string furnace_form(const Form& gauges) {
    return Form()
        .size(8, 8)
        .raw(gui_theme())
        .raw("list[current_name;src; 0,0;1,1;]")
        .list("current_name", "fuel", {0, 2}, {1, 1})
        .raw(gauges.text())
        .list("current_name", "dst", {2, 1}, {2, 2})
        .raw(gui_player_lists(4, 5))
        .raw(get_hotbar_bg(0, 4))
        .text();
}

}  // namespace

std::string furnace_inactive_formspec() {
    return furnace_form(Form()
                            .image({0, 1}, {1, 1}, "default_furnace_fire_bg.png")
                            .image({1, 1}, {1, 1}, "gui_furnace_arrow_bg.png^[transformR270"));
}

// The flame shrinks as fuel burns and the arrow grows as the item cooks: 25 percent and a fraction
// of 0.5 give lowpart values of 75 and 50.
std::string furnace_active(int percent, double cook_fraction) {
    const std::string fire =
        str("default_furnace_fire_bg.png^[lowpart:", 100 - percent, ":default_furnace_fire_fg.png");
    const std::string arrow =
        str("gui_furnace_arrow_bg.png^[lowpart:", cook_fraction * 100, ":gui_furnace_arrow_fg.png^[transformR270");
    return furnace_form(Form().image({0, 2.5}, {1, 1}, fire).image({3, 1}, {1, 1}, arrow));
}

std::string get_furnace_active_formspec(Host& host, NodePos pos, int percent) {
    return furnace_active(percent, Furnace(host, pos).cook_fraction());
}

void register_furnace(Host& host) {
    Registry& registry = host.registry();
    // Made before the definitions because their callbacks capture it.
    const FurnaceKinds kinds{.unlit = registry.content_id("default:furnace"),
                             .lit = registry.content_id("default:furnace_active"),
                             .inactive_form = furnace_inactive_formspec()};
    const NodeDef unlit = unlit_furnace(host, kinds);
    registry.register_node(unlit);
    registry.register_node(lit_furnace(unlit));
    // The unlit node is included so that it can catch fire, the lit one so that it can burn down.
    // The interval must stay at 1, as burn adds one second per run.
    registry.register_abm({.nodenames = {"default:furnace", "default:furnace_active"},
                           .interval = 1,
                           .action = [&host, kinds](NodePos pos, Node) { Furnace(host, pos).run(kinds); }});
}

}  // namespace orvane::default_

/*
 * Turns a player's digging, punching, clicking and form input into calls on the map, the node
 * interaction, the objects and the event handlers. Node and item definitions supply the behaviour,
 * and their callbacks run through the guard under the owning mod. Using and placing share apply(),
 * which lends the action a copy of the wielded stack and writes it back if it changed. A click on
 * a node counts as placing only if no stored form opens.
 */
#include "engine/players/player_actions.h"

#include <utility>

#include "engine/core/event_handlers.h"
#include "engine/items/content_registry.h"
#include "engine/items/digging.h"
#include "engine/objects/object_store.h"
#include "engine/players/node_interaction.h"
#include "engine/players/player_manager.h"

namespace orvane::engine {
namespace {

// Puts a node's texts in place of each "${key}". What is put in is not searched again, nor is an escaped "$".
std::string fill_in(std::string_view form, const Map& map, NodePos pos) {
    std::string filled;
    while (!form.empty()) {
        // A "${" without a closing brace counts as plain text. In "${owner}" the brace is at 7, so
        // the key is the 5 characters from 2 on, and 8 characters are consumed.
        const std::size_t close = form.starts_with("${") ? form.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            filled += form_escape(map.meta(pos, form.substr(2, close - 2)));
            form.remove_prefix(close + 1);
        } else {
            // A backslash is copied together with the character after it, so the loop never sees
            // an escaped "$" at the front. A lone backslash at the very end is copied by itself,
            // as substr() stops there.
            const std::string_view plain = form.substr(0, form.front() == '\\' ? 2 : 1);
            filled += plain;
            form.remove_prefix(plain.size());
        }
    }
    return filled;
}

// Null when both points coincide, where dividing by the length would give no direction. From
// (0,0,0) to (3,0,4) the length is 5 and the result (0.6,0,0.8).
std::optional<Vec3> direction(Vec3 from, Vec3 to) {
    const double distance = (to - from).length();
    return distance > 0 ? std::optional((to - from) / distance) : std::nullopt;
}

}  // namespace

std::string stored_form_name(NodePos pos) {
    return str(pos.x, ",", pos.y, ",", pos.z);
}

bool PlayerActions::dig(const Player& player, NodePos pos) {
    const NodeDef* def = registry_.node_def(host_.map().content(pos));
    // An unknown node or one without a cost ends the dig here. The wear is only handed on, to be
    // charged once the dig is allowed.
    const auto cost = def ? dig_cost(registry_, *def, player.wielded_item()) : std::nullopt;
    return cost && interaction_.dig(pos, player, cost->wear);
}

void PlayerActions::punch(const Player& player, NodePos pos) {
    const Node node = host_.map().get_node(pos);
    const NodeDef* def = registry_.node_def(node.id);
    if (def && def->on_punch) guard_.run(registry_.node_owner(node.id), [&] { def->on_punch(pos, node, player); });
}

void PlayerActions::punch(const Player& player, Object target) {
    const auto from = player.position(), to = target.position();
    // These refusals come before the punch clock restarts, so a punch that never happens does not
    // shorten the pause of the next one.
    if (!from || !to || target == player) return;
    const ToolCapabilities& tool = registry_.tool_capabilities(player.wielded_item().name);
    // A first punch has no earlier one to count from and is treated as if the tool's full interval
    // had passed.
    const Seconds pause = players_.restart_punch_clock(player.player_name()).value_or(tool.full_punch_interval);
    target.punch({.hitter = player, .time_from_last_punch = pause, .tool = tool, .direction = direction(*from, *to)});
}

void PlayerActions::use(const Player& player, const PointedThing& pointed) {
    const ItemDef* item = registry_.item_def(player.wielded_item().name);
    if (item && item->on_use) apply(player, item->on_use, pointed);
}

void PlayerActions::place(const Player& player, NodePos under, NodePos above) {
    if (open_stored_form(player, under)) return;
    // Wrapped as an ItemAction so that ordinary placing takes the same route as on_place: the item
    // is taken from the lent copy, and apply() puts the reduced stack back in the player's hand.
    const ItemAction ordinary = [this](ItemStack& stack, const Player& placer, const PointedThing& pointed) {
        interaction_.place(stack, placer, pointed);
    };
    const ItemDef* item = registry_.item_def(player.wielded_item().name);
    apply(player, item && item->on_place ? item->on_place : ordinary,
          {.type = PointedThing::Type::node, .under = under, .above = above});
}

void PlayerActions::rightclick(const Player& player, Object target) {
    objects_.rightclick(target.id(), player);
}

void PlayerActions::submit(const Player& player, std::string_view form_name, const FormFields& fields) {
    events_.run_receive_fields(player, form_name, fields);
}

void PlayerActions::submit(const Player& player, NodePos pos, const FormFields& fields) {
    const ContentId id = host_.map().content(pos);
    const NodeDef* def = registry_.node_def(id);
    if (!def || !def->on_receive_fields) return;
    guard_.run(registry_.node_owner(id), [&] { def->on_receive_fields(pos, fields, player); });
}

// The form of a node whose mod is absent stays shut.
bool PlayerActions::open_stored_form(const Player& player, NodePos pos) {
    const Map& map = host_.map();
    const std::string form = map.meta(pos, "formspec");
    // Sneaking skips the form, which lets a player build against a node that has one.
    if (form.empty() || player.controls().sneak || !registry_.node_def(map.content(pos))) return false;
    player.show_form(stored_form_name(pos), fill_in(form, map, pos));
    return true;
}

// An action that leaves its stack alone may have changed the inventory itself, which must not be undone.
void PlayerActions::apply(const Player& player, const ItemAction& action, const PointedThing& pointed) {
    const ItemStack before = player.wielded_item();
    ItemStack stack = before;
    guard_.run(registry_.item_owner(before.name), [&] { action(stack, player, pointed); });
    // If the action changed both its stack and the wielded slot, the stack wins and overwrites the
    // slot.
    if (stack != before) player.set_wielded_item(std::move(stack));
}

}  // namespace orvane::engine

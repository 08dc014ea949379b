/*
 * Places and digs nodes on behalf of players, subject to the protections that mods register.
 * Placing first offers the click to the node that was clicked, then looks for a position, tests
 * protection and support, and only then sets the node. Digging settles every permission in
 * may_dig() before it removes anything, then deals with wear, drops and callbacks. Both paths ask
 * refuses(), which also reports the attempt to the protections.
 */
#include "engine/players/node_interaction.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/areas.h"
#include "engine/core/event_handlers.h"
#include "engine/items/content_registry.h"
#include "engine/items/digging.h"
#include "engine/map/falling.h"

namespace orvane::engine {
namespace {

using Directions = std::array<NodePos, side_count>;

// The position in this table is the axis part of a facedir param2, so the order must not change: 0
// is up, 5 is down.
constexpr Directions facing_axes{{{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}}};

std::optional<int> number_of(NodePos direction, const Directions& directions) {
    const auto found = std::ranges::find(directions, direction);
    if (found == directions.end()) return std::nullopt;
    return static_cast<int>(found - directions.begin());
}

// A wallmounted node stores the direction towards the node it hangs on, or the floor when the two
// positions are not neighbours. A facedir node stores axis * 4 plus a turn. Placed with
// rotate_on_place against a face that looks to +x, the axis is 3 and param2 is 12; under a ceiling
// the axis is 5, and a turn of 2 gives 22.
int placed_param2(const NodeDef& def, const Player& placer, const PointedThing& pointed) {
    if (def.paramtype2 == ParamType2::wallmounted) {
        return number_of(pointed.under - pointed.above, side_steps).value_or(mounted_on_floor);
    }
    if (def.paramtype2 != ParamType2::facedir) return 0;
    const int axis = def.rotate_on_place ? number_of(pointed.above - pointed.under, facing_axes).value_or(0) : 0;
    // Only an upright or upside-down node turns with the placer's look. Against a wall the axis
    // alone decides, and without a placer the turn is 0.
    const bool stands_upright = facing_axes[axis].y != 0;
    return axis * 4 + (placer && stands_upright ? dir_to_facedir(placer.look_dir()) : 0);
}

}  // namespace

bool NodeInteraction::place(ItemStack& stack, const Player& placer, const PointedThing& pointed,
                            std::optional<std::uint8_t> param2) {
    // The right-click comes before the stack is looked at, because the callback receives the stack
    // by reference and may change or empty it. False means that nothing was placed, even if the
    // node took the click.
    if (!pointed.is_node() || rightclick(pointed.under, placer, stack)) return false;
    const NodeDef* def = stack.empty() ? nullptr : registry_.node_def(stack.name);
    const std::optional<NodePos> pos = def ? building_site(pointed) : std::nullopt;
    if (!pos || refuses(*pos, placer)) return false;

    const Node node{host_.registry().content_id(def->name), param2.value_or(placed_param2(*def, placer, pointed))};
    if (lacks_support(host_.map(), registry_, *pos, node)) return false;

    host_.map().set_node(*pos, node);
    if (def->after_place_node) guard_.run(registry_.node_owner(node.id), [&] { def->after_place_node(*pos, placer); });
    // A true result from the handlers leaves the item in the stack, so the node was placed for
    // free.
    if (!events_.run_placenode(*pos, node, placer)) stack.take();
    host_.map().check_for_falling(*pos);
    return true;
}

// True when the node took the click.
bool NodeInteraction::rightclick(NodePos pos, const Player& player, ItemStack& wielded) {
    const Node node = host_.map().get_node(pos);
    const NodeDef* def = registry_.node_def(node.id);
    if (!def || !def->on_rightclick || !player || player.controls().sneak) return false;
    guard_.run(registry_.node_owner(node.id), [&] { def->on_rightclick(pos, node, player, wielded); });
    return true;
}

// The clicked node is tried first, so one that is buildable_to gets replaced instead of built
// against. Content of ignore ends the search at once: if `under` has it, `above` is not tried.
std::optional<NodePos> NodeInteraction::building_site(const PointedThing& pointed) const {
    for (const NodePos pos : {pointed.under, pointed.above}) {
        const ContentId present = host_.map().content(pos);
        if (present == ContentId::ignore) break;
        if (registry_.traits(present).buildable_to) return pos;
    }
    return std::nullopt;
}

bool NodeInteraction::dig(NodePos pos, const Player& digger, double wear) {
    if (!may_dig(pos, digger)) return false;
    // Copied before the removal, since the drops and the callbacks below still need to know what
    // stood here.
    const Node node = host_.map().get_node(pos);
    host_.map().remove_node(pos);

    // Before the drops, which may take the slot of a tool that broke.
    if (wear > 0) {
        ItemStack tool = digger.wielded_item();
        registry_.add_wear(tool, wear);
        digger.set_wielded_item(std::move(tool));
    }
    hand_out(pos, node_drops(node.id), digger);

    // Needs no null test: may_dig() says yes only if the content has a definition and was still
    // the same after the callbacks.
    const NodeDef& def = *registry_.node_def(node.id);
    if (def.after_dig_node) guard_.run(registry_.node_owner(node.id), [&] { def.after_dig_node(pos, node, digger); });
    events_.run_dignode(pos, node, digger);
    host_.map().check_for_falling(pos);
    return true;
}

// A rule that throws refuses, and what was allowed for one node does not hold for another that a rule put there.
bool NodeInteraction::may_dig(NodePos pos, const Player& digger) {
    const ContentId id = host_.map().content(pos);
    const NodeDef* def = registry_.node_def(id);
    // The diggable test comes before refuses(), so hitting a node that nobody can dig reports no
    // protection violation.
    if (!def || !def->diggable || refuses(pos, digger)) return false;

    bool allowed = !def->can_dig;
    if (def->can_dig) guard_.run(registry_.node_owner(id), [&] { allowed = def->can_dig(pos, digger); });
    return allowed && host_.map().content(pos) == id;
}

// A registered handler takes over the drops entirely. Otherwise each drop goes to the digger's
// "main" list, and what does not fit lands as an object at the centre of the node.
void NodeInteraction::hand_out(NodePos pos, const std::vector<ItemStack>& drops, const Player& digger) {
    if (const auto handler = drop_handler_; handler.value) {  // a copy, since it may replace itself
        guard_.run(handler.mod, [&] { handler.value(pos, drops, digger); });
        return;
    }
    for (const ItemStack& drop : drops)
        host_.objects().add_item(pos.center(), digger.inventory().add_item("main", drop));
}

std::vector<ItemStack> NodeInteraction::node_drops(ContentId id) {
    return draw_drops(registry_, id, host_.random());
}

void NodeInteraction::set_drop_handler(DropHandler handler) {
    drop_handler_ = {guard_.current_mod(), std::move(handler)};
}

// Unlike is_protected(), this also records a violation, so call it only when a player really
// attempts a change, not for a mere query.
bool NodeInteraction::refuses(NodePos pos, const Player& player) {
    if (!is_protected(pos, player.player_name())) return false;
    record_protection_violation(pos, player.player_name());
    return true;
}

bool NodeInteraction::is_protected(NodePos pos, std::string_view player_name) {
    // Goes by index because a test may register another protection meanwhile, which would
    // invalidate the iterators of the deque. The size is read anew each round, so the newcomer is
    // asked as well.
    for (std::size_t i = 0; i < protections_.size(); ++i) {
        const Owned<Protection>& protection = protections_[i];
        bool refused = true;  // a test that throws must not open the land to everybody
        guard_.run(protection.mod, [&] { refused = protection.value.is_protected(pos, player_name); });
        if (refused) return true;
    }
    return false;
}

// Tells every protection that has an on_violation callback, not just the one that refused.
void NodeInteraction::record_protection_violation(NodePos pos, std::string_view player_name) {
    for (std::size_t i = 0; i < protections_.size(); ++i) {
        const Owned<Protection>& protection = protections_[i];
        if (!protection.value.on_violation) continue;
        guard_.run(protection.mod, [&] { protection.value.on_violation(pos, player_name); });
    }
}

void NodeInteraction::register_protection(std::function<bool(NodePos, std::string_view)> is_protected,
                                          std::function<void(NodePos, std::string_view)> on_violation) {
    protections_.push_back({guard_.current_mod(), {std::move(is_protected), std::move(on_violation)}});
}

}  // namespace orvane::engine

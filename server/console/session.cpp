/*
 * Resolves the words of a console line to players, objects, node ids and inventories. Players,
 * objects and node definitions are looked up in the engine at each call, and a miss throws, so
 * callers need not test for null. inventory() goes through player() for `me`, and player() through
 * connected_player().
 */
#include "server/console/session.h"

#include <stdexcept>

#include "engine/objects/object_store.h"
#include "engine/players/inventory_store.h"
#include "server/console/layout.h"

namespace orvane::server {

Player Session::player() const {
    if (acting.empty()) throw std::runtime_error("no acting player: expected `join NAME` or `as NAME` first");
    // Only the name is kept, so a player who has left since is found missing here.
    return connected_player(acting);
}

Player Session::connected_player(std::string_view name) const {
    const Player found = engine.players().find(name);
    if (!found) throw std::runtime_error(str("no such player: ", quote(name), " is not connected"));
    return found;
}

Object Session::object(Arguments& arguments) const {
    const std::uint64_t serial = arguments.serial();
    const Object found = engine.object_store().with_serial(serial);
    if (!found) throw std::runtime_error(str("no such object: #", serial, "; `objects` lists the active ones"));
    return found;
}

ContentId Session::node_id(std::string_view name) const {
    const NodeDef* def = engine.content_registry().node_def(name);
    if (!def) throw std::runtime_error(str("no such node: ", quote(name), "; `registered items` lists the names"));
    return engine.registry().content_id(def->name);
}

InventoryLocation Session::inventory(std::string_view word) const {
    if (word == "me") return InventoryLocation::player(player().name());
    // Positions in the world win over detached inventories of the same name; one outside the world
    // is still tried as such a name.
    if (const auto pos = parse_position(word); pos && in_world(*pos)) return InventoryLocation::node(to_node(*pos));
    InventoryLocation detached = InventoryLocation::detached(word);
    if (!engine.inventory_store().lists(detached)) {
        throw UsageError(str("expected INV (me, a POS or a detached inventory's name), got ", quote(word)));
    }
    return detached;
}

}  // namespace orvane::server

/*
 * Lets a player place a mob from an item named after its kind. The item's handler spawns the mob,
 * records who placed it, and only then takes one item from the stack.
 */
#include "zelk/core/mob_item.h"

#include "zelk/core/activation.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::zelk {
namespace {

void place_mob(Runtime& zelk_rtd, const MobKind& kind, ItemStack& stack, const Player& placer,
               const PointedThing& pointed) {
    if (!pointed.is_node()) return;
    Mob* mob = spawning::spawn_and_check(zelk_rtd, kind.name, pointed.above.center(), "item_spawner").entity<Mob>();
    // A failed spawn costs the player nothing, since the stack is still untouched.
    if (!mob) return;

    Placement placement{.player_spawned = true};
    if (placer) {
        // A mob that is still to be activated is told who placed it when it is.
        if (!mob->is_pending()) zelk_rtd.log(LOGLEVEL_INFO, "ZELK: mob placed by ", placer.name());
        placement.spawner = placer.name();
    }
    if (kind.data.generic.custom_on_place_handler) {
        // Placer and pointed thing are captured by value, because a pending mob may run this after
        // place_mob() has returned.
        placement.callback = [placer, pointed](Mob& placed) {
            placed.data.generic.custom_on_place_handler(placed, placer, pointed);
        };
    }
    record_placement(*mob, std::move(placement));
    stack.take();
}

}  // namespace

// The handler holds references, so the runtime and the kind must outlive the item's registration.
void register_mob_item(Runtime& zelk_rtd, const MobKind& kind) {
    zelk_rtd.registry.register_craftitem({
        .name = kind.name,
        .description = kind.data.generic.description,
        .inventory_image = str(kind.data.modname, "_", kind.data.name, "_item.png"),
        .on_place = std::bind_front(place_mob, std::ref(zelk_rtd), std::cref(kind)),
    });
}

}  // namespace orvane::zelk

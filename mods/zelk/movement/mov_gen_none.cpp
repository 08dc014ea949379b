/*
 * Cancels a mob's horizontal motion when it takes this generator up and again in each step, in
 * case something has pushed it.
 */
#include "zelk/movement/mov_gen_none.h"

#include "zelk/movement/movement_generic.h"

namespace orvane::zelk::mov_gen_none {
namespace {

void callback(Mob& mob, Seconds) {
    movement_generic::stand_still(mob);
}

void init_dynamic_data(Mob& mob, Seconds now, const PermanentData*) {
    // Drops what a previous generator has left there.
    mob.dynamic_data.movement = {};
    callback(mob, now);
}

}  // namespace

MovementGenerator generator() {
    return {.name = "none", .init_dynamic_data = init_dynamic_data, .callback = callback};
}

}  // namespace orvane::zelk::mov_gen_none

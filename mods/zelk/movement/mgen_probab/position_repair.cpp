/*
 * Checks where the mob is at the start of a step and repairs what steering cannot. Good places are
 * remembered as it passes through them, and a mob in water or in a solid node is put back there,
 * or into a free cell nearby if that memory is of no use. When neither exists the mob is removed,
 * so the caller must look at mob.removed before going on. Wrong ground costs health at intervals
 * instead.
 */
#include "zelk/movement/mgen_probab/position_repair.h"

#include "zelk/spawning/lifecycle.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::movement_gen {
namespace {

using namespace movement_generic;

// Ends the horizontal acceleration but not the speed. The request for a new heading is answered by
// a later stage of the same step.
void stop_and_turn(const Mob& mob, MovementState& step) {
    mob.object.set_acceleration({0, step.default_y_accel, 0});
    step.force_change = true;
}

// The last good place will do unless the mob has fallen far from it.
std::optional<Vec3> way_out_of_water(const Mob& mob, const MovementState& step) {
    constexpr double highest_bank = 2;
    const auto known = last_good_position(mob);
    // With the mob's centre at a height of 10, a known place at 12 is taken and one at 13 is not.
    if (known && known->y <= step.centerpos.y + highest_bank) return known;
    const auto bank = cell_around(mob, step.basepos.above());
    // The cell is where the feet go, while the result is a centre: a y1 of -0.5 lifts it by 0.5.
    return bank ? std::optional(bank->below(mob.collisionbox().y1)) : std::nullopt;
}

void rescue_from_water(Mob& mob, MovementState& step) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const std::string trouble = "ZELK: BUG !!! didn't find a way out of water, for mob at: " + printpos(step.basepos);
    const auto target = way_out_of_water(mob, step);
    if (!target) {
        zelk_rtd.zelk_bug_warning(LOGLEVEL_WARNING, trouble,
                                  " drowning, last pos in env:", printpos(mob.dynamic_data.movement.last_pos_in_env));
        return spawning::remove(mob, "mgen probab watercheck");
    }
    zelk_rtd.zelk_bug_warning(LOGLEVEL_INFO, trouble, " using last known good position");
    zelk_rtd.log(LOGLEVEL_INFO, "ZELK: Your mob ", mob.data.name, " ", identity(mob.object),
                 " dropt into water moving to ", printpos(target), " state: ", suitability_at(mob, *target));
    // The later stages work from these values, so they have to move along with the object.
    step.current_velocity = scale_horizontal(step.current_velocity, 0);
    step.centerpos = *target;
    step.basepos = mob.basepos_at(*target);
    mob.object.set_position(step.centerpos);
    mob.object.set_velocity(step.current_velocity);
}

void rescue_from_solid_node(Mob& mob, const MovementState& step) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    if (zelk_is_walkable(zelk_rtd, zelk_rtd.map.content(to_node(step.basepos)))) return;  // only a corner is stuck

    // From the surest place to the least sure: where it was well before, then beside it, then one
    // node higher.
    auto target = last_good_position(mob);
    if (!target) target = cell_around(mob, step.basepos);
    if (!target) target = cell_around(mob, step.basepos.above());
    if (!target) {
        zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: mob ", mob.data.name, " was within solid block, removed");
        return spawning::remove(mob, "mgen probab solidblockcheck");
    }
    zelk_rtd.log(LOGLEVEL_INFO, "ZELK: Your mob ", mob.data.name, " is within solid block moving to", printpos(target),
                 " state: ", suitability_at(mob, *target));
    mob.object.set_position(*target);
}

void suffer_wrong_surface(Mob& mob, MovementState& step) {
    const Generic& generic = mob.data.generic;
    std::optional<Seconds>& good_surface = mob.dynamic_data.good_surface;
    // Holds the time of the last tolerable ground or of the last damage. With a damage time of 5
    // the mob is hurt once more than 5 seconds have passed, and the count then starts anew. A base
    // health of 100 loses 4 each time.
    if (!good_surface) good_surface = step.now;
    if (step.now - *good_surface <= generic.wrong_surface_damage_time) return;

    good_surface = step.now;
    step.force_change = true;
    mob.object.set_hp(mob.object.hp() - generic.base_health / 25);
    if (mob.object.hp() <= 0) spawning::remove(mob, "mgen probab surfacecheck");
}

}  // namespace

void fix_current_pos(Mob& mob, MovementState& step) {
    const Suitability code = suitability_at(mob, step.basepos);
    // Everything but wrong ground restarts the count, even a moment in the air.
    if (code != Suitability::wrong_surface) mob.dynamic_data.good_surface = step.now;
    switch (code) {
        case Suitability::ok:
        case Suitability::possible_surface: mob.dynamic_data.movement.last_pos_in_env = step.centerpos; break;
        case Suitability::wrong_surface: suffer_wrong_surface(mob, step); break;
        case Suitability::in_water:
            stop_and_turn(mob, step);
            rescue_from_water(mob, step);
            break;
        case Suitability::collision:
            stop_and_turn(mob, step);
            rescue_from_solid_node(mob, step);
            break;
        case Suitability::in_air:
        case Suitability::collision_jumpable:
        case Suitability::invalid: stop_and_turn(mob, step); break;
        // These need no repair; the look-ahead and random stages deal with them.
        case Suitability::drop:
        case Suitability::below_limit:
        case Suitability::above_limit: break;
    }
}

}  // namespace orvane::zelk::movement_gen

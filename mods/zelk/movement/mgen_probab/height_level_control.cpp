/*
 * Moves a wandering mob up and down. A flyer's change of level spans several steps: the random
 * stage starts it and notes the time in the mob's dynamic data, and the look-ahead stage of a
 * later step ends it. The look-ahead must come first within a step, because it sets the extra
 * chance that the random stage draws on. A walker's hop is a single push, limited by the time of
 * the last one.
 */
#include "zelk/movement/mgen_probab/height_level_control.h"

#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::height_level_control {
namespace {

using namespace movement_generic;

// The time in which its least acceleration carries it one node. Outside its medium it cannot change level at all.
Seconds calc_level_change_time(const Mob& mob, double default_y_accel) {
    // From one node = a * t * t / 2: a least acceleration of 0.5 gives sqrt(4), so 2 seconds.
    return default_y_accel == 0 ? std::sqrt(2 / mob.data.movement.min_accel) : 0;
}

// A flyer that has fallen back into its medium must level off too, or it would go on falling.
bool must_level_off(const Mob& mob, const MovementState& step) {
    const MovementData& movement = mob.dynamic_data.movement;
    if (movement.changing_levels) {
        return movement.ts_random_jump + calc_level_change_time(mob, step.default_y_accel) < step.now;
    }
    return step.default_y_accel == 0 && (step.current_velocity.y != 0 || step.current_acceleration.y != 0);
}

// The horizontal speed stays. Because this counts as the step's decision, steering is left out
// until the next one.
void end_level_change(Mob& mob, MovementState& step) {
    mob.dynamic_data.movement.changing_levels = false;
    step.current_velocity.y = 0;
    mob.object.set_velocity(step.current_velocity);
    step.decide(step.current_acceleration.with_y(step.default_y_accel));
}

// Grows with the distance outside the band: with max_y at 20 and a predicted height of 24 the
// chance is 0.4, and from 10 nodes on it is 1.
double level_pressure(const Mob& mob, Vec3 basepos, double predicted_y, Grade level) {
    constexpr double certain_beyond = 10;
    const HeightBand band = environment::get_absolute_min_max_pos(mob.zelk_rtd, mob.body().environment, basepos);
    const double distance = level == LQ_ABOVE ? predicted_y - band.max_y : band.min_y - predicted_y;
    return std::min(distance / certain_beyond, 1.0);
}

void random_jump_fly(Mob& mob, MovementState& step) {
    const Suitability here = suitability_at(mob, step.basepos);
    const bool sinks = here == Suitability::above_limit || (here == Suitability::ok && mob.zelk_rtd.random.chance(0.5));
    const double direction = sinks ? -1 : 1;
    const Suitability there = suitability_at(mob, step.basepos.above(direction));
    // A level that is no better than this one is accepted only if it has the same grade. So a mob
    // far above its band can sink node by node, but one within it does not leave it.
    if (there != Suitability::ok && there != here) return;

    mob.dynamic_data.movement.ts_random_jump = step.now;
    mob.dynamic_data.movement.changing_levels = true;
    step.decide({0, direction * mob.data.movement.min_accel, 0});
}

void random_jump_ground(Mob& mob, MovementState& step) {
    Seconds& last_jump = mob.dynamic_data.movement.ts_random_jump;
    const double jump_speed = step.pattern.random_jump_initial_speed;
    // Up and down again: a speed of 2.5 against a gravity of 10 takes 0.5 seconds, so with a delay
    // of 1.5 the next hop must wait more than 2 seconds.
    const Seconds flight_time = 2 * jump_speed / std::abs(step.default_y_accel);
    if (step.now <= last_jump + step.pattern.random_jump_delay + flight_time) return;

    if (zelk_ground_distance(mob.zelk_rtd, to_node(step.basepos), mob.body().environment.media, 2) <= 1) {
        mob.object.set_velocity(mob.object.velocity().with_y(jump_speed));
        last_jump = step.now;
    } else if (step.current_acceleration.y == 0) {
        step.decide(step.current_acceleration.with_y(step.default_y_accel));
    }
}

}  // namespace

void precheck_movement(Mob& mob, MovementState& step, Vec3 predicted, const PositionQuality& ahead) {
    if (must_level_off(mob, step)) {
        end_level_change(mob, step);
    } else if (ahead.level_quality != LQ_OK) {
        step.override_height_change_chance = level_pressure(mob, step.basepos, predicted.y, ahead.level_quality);
    }
}

void random_movement_handler(Mob& mob, MovementState& step) {
    Random& random = mob.zelk_rtd.random;
    if (step.changed || mob.dynamic_data.movement.changing_levels) return;
    // Two separate draws, of which one is enough. The second can succeed only for a flyer outside
    // its band.
    if (!random.chance(step.pattern.random_jump_chance) && !random.chance(step.override_height_change_chance)) return;
    if (mob.body().canfly) {
        random_jump_fly(mob, step);
    } else {
        random_jump_ground(mob, step);
    }
}

}  // namespace orvane::zelk::height_level_control

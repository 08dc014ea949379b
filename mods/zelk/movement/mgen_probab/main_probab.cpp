/*
 * Runs one step of wandering as a chain of stages over a shared MovementState. The mob is first
 * observed and its position repaired, then its speed is checked, the place ahead is graded, and
 * chance gets its turn last. A stage that decides on an acceleration makes the later ones hold
 * back, so their order is their priority. The result is handed to the object once, at the end.
 */
#include "zelk/movement/mgen_probab/main_probab.h"

#include "zelk/movement/mgen_probab/direction_control.h"
#include "zelk/movement/mgen_probab/height_level_control.h"
#include "zelk/movement/mgen_probab/position_repair.h"

namespace orvane::zelk::movement_gen {
namespace {

using namespace movement_generic;

// A kind without a pattern of its own only turns when it has to.
const MovementPattern& pattern_of(Mob& mob) {
    // A reference to the mob's own pointer, so the lookup is made once and kept. It points into
    // the runtime's table, whose entries must therefore stay in place, and "dont_move" must be
    // registered before the first step.
    const MovementPattern*& pattern = mob.dynamic_data.movement.mpattern;
    if (!pattern) {
        const auto& patterns = mob.zelk_rtd.movement_patterns;
        const auto named = patterns.find(mob.data.movement.pattern);
        pattern = named == patterns.end() ? &patterns.at("dont_move") : &named->second;
    }
    return *pattern;
}

MovementState observe(Mob& mob, Seconds now) {
    const Vec3 center = mob.position();
    const Vec3 base = mob.basepos_at(center);
    return {.pattern = pattern_of(mob),
            .now = now,
            .centerpos = center,
            .basepos = base,
            .default_y_accel = gravity_at(mob, base),
            .current_velocity = mob.object.velocity()};
}

// Sheds a tenth of the horizontal speed in each step, such as 5, 4.5, 4.05, until the limit is
// met. Falling speed is left alone.
void fix_runaway(const Mob& mob, MovementState& step) {
    if (horizontal_speed(step.current_velocity) <= mob.data.movement.max_speed) return;
    step.current_velocity = scale_horizontal(step.current_velocity, 0.9);
    mob.object.set_velocity(step.current_velocity);
    step.decide_horizontal({});
}

// Steering would go on choosing the gap that is too narrow for it, and an ordinary turn never leads backwards.
void back_out(const Mob& mob, MovementState& step) {
    const double heading = mob.zelk_rtd.random.between(-pi, pi);
    step.decide_horizontal(zelk_calc_vector_components(heading, mob.data.movement.max_accel));
}

void fix_to_slow(Mob& mob, MovementState& step) {
    constexpr Seconds check_interval = 2;
    Seconds& last_check = mob.dynamic_data.movement.ts_last_slowcheck;
    if (last_check + check_interval >= step.now) return;
    last_check = step.now;
    const double speed = horizontal_speed(step.current_velocity);
    // Zero is tested separately, since a kind with a min_speed of 0 would otherwise never count as
    // too slow.
    if (speed == 0 || speed < mob.data.movement.min_speed) step.force_change = true;
    // No speed despite a horizontal acceleration means that something holds the mob fast.
    if (speed == 0 && horizontal_speed(step.current_acceleration) > 0) back_out(mob, step);
}

void look_ahead(Mob& mob, MovementState& step) {
    const Vec3 predicted = predict_next_block(step.basepos, step.current_velocity, step.current_acceleration);
    const PositionQuality quality = quality_at(mob, predicted);
    if (mob.body().canfly) height_level_control::precheck_movement(mob, step, predicted, quality);
    // A flyer that has just levelled off keeps that decision, which steering would overwrite.
    if (!step.changed) direction_control::precheck_movement(mob, step, predicted, quality);
}

void apply_movement_changes(const Mob& mob, const MovementState& step) {
    if (!step.changed) return;
    // A walker's vertical part is replaced by gravity whatever the stages chose; a flyer's is
    // kept, as its changes of level depend on it.
    mob.object.set_acceleration(mob.body().canfly ? step.accel_to_set : step.accel_to_set.with_y(step.default_y_accel));
}

void init_dynamic_data(Mob& mob, Seconds now, const PermanentData*) {
    // Starting both clocks at the present makes the first hop and the first check for slowness
    // wait their full time.
    mob.dynamic_data.movement = {.ts_random_jump = now, .ts_last_slowcheck = now};
}

void callback(Mob& mob, Seconds now) {
    MovementState step = observe(mob, now);
    fix_current_pos(mob, step);
    if (mob.removed) return;

    // Read only now, because the repair may have given the object another acceleration.
    step.current_acceleration = mob.object.acceleration();
    fix_runaway(mob, step);
    fix_to_slow(mob, step);
    if (!step.changed) look_ahead(mob, step);
    height_level_control::random_movement_handler(mob, step);
    direction_control::random_movement_handler(mob, step);
    apply_movement_changes(mob, step);
}

}  // namespace

MovementGenerator generator() {
    return {.name = "probab_mov_gen",
            .init_dynamic_data = init_dynamic_data,
            .callback = callback,
            .initialize = initialize};
}

}  // namespace orvane::zelk::movement_gen

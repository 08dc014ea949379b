/*
 * Steers a wandering mob horizontally in two stages of one step. The first grades the predicted
 * position and, where that is bad, picks one response: an acceleration towards a better cell, a
 * stop, or a request for a new heading through force_change. The second answers that request, or a
 * whim, unless an acceleration has been decided already. Accelerations wait in the MovementState,
 * while stops and jumps change the object's velocity at once.
 */
#include "zelk/movement/mgen_probab/direction_control.h"

#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::direction_control {
namespace {

using namespace movement_generic;
using environment::evaluate_state;
using environment::Ground;

// Mixed ground: the worst part may be wrong, but the best must be at least possible. Ground that
// is wrong throughout fails here and falls to the ground_contact case.
constexpr LimitsTable suboptimal_surface{
    .min_media = MQ_IN_MEDIA, .min_geom = GQ_PARTIAL, .min_min_surface = SQ_WRONG, .min_max_surface = SQ_POSSIBLE};
constexpr LimitsTable ground_contact{.min_media = MQ_IN_MEDIA, .min_geom = GQ_PARTIAL};

constexpr double obstacle_jump_speed = 5;
constexpr double locked_in_jump_speed = 5.5;
constexpr int redirection_tries = 5;

// False when there is no cell to head for.
bool head_for(const Mob& mob, MovementState& step, std::optional<Vec3> cell) {
    if (cell) step.decide(get_accel_to(*cell, mob));
    return cell.has_value();
}

// Graded on first use and kept for the rest of the step, so basepos must not change after the
// first call.
const PositionQuality& current_quality(const Mob& mob, MovementState& step) {
    if (!step.current_quality) step.current_quality = quality_at(mob, step.basepos);
    return *step.current_quality;
}

// Without this test a mob that stands badly would be steered back from a place that is merely less
// bad.
bool is_improvement(const Mob& mob, MovementState& step, const PositionQuality& ahead) {
    return ahead.media_quality == MQ_IN_MEDIA && environment::compare_state(current_quality(mob, step), ahead) > 0;
}

bool is_drop(const PositionQuality& ahead) {
    return (ahead.geometry_quality <= GQ_PARTIAL && ahead.center_geometry_quality <= GQ_NONE) ||
           ahead.surface_quality_min <= SQ_WATER;
}

// Whether a walker there would end in a liquid, or further down than it can jump back up.
bool is_over_hazard(const Mob& mob, Vec3 pos) {
    constexpr int beyond_a_step = 3;
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const NodePos node = to_node(pos);
    const int depth = zelk_ground_distance(zelk_rtd, node, mob.body().environment.media, beyond_a_step);
    // A depth of 3 means that no ground was met within the search. zelk_is_walkable holds for
    // nodes that a mob can pass into, so ground for which it is true is a liquid and not a floor.
    return depth == beyond_a_step || zelk_is_walkable(zelk_rtd, zelk_rtd.map.content(node.below(depth)));
}

// No kind accelerates hard enough to turn within the one node that it looks ahead. One that overhangs already must
// keep the speed that takes it back.
void stop_short_of_hazard(const Mob& mob, MovementState& step, Vec3 predicted, std::optional<Vec3> refuge) {
    if (!is_over_hazard(mob, predicted)) return;
    // With the refuge 0.8 away now and 0.3 away from the predicted position, an overhanging mob is
    // on its way back and keeps its speed.
    const bool retreats = refuge && is_over_hazard(mob, step.basepos) &&
                          zelk_calc_distance_2d(predicted, *refuge) < zelk_calc_distance_2d(step.basepos, *refuge);
    if (retreats) return;
    step.current_velocity = scale_horizontal(step.current_velocity, 0);
    mob.object.set_velocity(step.current_velocity);
}

void avoid_drop(const Mob& mob, MovementState& step, Vec3 predicted, const PositionQuality& ahead) {
    const auto cell = environment::get_pos_same_level(
        mob.zelk_rtd, step.basepos, 1, mob.body(),
        {LT_SAFE_EDGE_POS, LT_EDGE_POS, LT_EDGE_POS_GOOD_CENTER, LT_EDGE_POS_POSSIBLE_CENTER});
    stop_short_of_hazard(mob, step, predicted, cell);
    if (head_for(mob, step, cell)) return;
    // Stopping is of use only before a worse place. One that stands at the edge already must try other headings, or it
    // would stay on that spot for ever.
    const bool comes_closer = !environment::same_state(ahead, current_quality(mob, step));
    if (evaluate_state(ahead, LT_SAFE_POS) && comes_closer && horizontal_speed(mob.object.velocity()) > 0) {
        mob.object.set_velocity({});
        step.decide_horizontal({});
    }
    step.force_change = true;
}

// Each try has the same direction but a newly drawn strength, and the first that enters the next
// node within the medium is taken. If all fail, the mob keeps pressing against the obstacle, so
// that a jump can carry it forward.
void steer_or_jump(const Mob& mob, MovementState& step, Vec3 cell, Vec3 obstacle) {
    for (int tries = 0; tries < redirection_tries; ++tries) {
        const Vec3 acceleration = get_accel_to(cell, mob);
        const Vec3 next = predict_enter_next_block(mob, step.basepos, step.current_velocity, acceleration);
        if (quality_at(mob, next).media_quality == MQ_IN_MEDIA) return step.decide(acceleration);
    }
    step.decide(step.current_acceleration);
    // With steps of a quarter of a second, a jump_up of 0.6 gives a chance of 0.15 in each step.
    if (mob.zelk_rtd.random.chance(step.pattern.jump_up * PER_SECOND_CORRECTION_FACTOR) &&
        evaluate_state(quality_at(mob, obstacle.above()), LT_EDGE_POS)) {
        mob.object.set_velocity(step.current_velocity.with_y(obstacle_jump_speed));
    }
}

void avoid_collision(const Mob& mob, MovementState& step, Vec3 obstacle) {
    if (const auto cell = cell_around(mob, step.basepos, 1, Ground::preferably_good)) {
        steer_or_jump(mob, step, *cell, obstacle);
    } else if (head_for(mob, step, cell_around(mob, step.basepos.above(), 1, Ground::preferably_good))) {
        // Nothing is free on this level, so it rises straight up, and the acceleration just
        // decided takes it over to the higher cell.
        mob.object.set_velocity({0, locked_in_jump_speed, 0});
    } else {
        step.force_change = true;
    }
}

void leave_wrong_surface(const Mob& mob, MovementState& step) {
    for (const int radius : {1, 2}) {
        if (head_for(mob, step, cell_around(mob, step.basepos, radius, Ground::good))) return;
    }
    step.force_change = true;
}

// The turn is drawn around 30 degrees, pi / 6, to either side of the yaw.
Vec3 get_random_acceleration(Random& random, const Movement& kind, double yaw) {
    const double side = random.chance(0.5) ? -1 : 1;
    const double strength = random.between(kind.min_accel, kind.max_accel);
    return zelk_calc_vector_components(yaw + zelk_gauss(random, pi / 6, 0.5) * side, strength);
}

// A heading that would lead out of the world is dropped: the mob halts, and its horizontal
// acceleration becomes zero.
Vec3 changeaccel(const Mob& mob, Vec3 pos, Vec3 velocity) {
    const Vec3 acceleration = get_random_acceleration(mob.zelk_rtd.random, mob.data.movement, mob.object.yaw());
    if (in_world(predict_next_block(pos, velocity, acceleration))) return acceleration;
    mob.object.set_velocity({});
    return {};
}

}  // namespace

// The first case that fits wins. The ground cases come last because they count on the position
// ahead being in the medium.
void precheck_movement(const Mob& mob, MovementState& step, Vec3 predicted, const PositionQuality& ahead) {
    if (evaluate_state(ahead, LT_GOOD_POS) || evaluate_state(ahead, LT_SAFE_EDGE_POS)) return;
    if (is_improvement(mob, step, ahead)) return;

    if (mob.body().canfly) {
        step.force_change = true;  // it has no ground to go by, and weaves its way round whatever comes
    } else if (is_drop(ahead)) {
        avoid_drop(mob, step, predicted, ahead);
    } else if (ahead.media_quality != MQ_IN_MEDIA) {
        avoid_collision(mob, step, predicted);
    } else if (evaluate_state(ahead, suboptimal_surface)) {
        // Without a good cell nothing is decided, and the mob may walk on over the mixed ground.
        head_for(mob, step, cell_around(mob, step.basepos, 1, Ground::good));
    } else if (evaluate_state(ahead, ground_contact) && ahead.surface_quality_max == SQ_WRONG) {
        leave_wrong_surface(mob, step);
    } else {
        mob.zelk_rtd.zelk_print("Unhandled suboptimal state:", ahead.tostring());
        step.force_change = true;
    }
}

void random_movement_handler(const Mob& mob, MovementState& step) {
    const bool whim =
        mob.zelk_rtd.random.chance(step.pattern.random_acceleration_change * PER_SECOND_CORRECTION_FACTOR);
    if (step.changed || !(whim || step.force_change)) return;
    step.decide_horizontal(changeaccel(mob, step.basepos, step.current_velocity));
}

}  // namespace orvane::zelk::direction_control

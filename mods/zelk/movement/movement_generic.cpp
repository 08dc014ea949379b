/*
 * Helpers that the generators share: standing still, accelerating towards a point, and predicting
 * where a mob will be. The predictions try times in tenths of a second, up to two seconds ahead.
 */
#include "zelk/movement/movement_generic.h"

#include <algorithm>

namespace orvane::zelk::movement_generic {
namespace {

constexpr int horizon_in_tenths = 20;

}  // namespace

void stand_still(const Mob& mob) {
    const double gravity = gravity_at(mob, mob.position());
    // Under gravity the falling speed is kept, or the mob would be held up anew in each step.
    mob.object.set_velocity({0, gravity == 0 ? 0 : mob.object.velocity().y, 0});
    mob.object.set_acceleration({0, gravity, 0});
}

std::optional<Vec3> last_good_position(const Mob& mob) {
    const auto& known = mob.dynamic_data.movement.last_pos_in_env;
    if (!known) return std::nullopt;
    // The node is looked up again because the world may have changed since the mob was there.
    const ContentId node = mob.zelk_rtd.map.content(to_node(mob.basepos_at(*known)));
    return environment::is_media_element(node, mob.body().environment) ? known : std::nullopt;
}

Vec3 get_accel_to(Vec3 target, const Mob& mob) {
    const Vec3 pos = mob.position();
    const double gravity = gravity_at(mob, pos);
    const double strength = mob.zelk_rtd.random.between(mob.data.movement.min_accel, mob.data.movement.max_accel);
    const Direction direction = zelk_calc_direction(pos, target);
    if (gravity == 0) return zelk_calc_vector_components_3d(direction, strength);
    return zelk_calc_vector_components(direction.xz, strength).with_y(gravity);
}

Vec3 predict_next_block(Vec3 pos, Vec3 velocity, Vec3 acceleration) {
    for (int tenths = horizon_in_tenths; tenths > 0; --tenths) {
        const Vec3 way = calc_new_pos({}, acceleration, tenths * 0.1, velocity);
        if (way.length_squared() <= 1) return pos + way;
    }
    return pos;
}

Vec3 predict_enter_next_block(const Mob& mob, Vec3 pos, Vec3 velocity, Vec3 acceleration) {
    const auto corners = environment::corner_samples(pos, mob.collisionbox());
    Vec3 way;
    for (int tenths = 1; tenths <= horizon_in_tenths; ++tenths) {
        way = calc_new_pos({}, acceleration, tenths * 0.1, velocity);
        if (std::ranges::any_of(corners, [&](Vec3 corner) { return to_node(corner + way) != to_node(corner); })) break;
    }
    return pos + way;
}

}  // namespace orvane::zelk::movement_generic

// Angles are in radians, and a yaw θ is the direction (cos θ, sin θ) in (x, z).
#pragma once

#include <cmath>
#include <numbers>

#include "platform/random.h"
#include "platform/space.h"

namespace orvane::zelk {

using std::numbers::pi;

inline double zelk_calc_distance(Vec3 a, Vec3 b) {
    return (b - a).length();
}

inline double zelk_calc_scalar_speed(double x, double z) {
    return std::sqrt(x * x + z * z);
}

inline double zelk_calc_distance_2d(Vec3 a, Vec3 b) {
    return zelk_calc_scalar_speed(b.x - a.x, b.z - a.z);
}

// From -π to π; 0 for the zero vector.
inline double zelk_calc_yaw(double x, double z) {
    return x == 0 && z == 0 ? 0 : std::atan2(z, x);
}

// A horizontal vector.
inline Vec3 zelk_calc_vector_components(double yaw, double length) {
    return {std::cos(yaw) * length, 0, std::sin(yaw) * length};
}

// A unit vector, or zero between equal points.
inline Vec3 zelk_get_direction(Vec3 from, Vec3 to) {
    const double distance = zelk_calc_distance(from, to);
    return distance > 0 ? (to - from) / distance : Vec3{};
}

struct Direction {
    double xz;  // the yaw
    double xy;  // the angle above the horizontal
};

inline Direction zelk_calc_direction(Vec3 from, Vec3 to) {
    return {zelk_calc_yaw(to.x - from.x, to.z - from.z), std::atan2(to.y - from.y, zelk_calc_distance_2d(from, to))};
}

inline Vec3 zelk_calc_vector_components_3d(Direction direction, double length) {
    return zelk_calc_vector_components(direction.xz, std::cos(direction.xy) * length)
        .with_y(std::sin(direction.xy) * length);
}

// The vertical speed to start with, in order to be `height` higher after `time` under a constant acceleration.
inline double zelk_balistic_start_speed(double height, Seconds time, double acceleration) {
    return time > 0 ? height / time - acceleration * time / 2 : 0;
}

// A bell curve with that centre and standard deviation, which ends three deviations out.
inline double zelk_gauss(Random& random, double center, double spread) {
    double sum = 0;
    for (int draw = 0; draw < 3; ++draw) sum += random.between(-1, 1);
    return center + spread * sum;
}

inline Vec3 zelk_round_pos(Vec3 pos) {
    return to_node(pos).center();
}

inline bool zelk_pos_is_zero(Vec3 pos) {
    return pos == Vec3{};
}

}  // namespace orvane::zelk

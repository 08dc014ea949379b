// Judging a position for a mob. The position is a base position: the centre of the lowest node that the mob occupies.
#pragma once

#include <array>
#include <string_view>

#include "zelk/environments/description.h"
#include "zelk/environments/env_constants.h"
#include "zelk/utils/services.h"

namespace orvane::zelk {

// The verdict on a position in one word.
enum class Suitability {
    ok,
    possible_surface,
    wrong_surface,
    drop,
    collision,
    collision_jumpable,
    in_water,
    in_air,
    below_limit,
    above_limit,
    invalid,
};

void append(std::string& text, Suitability);

// Absolute heights.
struct HeightBand {
    double min_y, max_y;
};

namespace environment {

// The four points, just inside the box's corners, at which a body is sampled.
std::array<Vec3, 4> corner_samples(Vec3 pos, const Box&);

PositionQuality pos_quality(const Services&, Vec3 pos, const Body&);

bool evaluate_state(const PositionQuality&, const LimitsTable&);

// -1 when `a` is better in some respect and worse in none, 1 when `b` is, and 0 otherwise. The centre does not count.
int compare_state(const PositionQuality& a, const PositionQuality& b);
bool same_state(const PositionQuality& a, const PositionQuality& b);

enum class JumpCheck { on, off };
Suitability pos_is_ok(const Services&, Vec3 pos, const Body&, JumpCheck = JumpCheck::on);

// The node below `pos` as a surface: ok, possible_surface or wrong_surface.
Suitability checksurface(const Services&, NodePos pos, const Environment&);

inline bool is_media_element(ContentId node, const Environment& environment) {
    return environment.media.contains(node);
}

// The heights that a flyer or swimmer keeps between at `pos`. Outside its medium any height will do.
HeightBand get_absolute_min_max_pos(const Services&, const Environment&, Vec3 pos);

// The vertical acceleration of a body in the node at `pos`.
double get_default_gravity(const Services&, Vec3 pos, const Body&);

// Whether the body fits there, however little it would like the place.
bool possible_pos(const Services&, const Body&, Vec3 pos);

bool is_jumpable_surface(std::string_view node_name);

}  // namespace environment
}  // namespace orvane::zelk

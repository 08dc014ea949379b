/*
 * Grades a position for a body from the map nodes at the corners of its collision box and at its
 * centre. pos_quality() gives detailed grades, which evaluate_state() holds against a table of
 * limits and compare_state() ranks against each other; pos_is_ok() instead stops at the first
 * objection and returns a single code. Both routes share footing() for the ground of walkers and
 * get_absolute_min_max_pos() for the height of flyers and swimmers. No result is kept between
 * calls, so the map is read afresh for every verdict.
 */
#include "zelk/environments/environment.h"

#include <algorithm>

#include "zelk/utils/generic_functions.h"

namespace orvane::zelk {

void append(std::string& text, Suitability code) {
    switch (code) {
        case Suitability::ok: text += "ok"; break;
        case Suitability::possible_surface: text += "possible_surface"; break;
        case Suitability::wrong_surface: text += "wrong_surface"; break;
        case Suitability::drop: text += "drop"; break;
        case Suitability::collision: text += "collision"; break;
        case Suitability::collision_jumpable: text += "collision_jumpable"; break;
        case Suitability::in_water: text += "in_water"; break;
        case Suitability::in_air: text += "in_air"; break;
        case Suitability::below_limit: text += "below_limit"; break;
        case Suitability::above_limit: text += "above_limit"; break;
        case Suitability::invalid: text += "invalid"; break;
    }
}

namespace environment {
namespace {

// Keeps a sample off the node boundary: a box that reaches 0.5 from a node's centre is sampled at
// 0.49, still in that node and not in its neighbour.
constexpr double sample_inset = 0.01;

// These also decide same_state(), so valid positions that differ only in their centre grades count
// as the same.
constexpr std::array compared_grades{&PositionQuality::media_quality, &PositionQuality::geometry_quality,
                                     &PositionQuality::surface_quality_min, &PositionQuality::surface_quality_max,
                                     &PositionQuality::level_quality};

// The nodes of corner_samples(), in its order. These few run several times in every think of every mob.
inline std::array<NodePos, 4> corner_nodes(Vec3 pos, const Box& box) {
    // The first and last samples are opposite corners, so between them they hold every coordinate
    // needed. Reordering corner_samples() would break this.
    const auto corners = corner_samples(pos, box);
    const NodePos high = to_node(corners.front());
    const int low_x = to_node(corners.back().x), low_z = to_node(corners.back().z);
    return {high, NodePos{high.x, high.y, low_z}, NodePos{low_x, high.y, high.z}, NodePos{low_x, high.y, low_z}};
}

inline Grade surface_grade(const Services& zelk_rtd, ContentId node, const Environment& environment) {
    if (environment.description.surfaces) {
        // Good is tested before possible, and water last: water listed as good is SQ_OK for a
        // swimmer, and becomes SQ_WATER only where neither list holds it.
        if (environment.good.contains(node)) return SQ_OK;
        if (environment.possible.contains(node)) return SQ_POSSIBLE;
    } else if (const NodeDef* def = zelk_rtd.registry.node_def(node); def && def->walkable) {
        return SQ_OK;
    }
    return zelk_rtd.water.contains(node) ? SQ_WATER : SQ_WRONG;
}

// The first corner in air or in something solid settles the grade; water can still be outdone by either.
Grade media_grade(const Services& zelk_rtd, const std::array<ContentId, 4>& corners, const Environment& environment) {
    Grade grade = MQ_IN_MEDIA;
    for (const ContentId node : corners) {
        if (is_media_element(node, environment)) continue;
        if (!zelk_rtd.water.contains(node)) return node == ContentId::air ? MQ_IN_AIR : MQ_SOLID;
        grade = MQ_IN_WATER;
    }
    return grade;
}

// The grade of the ground that a sample stands on, or Q_UNKNOWN where it has two nodes of its medium under it.
inline Grade footing(const Services& zelk_rtd, NodePos sample, ContentId node, const Environment& environment) {
    const ContentId below = zelk_rtd.map.content(sample.below());
    // A sample that is itself outside the medium still has the node below it graded, so only two
    // medium nodes in a row count as no contact.
    if (is_media_element(node, environment) && is_media_element(below, environment)) return Q_UNKNOWN;
    return surface_grade(zelk_rtd, below, environment);
}

// Needs a quality whose surface grades still have their defaults. Grades 100, 60, 0, 100 and 100
// make four contacts: GQ_PARTIAL, minimum 60, maximum 100, full contact at the centre. With no
// contact the minimum stays SQ_OK and only the maximum, left at Q_UNKNOWN, shows that there was no
// ground.
void judge_ground(PositionQuality& quality, const std::array<Grade, 5>& corners_then_center) {
    int contacts = 0;
    for (const Grade surface : corners_then_center) {
        if (surface == Q_UNKNOWN) continue;
        ++contacts;
        quality.surface_quality_min = std::min(quality.surface_quality_min, surface);
        quality.surface_quality_max = std::max(quality.surface_quality_max, surface);
    }
    quality.geometry_quality = contacts == std::ssize(corners_then_center) ? GQ_FULL
                               : contacts > 0                              ? GQ_PARTIAL
                                                                           : GQ_NONE;
    quality.surface_quality_center = corners_then_center.back();
    quality.center_geometry_quality = corners_then_center.back() == Q_UNKNOWN ? GQ_NONE : GQ_FULL;
}

Grade level_grade(const Services& zelk_rtd, Vec3 pos, const Body& body) {
    // Each corner gets its own band, as the ground below a flyer may differ in height from corner
    // to corner. The first corner outside its band settles the grade.
    for (const Vec3 corner : corner_samples(pos, body.collisionbox)) {
        const HeightBand band = get_absolute_min_max_pos(zelk_rtd, body.environment, corner);
        if (corner.y > band.max_y) return LQ_ABOVE;
        if (corner.y < band.min_y) return LQ_BELOW;
    }
    return LQ_OK;
}

Suitability as_suitability(Grade surface) {
    if (surface == Q_UNKNOWN) return Suitability::drop;
    if (surface == SQ_OK) return Suitability::ok;
    return surface == SQ_POSSIBLE ? Suitability::possible_surface : Suitability::wrong_surface;
}

}  // namespace

std::array<Vec3, 4> corner_samples(Vec3 pos, const Box& box) {
    const double high_x = pos.x + box.x2 - sample_inset, low_x = pos.x + box.x1 + sample_inset;
    const double high_z = pos.z + box.z2 - sample_inset, low_z = pos.z + box.z1 + sample_inset;
    return {{{high_x, pos.y, high_z}, {high_x, pos.y, low_z}, {low_x, pos.y, high_z}, {low_x, pos.y, low_z}}};
}

PositionQuality pos_quality(const Services& zelk_rtd, Vec3 pos, const Body& body) {
    const NodePos center = to_node(pos);
    const auto corners = corner_nodes(pos, body.collisionbox);
    std::array<ContentId, 4> nodes;
    std::ranges::transform(corners, nodes.begin(), [&](NodePos corner) { return zelk_rtd.map.content(corner); });

    PositionQuality quality{.valid = in_world(center), .media_quality = media_grade(zelk_rtd, nodes, body.environment)};
    // A flyer's ground grades keep their defaults, so geometry_quality stays Q_UNKNOWN and a table
    // that sets min_geom, without an old_state to beat, turns it down.
    if (body.canfly) {
        quality.level_quality = level_grade(zelk_rtd, pos, body);
    } else {
        std::array<Grade, 5> ground;
        for (std::size_t i = 0; i < corners.size(); ++i)
            ground[i] = footing(zelk_rtd, corners[i], nodes[i], body.environment);
        // The fifth entry is the centre, which judge_ground() reads from the back.
        ground.back() = footing(zelk_rtd, center, zelk_rtd.map.content(center), body.environment);
        judge_ground(quality, ground);
    }
    return quality;
}

bool evaluate_state(const PositionQuality& quality, const LimitsTable& limits) {
    if (!quality.valid || quality.media_quality < limits.min_media) return false;
    if (quality.center_geometry_quality < limits.min_geom_center) return false;
    // An improvement passes even below the limits that follow: with min_geom at GQ_FULL, a rise
    // from GQ_NONE to GQ_PARTIAL is enough if no other compared grade fell. The level counts only
    // through this comparison.
    if (limits.old_state && compare_state(quality, *limits.old_state) < 0) return true;
    return quality.geometry_quality >= limits.min_geom && quality.surface_quality_min >= limits.min_min_surface &&
           quality.surface_quality_max >= limits.min_max_surface &&
           quality.surface_quality_center >= limits.min_center_surface;
}

int compare_state(const PositionQuality& a, const PositionQuality& b) {
    if (a.valid != b.valid) return a.valid ? -1 : 1;
    const bool a_is_better = std::ranges::any_of(compared_grades, [&](auto grade) { return a.*grade > b.*grade; });
    const bool b_is_better = std::ranges::any_of(compared_grades, [&](auto grade) { return b.*grade > a.*grade; });
    // Gains on both sides cancel out: media 100 against 20 with geometry 60 against 100 yields 0,
    // so 0 does not mean equal.
    return b_is_better - a_is_better;
}

bool same_state(const PositionQuality& a, const PositionQuality& b) {
    return a.valid && b.valid && std::ranges::all_of(compared_grades, [&](auto grade) { return a.*grade == b.*grade; });
}

Suitability pos_is_ok(const Services& zelk_rtd, Vec3 pos, const Body& body, JumpCheck jump_check) {
    const Environment& environment = body.environment;
    const NodePos center = to_node(pos);
    if (!in_world(center)) {
        zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK: BUG!!!! checking position with invalid node");
        return Suitability::invalid;
    }

    const ContentId node = zelk_rtd.map.content(center);
    if (!is_media_element(node, environment)) {
        if (zelk_rtd.water.contains(node)) return Suitability::in_water;
        if (node == ContentId::air) return Suitability::in_air;
    }

    const auto is_blocked = [&](NodePos corner) {
        // Whatever is not of the medium blocks, so a swimmer with one corner in air collides.
        return !is_media_element(zelk_rtd.map.content(corner), environment);
    };
    if (std::ranges::any_of(corner_nodes(pos, body.collisionbox), is_blocked)) {
        // The second look has the jump check off, which ends the recursion after one level. Only a
        // plain ok above makes the obstacle jumpable; a possible_surface there leaves it a
        // collision.
        const bool jumpable =
            jump_check == JumpCheck::on && pos_is_ok(zelk_rtd, pos.above(), body, JumpCheck::off) == Suitability::ok;
        return jumpable ? Suitability::collision_jumpable : Suitability::collision;
    }

    if (!body.canfly) return as_suitability(footing(zelk_rtd, center, node, environment));
    const HeightBand band = get_absolute_min_max_pos(zelk_rtd, environment, pos);
    if (pos.y < band.min_y) return Suitability::below_limit;
    if (pos.y > band.max_y) return Suitability::above_limit;
    return checksurface(zelk_rtd, center, environment);
}

Suitability checksurface(const Services& zelk_rtd, NodePos pos, const Environment& environment) {
    return as_suitability(surface_grade(zelk_rtd, zelk_rtd.map.content(pos.below()), environment));
}

HeightBand get_absolute_min_max_pos(const Services& zelk_rtd, const Environment& environment, Vec3 pos) {
    const ContentId node = zelk_rtd.map.content(to_node(pos));
    // The band shrinks to the height itself, so the strict comparisons in level_grade() find it
    // neither above nor below.
    if (!is_media_element(node, environment)) return {pos.y, pos.y};
    // With limits of 6 and 24, a bird at height 30 whose surface distance is 10 gets 20 as ground
    // and a band of 26 to 44. In a medium other than air the base is 0, so the limits serve as
    // absolute heights.
    const double ground = node == ContentId::air ? pos.y - zelk_surface_distance(zelk_rtd, to_node(pos)) : 0;
    return {ground + environment.description.min_height_above_ground,
            ground + environment.description.max_height_above_ground};
}

double get_default_gravity(const Services& zelk_rtd, Vec3 pos, const Body& body) {
    const ContentId node = zelk_rtd.map.content(to_node(pos));
    // A flyer or swimmer outside its medium falls like any other body: a fish in air gets -9.81.
    if (body.canfly && is_media_element(node, body.environment)) return 0;
    return zelk_rtd.water.contains(node) ? -2.5 : -9.81;
}

bool possible_pos(const Services& zelk_rtd, const Body& body, Vec3 pos) {
    // With the jump check on, a blocked position could come back as collision_jumpable and pass
    // the test below.
    const Suitability code = pos_is_ok(zelk_rtd, pos, body, JumpCheck::off);
    return code != Suitability::collision && code != Suitability::invalid;
}

bool is_jumpable_surface(std::string_view node_name) {
    constexpr std::array jumpable{"default:dirt", "default:dirt_with_grass", "default:stone", "default:sand",
                                  "default:clay"};
    // Whole names are compared, so "default:stone_with_coal" does not count as stone.
    return std::ranges::count(jumpable, node_name) > 0;
}

}  // namespace environment
}  // namespace orvane::zelk

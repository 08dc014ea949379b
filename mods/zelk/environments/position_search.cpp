/*
 * Finds places near a position and moves mobs that lack room where they are. The search grades the
 * cells of square rings around the start once, all at one height, then tries tables of limits in
 * order of preference and picks at random among the cells that pass the first table that can be
 * met. The two corrections set a mob's position directly: one lifts it off the ground, the other
 * shifts it sideways by the shortest step found that gives it room.
 */
#include "zelk/environments/position_search.h"

#include <algorithm>
#include <memory_resource>
#include <vector>

#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::environment {
namespace {

struct Cell {
    Vec3 pos;
    PositionQuality quality;
};

// Once round, starting at the corner (-ring, -ring).
void walk_ring(NodePos center, int ring, auto visit) {
    NodePos cell = center + NodePos{-ring, 0, -ring};
    for (const NodePos heading : {NodePos{1, 0, 0}, NodePos{0, 0, 1}, NodePos{-1, 0, 0}, NodePos{0, 0, -1}}) {
        // Each side stops short of its last corner, where the next one starts, so no cell comes
        // twice: ring 1 has 4 * 2 = 8 cells, ring 2 has 16.
        for (int step = 0; step < 2 * ring; ++step, cell = cell + heading) visit(cell.center());
    }
}

bool has_room(const Mob& mob, Vec3 base) {
    const auto corners = corner_samples(base, mob.collisionbox());
    const NodePos low = to_node(corners.back()), high = to_node(corners.front());
    // Covers the nodes between the corners too, but only in the layer at the height of `base`.
    for (NodePos node = low; node.x <= high.x; ++node.x) {
        for (node.z = low.z; node.z <= high.z; ++node.z) {
            if (!zelk_is_walkable(mob.zelk_rtd, mob.zelk_rtd.map.content(node))) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Vec3> get_pos_same_level(const Services& zelk_rtd, Vec3 pos, int radius, const Body& body,
                                       std::initializer_list<LimitsTable> limits_in_turn) {
    constexpr std::size_t cells_of_two_rings = 24;
    alignas(Cell) std::byte on_stack[cells_of_two_rings * sizeof(Cell)];
    std::pmr::monotonic_buffer_resource arena(on_stack, sizeof on_stack);
    std::pmr::vector<Cell> cells(&arena);
    // Reserving all 24 cells (8 + 16) at once fills the buffer exactly, so a radius of up to 2
    // needs no heap; a wider search spills over.
    cells.reserve(cells_of_two_rings);
    for (int ring = 1; ring <= radius; ++ring) {
        walk_ring(to_node(pos), ring, [&](Vec3 cell) { cells.push_back({cell, pos_quality(zelk_rtd, cell, body)}); });
    }

    for (const LimitsTable& limits : limits_in_turn) {
        const auto passes = [&](const Cell& cell) { return evaluate_state(cell.quality, limits); };
        // Cells are erased only once some are known to pass, so the next table still sees them all
        // and pick() never gets an empty list.
        if (std::ranges::none_of(cells, passes)) continue;
        std::erase_if(cells, std::not_fn(passes));
        const Vec3 chosen = zelk_rtd.random.pick(cells).pos;
        zelk_rtd.dbg_zelk.environment.lvl2("ZELK: chose ", chosen, " of ", cells.size(), " places");
        return chosen;
    }
    return std::nullopt;
}

std::optional<Vec3> get_suitable_pos_same_level(const Services& zelk_rtd, Vec3 pos, int radius, const Body& body,
                                                Ground ground) {
    const auto search = [&](auto... limits) { return get_pos_same_level(zelk_rtd, pos, radius, body, {limits...}); };
    if (body.canfly) return search(LT_GOOD_FLY_POS);
    if (ground == Ground::good) return search(LT_SAFE_EDGE_POS);
    if (ground == Ground::good_or_possible) return search(LT_SAFE_POSSIBLE_EDGE_POS);
    // Possible ground is considered only when no good place is found, whereas the single table for
    // good_or_possible mixes both without preference.
    return search(LT_SAFE_EDGE_POS, LT_SAFE_POSSIBLE_EDGE_POS);
}

void fix_base_pos(Mob& mob, double center_to_bottom) {
    const Map& map = mob.zelk_rtd.map;
    const Vec3 center = mob.position();
    if (center_to_bottom <= 0.5) return;
    const NodePos center_node = to_node(center);
    if (map.content(center_node) == map.content(to_node(center.below(center_to_bottom - 0.1)))) return;

    // Through its medium, not through air alone, which would set a mob that stands in a plant on top of the plant.
    const int room = zelk_ground_distance(mob.zelk_rtd, center_node, mob.body().environment.media);
    // With 1.5 from centre to bottom and a room of 1 the lift is 1.0; with a room of 2 it is 0 and
    // the mob stays.
    const double lift = center_to_bottom - room + 0.5;
    if (lift <= 0) return;  // its feet are in something it may stand in, above the ground
    const Vec3 lifted = center.above(lift);
    mob.object.set_position(lifted);
    mob.dynamic_data.spawning.spawnpoint = lifted;
}

void step_clear_of_walls(Mob& mob) {
    constexpr double stride = 0.25;
    const Vec3 base = mob.getbasepos();
    if (has_room(mob, base)) return;

    // Its box goes on covering the place where it was, so that it never ends up beyond a wall.
    const Box& box = mob.collisionbox();
    std::optional<Vec3> shortest;
    // A shift between -x2 and -x1 keeps the old position within the box. For a box from -0.4 to
    // 0.4 the tries are -0.25, 0 and 0.25.
    for (double x = std::ceil(-box.x2 / stride) * stride; x <= -box.x1; x += stride) {
        for (double z = std::ceil(-box.z2 / stride) * stride; z <= -box.z1; z += stride) {
            const Vec3 way{x, 0, z};
            if (shortest && way.length_squared() >= shortest->length_squared()) continue;
            if (has_room(mob, base + way)) shortest = way;
        }
    }
    // If no shift gives room, the mob stays where it is.
    if (shortest) mob.object.set_position(mob.position() + *shortest);
}

}  // namespace orvane::zelk::environment

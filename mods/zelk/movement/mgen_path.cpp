/*
 * Leads a mob along a list of waypoints by giving the follow generator one point at a time as its
 * target. Each step checks whether the current point is within reach, moves on to the next if so,
 * and then lets the follow step do the moving. The points come from a stored path, from set_path,
 * or from set_target, which searches for a way to a goal. The walk record holds the path and the
 * place in it, and the movement record the target and the reach, so the two have to change
 * together.
 */
#include "zelk/movement/mgen_path.h"

#include "zelk/core/permanent_data.h"
#include "zelk/movement/mgen_follow.h"
#include "zelk/movement/movement_generic.h"

namespace orvane::zelk::p_mov_gen {
namespace {

constexpr double waypoint_reach = 0.5;

// A fight sets the mob's own record aside, and may leave it with this generator and none.
PathMovementData& walk_of(Mob& mob) {
    auto& walk = mob.dynamic_data.p_movement;
    if (!walk) walk = std::make_unique<PathMovementData>();
    return *walk;
}

Vec3 next_point(const PathMovementData& walk) {
    // The index counts from 1, so index 1 stands for the first point.
    return walk.path->at(walk.next_path_index - 1);
}

std::optional<Vec3> aim_point(const Target& target) {
    // A mob is aimed at by its base position, and a player half a node above the reported one. A
    // target without a position gives none.
    if (const Mob* other = target.object().entity<Mob>()) return other->getbasepos();
    const auto pos = target.position();
    return pos && target.object().is_player() ? pos->above(0.5) : pos;
}

void init_dynamic_data(Mob& mob, Seconds now, const PermanentData* restored) {
    PathMovementData& walk = walk_of(mob) = {};
    if (restored && restored->pathowner && restored->pathname) {
        walk.pathowner = *restored->pathowner;
        walk.pathname = *restored->pathname;
        walk.path = mob.zelk_rtd.path_data.getpoints(walk.pathowner, walk.pathname);
        const int index = restored->pathindex.value_or(0);
        // A restored index is taken only if it lies in the path and before its last point: with 5
        // points, 1 to 4 are accepted. The stored path may have changed since the index was saved.
        if (walk.path && index > 0 && index < std::ssize(*walk.path)) walk.next_path_index = index;
    }
    // This replaces the movement record and leaves it without a target, which the first callback
    // then fills in from the path.
    mgen_follow::init_dynamic_data(mob, now, restored);
}

// Takes the next waypoint as the target. False at the end of a path that does not cycle.
bool advance(Mob& mob, PathMovementData& walk, Seconds now) {
    const bool at_end = walk.next_path_index == std::ssize(*walk.path);
    // A setting made for this mob outweighs the patrol setting of its kind. On a cycling path of 4
    // points, index 4 is followed by 1.
    if (at_end && !walk.cycle_path.value_or(mob.data.patrol && mob.data.patrol->cycle_path)) return false;
    walk.next_path_index = at_end ? 1 : walk.next_path_index + 1;
    mob.dynamic_data.movement.target = next_point(walk);
    mob.dynamic_data.movement.last_next_to_target = now;  // the follow step only ever sees the point after this one
    return true;
}

void callback(Mob& mob, Seconds now) {
    DynamicData& dynamic = mob.dynamic_data;
    PathMovementData& walk = walk_of(mob);
    if (!walk.path) {
        mob.zelk_rtd.dbg_zelk.path_mov.lvl1("ZELK: ", mob.data.name, " has no path set");
        return movement_generic::stand_still(mob);
    }

    // A path set by set_path brings its own reach of 0.5; otherwise the kind's distance applies.
    const double reach = dynamic.movement.max_distance.value_or(mob.data.movement.max_distance);
    if (distance_to_next_point(mob, mob.position()) >= reach) {
        if (!dynamic.movement.target.is_set()) dynamic.movement.target = next_point(walk);
    } else if (!advance(mob, walk, now) && walk.HANDLER_end_of_path) {
        const MovementGenerator* own_generator = dynamic.current_movement_gen;
        walk.HANDLER_end_of_path(mob);
        // The handler may have removed the mob or given it another generator, and a follow step
        // would then disturb what it set up.
        if (mob.removed || dynamic.current_movement_gen != own_generator) return;
    }
    mgen_follow::callback(mob, now);
}

}  // namespace

Waypoints find_way(const Services& zelk_rtd, Vec3 from, NodePos to) {
    std::vector<Vec3> points;
    for (const NodePos node : zelk_rtd.map.find_path(to_node(from), to, way_limits)) points.push_back(node.center());
    // No way found is told by null and not by an empty list, which lets set_target fall back.
    if (points.empty()) return nullptr;
    points.front() = from;  // from a corner of its node the mob would never come within reach of the centre
    return std::make_shared<const std::vector<Vec3>>(std::move(points));
}

void set_path(Mob& mob, Waypoints path) {
    PathMovementData& walk = walk_of(mob);
    MovementData& movement = mob.dynamic_data.movement;
    // An empty path is stored as none, so that next_point can count on at least one point.
    walk.path = path && !path->empty() ? std::move(path) : nullptr;
    walk.next_path_index = 1;
    movement.target = {};
    movement.max_distance.reset();
    if (!walk.path) return;
    // The first point is where the mob stands, so it heads for the second at once. The index still
    // says 1; the next callback finds that point within reach and moves the index on to 2, the
    // same target.
    movement.target = walk.path->at(walk.path->size() > 1 ? 1 : 0);
    movement.max_distance = waypoint_reach;
}

bool set_target(Mob& mob, Target target) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const auto goal = aim_point(target);
    if (!goal) return false;
    // Stores the new goal and compares it with the old one in one go. An unmoved target keeps the
    // path and the progress on it, and spares a new search.
    if (std::exchange(walk_of(mob).lasttargetpos, goal) == goal) return true;

    Waypoints way;
    if (!zelk_rtd.switches.zelk_disable_pathfinding) way = find_way(zelk_rtd, mob.getbasepos(), to_node(*goal));
    if (!way) {
        zelk_rtd.log(LOGLEVEL_INFO, "ZELK: no pathfinding support/ no path found directly setting targetpos as path");
        // With no way to be had, the goal alone becomes a path of one point, and the mob makes
        // straight for it.
        way = std::make_shared<const std::vector<Vec3>>(1, *goal);
    }
    set_path(mob, std::move(way));
    return true;
}

void set_cycle_path(Mob& mob, std::optional<bool> cycle) {
    // An empty value hands the choice back to the patrol setting of the kind.
    walk_of(mob).cycle_path = cycle;
}

void set_end_of_path_handler(Mob& mob, void (*handler)(Mob&)) {
    walk_of(mob).HANDLER_end_of_path = handler;
}

double distance_to_next_point(const Mob& mob, Vec3 pos) {
    const PathMovementData* walk = mob.dynamic_data.p_movement.get();
    zelk_assert_backtrace(walk && walk->path, "the mob must have a path");
    // Height is left out, so a waypoint counts as reached even when the mob's centre is well above
    // it.
    return zelk_calc_distance_2d(pos, next_point(*walk));
}

MovementGenerator generator() {
    return {
        .name = "mgen_path", .init_dynamic_data = init_dynamic_data, .callback = callback, .set_target = set_target};
}

}  // namespace orvane::zelk::p_mov_gen

#include "engine/objects/physics.h"

#include <optional>
#include <span>

#include "engine/items/content_registry.h"
#include "engine/map/voxel_map.h"
#include "engine/objects/node_shape.h"

namespace orvane::engine {
namespace {

using Axis = double Vec3::*;
using Obstacles = std::span<const Bounds>;

// An overlap of less than this is a touch, so that rounding never lets a body into a node.
constexpr double slack = 1e-6;

// These bound the work of a move, whatever the game asks for.
constexpr double max_way = 128;
constexpr double max_extent = 8;

// A body that has sunk no deeper than this into the ground is taken to stand on it, and slips out of a wall or ceiling.
constexpr double max_sunk = 0.5;

// A box without width would slip through the seam between two nodes.
Bounds shape_of(const Box& collisionbox) {
    constexpr double min_size = 100 * slack;
    const Bounds box = Bounds::of(collisionbox);
    const Vec3 min = Bounds::cube(max_extent).clamp(box.min), max = Bounds::cube(max_extent).clamp(box.max);
    return {min, highest(max, min + Vec3{min_size, min_size, min_size})};
}

bool spans(const Bounds& obstacle, Vec3 pos, Axis axis) {
    return pos.*axis > obstacle.min.*axis + slack && pos.*axis < obstacle.max.*axis - slack;
}

bool holds(const Bounds& obstacle, Vec3 pos) {
    return spans(obstacle, pos, &Vec3::y) && spans(obstacle, pos, &Vec3::x) && spans(obstacle, pos, &Vec3::z);
}

const Bounds* obstacle_at(Obstacles obstacles, Vec3 pos) {
    const auto found = std::ranges::find_if(obstacles, [pos](const Bounds& each) { return holds(each, pos); });
    return found != obstacles.end() ? &*found : nullptr;
}

// Moves `pos` along an axis to `goal`, or to the first face on the way: true if it got there. An obstacle that holds
// the body already lets it out.
template <Axis axis>
bool sweep(Obstacles obstacles, Vec3& pos, double goal) {
    constexpr Axis across = axis == &Vec3::x ? &Vec3::y : &Vec3::x, beside = axis == &Vec3::z ? &Vec3::y : &Vec3::z;
    const double start = pos.*axis;
    if (goal == start) return true;
    double end = goal;
    for (const Bounds& obstacle : obstacles) {
        if (!spans(obstacle, pos, across) || !spans(obstacle, pos, beside)) continue;
        if (goal > start) {
            if (start <= obstacle.min.*axis + slack) end = std::min(end, obstacle.min.*axis);
        } else if (start >= obstacle.max.*axis - slack) {
            end = std::max(end, obstacle.max.*axis);
        }
    }
    pos.*axis = end;
    return end == goal;
}

// Raises `pos` to the lowest height at which `ahead` is free, if that is within `top` and nothing is in the way.
bool climb(Obstacles obstacles, Vec3& pos, Vec3 ahead, double top) {
    while (const Bounds* obstacle = obstacle_at(obstacles, ahead)) {
        ahead.y = obstacle->max.y;
        if (ahead.y > top + slack) return false;
    }
    Vec3 raised = pos;
    if (ahead.y <= pos.y || !sweep<&Vec3::y>(obstacles, raised, ahead.y)) return false;
    pos = raised;
    return true;
}

// The free place nearest to `origin`, at most `max_sunk` away on each axis, that leaving a few obstacles leads to.
std::optional<Vec3> way_out(Obstacles obstacles, Vec3 origin, Vec3 pos, int exits_left = 3) {
    const Bounds* obstacle = obstacle_at(obstacles, pos);
    if (!obstacle) return pos;
    if (exits_left == 0) return std::nullopt;

    std::optional<Vec3> nearest;
    for (const Axis axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        for (const double face : {obstacle->min.*axis, obstacle->max.*axis}) {
            if (std::abs(face - origin.*axis) > max_sunk + slack) continue;
            Vec3 outside = pos;
            outside.*axis = face;
            const auto found = way_out(obstacles, origin, outside, exits_left - 1);
            if (found && (!nearest || (*found - origin).length() < (*nearest - origin).length())) nearest = found;
        }
    }
    return nearest;
}

// A horizontal move that takes the steps in its way, up to the height `top`.
template <Axis axis>
void walk(Obstacles obstacles, Body& body, Vec3& way, double top) {
    const double goal = body.pos.*axis + way.*axis;
    while (!sweep<axis>(obstacles, body.pos, goal)) {
        Vec3 ahead = body.pos;
        ahead.*axis += std::copysign(2 * slack, way.*axis);
        if (!climb(obstacles, body.pos, ahead, top)) {
            body.velocity.*axis = way.*axis = 0;
            return;
        }
        if (body.velocity.y < 0) body.velocity.y = way.y = 0;
    }
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.y < b.max.y && b.min.y < a.max.y && a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z &&
           b.min.z < a.max.z;
}

// Cuts from the room all that lies beyond the obstacle's face on this axis, if the body is before such a face.
bool cut(Bounds& room, const Bounds& obstacle, Vec3 pos, Axis axis) {
    if (pos.*axis >= obstacle.max.*axis - slack) {
        room.min.*axis = obstacle.max.*axis;
    } else if (pos.*axis <= obstacle.min.*axis + slack) {
        room.max.*axis = obstacle.min.*axis;
    } else {
        return false;
    }
    return true;
}

// Of the obstacles that a body stands on, the one that will carry it furthest.
const Bounds* floor_under(Obstacles obstacles, const Body& body) {
    const auto lead = [&body](const Bounds& floor) {
        return (floor.min.x + floor.max.x) * body.velocity.x + (floor.min.z + floor.max.z) * body.velocity.z;
    };
    const Bounds* best = nullptr;
    for (const Bounds& each : obstacles) {
        if (each.max.y != body.pos.y || !spans(each, body.pos, &Vec3::x) || !spans(each, body.pos, &Vec3::z)) continue;
        if (!best || lead(each) > lead(*best)) best = &each;
    }
    return best;
}

void survey_room(Obstacles obstacles, Bounds room, Body& body) {
    const Bounds* floor = floor_under(obstacles, body);
    body.grounded = floor != nullptr;
    if (floor) {
        constexpr Vec3 margin{2 * slack, 0, 2 * slack};
        room = room.within({(floor->min + margin).with_y(body.pos.y), (floor->max - margin).with_y(room.max.y)});
    }
    for (const Bounds& obstacle : obstacles) {
        if (!overlap(room, obstacle)) continue;
        const auto cut_along = [&](Axis axis) { return cut(room, obstacle, body.pos, axis); };
        if (!cut_along(&Vec3::y) && !cut_along(&Vec3::x) && !cut_along(&Vec3::z)) room = nowhere;
    }
    body.room = room;
}

}  // namespace

void Physics::move(Body& body, Vec3 way, const Box& collisionbox, double stepheight) {
    const Bounds shape = shape_of(collisionbox);
    stepheight = std::clamp(stepheight, 0.0, max_extent);

    // Axes are swept one after the other, which follows a straight line only over a node or so.
    const double longest = std::max({std::abs(way.x), std::abs(way.y), std::abs(way.z)});
    int strides = 1;
    if (longest > 1) {
        strides = static_cast<int>(std::ceil(std::min(longest, max_way)));
        way = way / (longest > max_way ? longest : strides);
    }
    do {
        advance(body, way, shape, stepheight);
    } while (--strides > 0 && way != Vec3{});
    survey_room(obstacles_, surveyed_, body);
}

int Physics::reach(const Box& collisionbox, double stepheight) {
    const Bounds shape = shape_of(collisionbox);
    const Vec3 extent = highest(shape.min * -1, shape.max.above(std::clamp(stepheight, 0.0, max_extent)));
    constexpr int stride_and_rounding = 2;
    return to_node(std::max({extent.x, extent.y, extent.z}) + max_sunk) + stride_and_rounding;
}

// One stride. A blocked axis is taken out of `way`.
void Physics::advance(Body& body, Vec3& way, const Bounds& shape, double stepheight) {
    Bounds path = Bounds::between(body.pos, body.pos + way);
    path.max.y += stepheight;
    gather_obstacles(path, shape);

    if (way.y < 0 && obstacle_at(obstacles_, body.pos)) {
        constexpr Bounds leeway = Bounds::cube(max_sunk);
        gather_obstacles({path.min + leeway.min, path.max + leeway.max}, shape);
        if (!climb(obstacles_, body.pos, body.pos, body.pos.y + max_sunk)) {
            body.pos = way_out(obstacles_, body.pos, body.pos).value_or(body.pos);
        }
        body.velocity.y = way.y = 0;
    } else if (!sweep<&Vec3::y>(obstacles_, body.pos, body.pos.y + way.y)) {
        body.velocity.y = way.y = 0;
    }

    const double top = body.pos.y + stepheight;
    walk<&Vec3::x>(obstacles_, body, way, top);
    walk<&Vec3::z>(obstacles_, body, way, top);
}

void Physics::gather_obstacles(const Bounds& path, const Bounds& shape) {
    const Area area = Bounds{path.min + shape.min, path.max + shape.max}.nodes();
    constexpr Bounds cube = Bounds::cube(0.5);
    surveyed_ = {area.min.center() + cube.min - shape.min, area.max.center() + cube.max - shape.max};

    // The node's own face comes first in each sum, so that equal faces give equal results.
    const auto grown = [&shape](NodePos pos, const Bounds& box) {
        return Bounds{pos.center() + box.min - shape.max, pos.center() + box.max - shape.min};
    };
    obstacles_.clear();
    for_each_pos(area, [&](NodePos pos) {
        const ContentId id = map_.content(pos);
        if (id == ContentId::air) return;
        const NodeTraits traits = registry_.traits(id);
        if (!traits.walkable && id != ContentId::ignore) return;
        if (!traits.has_boxes) return obstacles_.push_back(grown(pos, cube));

        const std::size_t first = obstacles_.size();
        append_node_boxes(*registry_.node_def(id), map_.get_node(pos).param2, obstacles_);
        for (Bounds& box : std::span(obstacles_).subspan(first)) box = grown(pos, box);
    });
}

}  // namespace orvane::engine

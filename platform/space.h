// Positions and boxes. Node centres lie on whole coordinates and y is up.
// A yaw θ is the direction (cos θ, sin θ) in (x, z).
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

using Seconds = double;

// The largest coordinate of a node.
inline constexpr int world_limit = 31000;

// A point or a direction, in nodes.
struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec3 above(double height = 1) const { return {x, y + height, z}; }
    constexpr Vec3 below(double depth = 1) const { return {x, y - depth, z}; }
    constexpr Vec3 with_y(double new_y) const { return {x, new_y, z}; }
    constexpr double length_squared() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(length_squared()); }
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

// The place of one node.
struct NodePos {
    int x = 0, y = 0, z = 0;

    constexpr NodePos operator+(NodePos other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr NodePos operator-(NodePos other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr NodePos operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr auto operator<=>(const NodePos&) const = default;

    constexpr NodePos above(int height = 1) const { return {x, y + height, z}; }
    constexpr NodePos below(int depth = 1) const { return {x, y - depth, z}; }
    constexpr Vec3 center() const { return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)}; }
};

// floor(c + 0.5). Whatever is not finite or lies outside the world gives the first coordinate beyond its edge.
constexpr int to_node(double coordinate) {
    constexpr int beyond = world_limit + 1;
    if (!(coordinate > -beyond)) return -beyond;
    if (coordinate > beyond) return beyond;
    const double shifted = coordinate + 0.5;
    const int truncated = static_cast<int>(shifted);
    return truncated - (shifted < truncated);
}

// The node that holds a point.
constexpr NodePos to_node(Vec3 pos) {
    return {to_node(pos.x), to_node(pos.y), to_node(pos.z)};
}

constexpr bool in_world(NodePos pos) {
    constexpr auto inside = [](int c) { return c >= -world_limit && c <= world_limit; };
    return inside(pos.x) && inside(pos.y) && inside(pos.z);
}

constexpr bool in_world(Vec3 pos) {
    return in_world(to_node(pos));
}

// A box relative to an object's position or a node's centre: {x1, y1, z1, x2, y2, z2}.
struct Box {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;

    constexpr Box operator*(double f) const { return {x1 * f, y1 * f, z1 * f, x2 * f, y2 * f, z2 * f}; }
    constexpr bool operator==(const Box&) const = default;
};

inline constexpr Box full_node_box{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5};

// The nodes from `min` to `max`, both included.
struct Area {
    NodePos min, max;

    static constexpr Area around(NodePos center, int radius) {
        const NodePos reach{radius, radius, radius};
        return {center - reach, center + reach};
    }

    constexpr bool contains(NodePos pos) const {
        return pos.x >= min.x && pos.x <= max.x && pos.y >= min.y && pos.y <= max.y && pos.z >= min.z && pos.z <= max.z;
    }

    constexpr NodePos size() const { return max - min + NodePos{1, 1, 1}; }

    constexpr std::int64_t volume() const {
        const NodePos edge = size();
        return edge.x > 0 && edge.y > 0 && edge.z > 0 ? std::int64_t{edge.x} * edge.y * edge.z : 0;
    }

    // Where a contained node lies in a flat list of the area, in which x runs fastest, then y, then z.
    constexpr std::size_t index(NodePos pos) const {
        const NodePos edge = size(), offset = pos - min;
        return (static_cast<std::size_t>(offset.z) * edge.y + offset.y) * edge.x + offset.x;
    }
};

// A position's text form, "(1,2,3)".
void append(std::string& text, Vec3 pos);
void append(std::string& text, NodePos pos);

// "x,y,z" as a person types a position, with finite numbers. It may lie outside the world.
std::optional<Vec3> parse_position(std::string_view text);

// The horizontal facing nearest to a direction: 0 is +z, 1 is +x, 2 is -z, 3 is -x.
int dir_to_facedir(Vec3 direction);

}  // namespace orvane

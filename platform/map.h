#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/space.h"

namespace orvane {

// A copy of an area's content, for building something large with one read and one write.
struct VoxelBuffer {
    Area area;
    std::vector<ContentId> data;  // by Area::index()
};

// The plain sum of `octaves` layers of Perlin noise, each within -1..1 and weighted 1, p, p², ...
struct NoiseParams {
    int seed_offset = 0;  // added to the world's seed
    int octaves = 1;
    double persistence = 0.5;
    double scale = 100;  // nodes across the coarsest layer's features
};

struct PathLimits {
    int search_distance = 0;  // how far the way may leave the box between its two ends
    int max_jump = 0;
    int max_drop = 0;
};

// The nodes of the world. Where the map is not loaded it reads as "ignore" and a write does nothing.
class Map {
public:
    virtual ~Map() = default;

    virtual Node get_node(NodePos) const = 0;

    // The same without param2, for hot paths.
    virtual ContentId content(NodePos) const = 0;

    // Clears the metadata and runs the new node's construction.
    virtual void set_node(NodePos, Node) = 0;
    void remove_node(NodePos pos) { set_node(pos, {ContentId::air}); }

    // Keeps the metadata and runs nothing.
    virtual void swap_node(NodePos, Node) = 0;

    // Lets loose nodes at and around a position fall, and attached ones without support drop as items.
    // Digging and placing do so by themselves; set_node() does not.
    virtual void check_for_falling(NodePos) = 0;

    // The light level, 0 to 15, now or at another time of day. Absent where the map is not loaded.
    virtual std::optional<int> light(NodePos, std::optional<double> time_of_day = std::nullopt) = 0;

    // A node's metadata texts. One that is not set is empty, and setting the empty text removes it.
    // The text under "formspec" is the form that a right-click opens; "${key}" in it stands for the text under `key`.
    virtual std::string meta(NodePos, std::string_view key) const = 0;
    virtual void set_meta(NodePos, std::string_view key, std::string_view text) = 0;

    // In the order of Area::index().
    virtual std::vector<NodePos> find_nodes(const Area&, const NodeSet&) const = 0;

    // Whether the cube of that radius, its centre included, holds one of the nodes.
    virtual bool has_node_near(NodePos center, int radius, const NodeSet&) const = 0;

    virtual VoxelBuffer read_voxels(const Area&) const = 0;

    // Writes the cells that differ from the map, "ignore" apart. They lose param2 and metadata; nothing is constructed.
    virtual void write_voxels(const VoxelBuffer&) = 0;

    // A walkable way that begins with `from` and ends with `to`; empty when there is none.
    virtual std::vector<NodePos> find_path(NodePos from, NodePos to, const PathLimits&) const = 0;

    virtual double noise_2d(const NoiseParams&, double x, double z) const = 0;
    virtual double noise_3d(const NoiseParams&, Vec3 pos) const = 0;
};

// An engine that knows its terrain's heights may offer this; the game scans the column otherwise.
class SurfaceQuery {
public:
    virtual ~SurfaceQuery() = default;

    // The y of the first air above ground, at most `height` above `base`.
    virtual std::optional<int> surface(NodePos base, int height) const = 0;
};

}  // namespace orvane

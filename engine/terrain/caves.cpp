/*
 * Hollows out caves in a chunk whose ground has already been laid. carve_caves picks the storeys
 * that may reach the chunk, and carve_storey samples a Section at the lattice's columns, lets
 * interpolate_square blend between them and clears each column from just above its floor up to a
 * ceiling held down by cave_limit.
 */
#include "engine/terrain/caves.h"

#include <algorithm>
#include <cmath>

#include "engine/terrain/lattice.h"

namespace orvane::engine {
namespace {

constexpr int storey_spacing = 26;
constexpr int floor_swing = 24;  // how far a floor strays from its storey's level
constexpr int max_headroom = 14;
constexpr int min_headroom = 2;

constexpr NoiseParams floor_noise{.seed_offset = 1, .scale = 150};
constexpr NoiseParams tunnel_noise{.seed_offset = 2, .octaves = 2, .persistence = 0.4, .scale = 110};
constexpr NoiseParams hall_noise{.seed_offset = 3, .octaves = 3, .persistence = 0.45, .scale = 75};

constexpr double tunnel_width = 0.065;  // tunnels follow the lines where their noise is 0
constexpr double hall_threshold = 0.36;

// One storey at one column.
struct Section {
    double floor = 0, tunnel = 0, hall = 0;

    // blend needs these three operators, so a new field has to be added to the first two or
    // interpolation drops it.
    Section operator+(const Section& o) const { return {floor + o.floor, tunnel + o.tunnel, hall + o.hall}; }
    Section operator*(double f) const { return {floor * f, tunnel * f, hall * f}; }
    Section operator-(const Section& o) const { return *this + o * -1; }

    // The square root makes walls steep and ceilings round. Where the hall noise is lowest, tunnels pinch out.
    int headroom() const {
        // On a tunnel's centre line this is 1, which gives a headroom of 6, the root of 36. With
        // the hall noise at -0.5 it falls to 0.4, and the root of 14.4 is cut to 3.
        const double in_tunnel = 1 - std::abs(tunnel) / tunnel_width + std::min(hall + 0.3, 0.0) * 3;
        const double height_squared = std::max(in_tunnel * 36, (hall - hall_threshold) * 260);
        return height_squared > 0 ? std::min(static_cast<int>(std::sqrt(height_squared)), max_headroom) : 0;
    }
};

// The highest y that may be hollow. Beside water, the neighbour's bed counts too.
int cave_limit(const GroundMap& map, int x, int z) {
    const Column& column = map.at(x, z);
    // The map's margin supplies the neighbours of columns at the chunk's edge.
    const int lowest_neighbor =
        std::min({map.at(x - 1, z).ground, map.at(x + 1, z).ground, map.at(x, z - 1).ground, map.at(x, z + 1).ground});
    const int limit = column.ground - column.cave_roof;
    return lowest_neighbor < water_level ? std::min(limit, lowest_neighbor - 1) : limit;
}

void carve_storey(Canvas& canvas, const GroundMap& map, std::uint64_t seed, int level) {
    const auto sample = [&](int x, int z) {
        return Section{level + floor_swing * noise_2d(seed, floor_noise, x, z), noise_2d(seed, tunnel_noise, x, z),
                       noise_2d(seed, hall_noise, x, z)};
    };
    const auto carve = [&](int x, int z, const Section& section) {
        const int headroom = section.headroom();
        if (headroom < min_headroom) return;
        const int floor = to_node(section.floor);
        const int top = std::min(floor + headroom, cave_limit(map, x, z));
        // The limit may have cut the headroom, so it is tested again: floor 10 and limit 11 leave
        // one node, and nothing is carved.
        if (top - floor >= min_headroom) canvas.fill_column(x, z, floor + 1, top, ContentId::air);
    };
    interpolate_square<chunk_size>(canvas.area.min.x, canvas.area.min.z, sample, carve);
}

}  // namespace

void carve_caves(Canvas& canvas, const GroundMap& map, std::uint64_t seed) {
    const int lowest_level = canvas.area.min.y - floor_swing - max_headroom;
    const int highest_level = std::min(canvas.area.max.y, map.highest) + floor_swing;
    // Division rounds towards zero. From -70 it starts at storey -2, since -3 at level -78 lies
    // too low to reach the chunk; from 30 it starts at level 26, one storey more than needed,
    // which fill_column clips.
    for (int storey = lowest_level / storey_spacing; storey * storey_spacing <= highest_level; ++storey) {
        // The seed depends on the storey and not on the chunk, so caves run on across chunk
        // borders.
        carve_storey(canvas, map, hash_at(seed, 0, storey, 1), storey * storey_spacing);
    }
}

}  // namespace orvane::engine

/*
 * Cuts a chunk near sea level into squares, draws random columns in each and hands them to the
 * caller's rule, which decides what to plant. The two finders serve such rules: find_ground scans
 * a column from the top down, and find_planting_spot builds on it to give the node above, if that
 * may be replaced.
 */
#include "default/mapgen/scatter.h"

#include "default/placing.h"

namespace orvane::default_ {
namespace {

constexpr int highest_ground = 30;

bool in_surface_band(const Area& chunk) {
    return chunk.max.y >= 2 && chunk.min.y <= 0;
}

}  // namespace

void scatter(const Map& map, const Area& chunk, std::uint64_t seed, const Scatter& plant,
             const std::function<void(int x, int z, Random&)>& rule) {
    if (!in_surface_band(chunk)) return;
    const int edge = plant.division;
    // The x extent sets the count for z too, so the chunk must be square. With x from -32 to 47
    // and an edge of 16, 79 / 16 + 1 gives 5 divisions.
    const int divisions = (chunk.max.x - chunk.min.x) / edge + 1;
    for (int i = 0; i < divisions; ++i) {
        for (int k = 0; k < divisions; ++k) {
            const int x0 = chunk.min.x + i * edge, z0 = chunk.min.z + k * edge;
            // With meadow_density, noise of 0.5 gives 1.125 and so 2 tries, while noise of -0.5
            // gives -1.125, floored to -2, and so -1: the loop below then runs no tries.
            const int tries = static_cast<int>(std::floor(plant.density(map.noise_2d(plant.noise, x0, z0)))) + 1;
            Random random(seed + plant.seed_offset);
            for (int attempt = 0; attempt < tries; ++attempt) {
                const int x = random.range(x0, x0 + edge);
                const int z = random.range(z0, z0 + edge);
                rule(x, z, random);
            }
        }
    }
}

std::optional<NodePos> find_ground(const Map& map, int x, int z) {
    for (NodePos pos{x, highest_ground, z}; pos.y >= 0; --pos.y) {
        if (map.content(pos) != ContentId::air) return pos;
    }
    return std::nullopt;
}

std::optional<NodePos> find_planting_spot(Host& host, int x, int z) {
    const auto ground = find_ground(host.map(), x, z);
    // The ground test must come first, as a column of nothing but air has no node to look above.
    if (!ground || !is_buildable_to(host, ground->above())) return std::nullopt;
    return ground->above();
}

}  // namespace orvane::default_

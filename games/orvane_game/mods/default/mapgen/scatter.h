// Scattering plants over a new chunk. The seed alone decides where the tries fall, and noise how many there are.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/host.h"

namespace orvane::default_ {

struct Scatter {
    NoiseParams noise;
    double (*density)(double noise);  // a division gets floor(density) + 1 tries
    int division = 16;                // the edge of the squares that the chunk is cut into
    std::uint64_t seed_offset = 1;    // added to the chunk's seed
};

// Dense in patches and thin elsewhere, as grass and flowers grow.
constexpr double meadow_density(double noise) {
    return 9 * noise * noise * noise;
}

// Gives `rule` the column of every try, and the generator for its own draws. Only chunks at sea level get any.
void scatter(const Map&, const Area& chunk, std::uint64_t seed, const Scatter&,
             const std::function<void(int x, int z, Random&)>& rule);

// The highest node of a column between y = 30 and 0 that is not air. Plants, liquids and "ignore" count.
std::optional<NodePos> find_ground(const Map&, int x, int z);

// The node on a column's ground, if a plant may take its place.
std::optional<NodePos> find_planting_spot(Host&, int x, int z);

}  // namespace orvane::default_

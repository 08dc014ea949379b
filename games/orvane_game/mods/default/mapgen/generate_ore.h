#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace orvane::default_ {

struct OreScatter {
    std::string name;
    std::string wherein;
    double chunks_per_volume = 0;  // clusters per node, from 0 to 1
    int chunk_size = 1;            // the edge of a cluster's cube, at most the area's width and depth
    int ore_per_chunk = 1;         // from 1 to the number of cells in that cube
    int height_min = -world_limit;
    int height_max = world_limit;
};

// Scatters an ore node by node. Deprecated in favour of Registry::register_ore(), and says so in the log.
// Arguments outside their limits give an error line and change nothing.
void generate_ore(Host&, const OreScatter&, const Area&, std::uint64_t seed);

}  // namespace orvane::default_

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/terrain/canvas.h"
#include "platform/random.h"

namespace orvane::engine {

// The registered ores, scattered in clusters through their host nodes.
class Ores {
public:
    Ores(Registry&, std::span<const OreDef>);

    // Adds to `chunk.param2` what goes with the nodes it paints. `all_air` spares the search for other hosts.
    void scatter(Canvas&, GeneratedChunk& chunk, std::uint64_t seed, bool all_air) const;

private:
    // An ore in one range of heights.
    struct Band {
        ContentId ore, host;
        std::uint8_t param2;
        int scarcity, count, size;
        int min_y, max_y;

        void scatter(Canvas&, GeneratedChunk&, Random) const;
    };

    std::vector<Band> bands_;
};

}  // namespace orvane::engine

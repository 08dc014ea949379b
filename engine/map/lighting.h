#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/map/chunk_table.h"
#include "engine/map/light_channel.h"
#include "engine/map/sky.h"

namespace orvane::engine {

// The level that a light byte has at a time of day.
int light_level(std::uint8_t light, double time_of_day);

// The light of the loaded map, which depends on its nodes and the sky, and on nothing that happened before.
// Changes are only noted, so that settle() deals with many at once.
class Lighting {
public:
    Lighting(const ContentRegistry&, Sky, const ChunkTable&);

    void node_changed(Cell, ContentId from, ContentId to);

    // The chunk is new, or much of it is.
    void chunk_changed(ChunkPos);
    void chunk_removed(ChunkPos);

    void settle() {
        if (!pending_.empty()) settle_pending();
    }

private:
    struct Pending {
        bool whole = false;
        std::bitset<side_count> faces;
        std::vector<Cell> edits;
    };

    // By z and x within a chunk: how many nodes of the column lie below the reach of direct sun.
    using ShadeHeights = std::array<std::array<std::uint8_t, chunk_size>, chunk_size>;

    void settle_pending();
    void look_at_sky(ChunkPos);
    void doubt_neighbors_of(ChunkPos);
    void doubt_face(Chunk&, int side);
    void light_afresh(Chunk&);
    ShadeHeights shade_from_above(Chunk&) const;
    void cast_sun(Block&, ShadeHeights&) const;
    void light_edge_of_shade(Chunk&, const ShadeHeights&);
    void light_lamps(Block&);

    const ContentRegistry& registry_;
    const Sky sky_;
    const ChunkTable& chunks_;
    LightChannel<LightPart::sun> sun_;
    LightChannel<LightPart::lamp> lamp_;
    std::map<ChunkPos, Pending> pending_;  // of loaded chunks only
};

}  // namespace orvane::engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/chunk_pos.h"
#include "platform/registry.h"

namespace orvane::engine {

enum class TerrainKind { hills, flat };
inline constexpr std::string_view terrain_names[] = {"hills", "flat"};  // by TerrainKind

// The nodes of a new chunk. One of these is used again and again, so that generating allocates nothing.
struct GeneratedChunk {
    std::vector<ContentId> content;                        // by Area::index() of the chunk's area
    std::vector<std::pair<NodePos, std::uint8_t>> param2;  // where it is not 0
};

// The shape of a world. A chunk depends on the seed and its position alone, never on what was generated before.
class Terrain {
public:
    virtual ~Terrain() = default;

    // Ground, water, caves, trees and ores.
    virtual void generate(ChunkPos, GeneratedChunk&) = 0;

    // The lowest y in a column that lies above ground and water: what light assumes where no chunk is known.
    virtual int sky_level(int x, int z) const = 0;

    // Where new players stand: the free node above grass near the origin.
    virtual NodePos start_point() const = 0;
};

// Call it once the mods have loaded. A "mapgen_…" alias that no mod registered generates as air.
std::unique_ptr<Terrain> make_terrain(TerrainKind, std::uint64_t seed, Registry&, std::span<const OreDef> ores);

// The seed that generated-chunk callbacks are handed.
std::uint64_t chunk_seed(std::uint64_t world_seed, ChunkPos);

}  // namespace orvane::engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/items/content_registry.h"
#include "engine/map/chunk_table.h"
#include "engine/terrain/terrain.h"

namespace orvane::engine {

// The bytes of a chunk's blocks by number; none for a chunk that was never generated. It throws if they are damaged.
using StoredBlocks = std::function<std::vector<std::string>(ChunkPos)>;

// What lies above the loaded map, as far as direct sun is concerned: the stored chunks, up to the first that was never
// generated, and from there the bare terrain. So a roof gives shade, and a shaft light, also while out of view.
class Sky {
public:
    Sky(ContentRegistry& registry, const Terrain& terrain, StoredBlocks stored)
        : registry_(registry), terrain_(terrain), stored_(std::move(stored)) {}

    // The columns in which direct sun arrives at the top of a chunk.
    Columns sunny_columns(ChunkPos) const;

private:
    bool shade_by_stored(ChunkPos, Columns& sunny) const;
    void shade_by_terrain(ChunkPos, Columns& sunny) const;

    ContentRegistry& registry_;
    const Terrain& terrain_;
    StoredBlocks stored_;
};

}  // namespace orvane::engine

/*
 * Builds a terrain generator with its own small registry, so that tests can read generated nodes
 * without a server. Asking for a node finds its chunk, generates that chunk if it is new, and
 * reads from the cached copy.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/items/content_registry.h"
#include "engine/terrain/materials.h"
#include "engine/terrain/terrain.h"

namespace orvane::test {

// A terrain on its own, read node by node. Its chunks are generated on first use.
class TerrainKit {
public:
    TerrainKit(engine::TerrainKind kind, std::uint64_t seed, const std::vector<OreDef>& ores = {})
        : materials(with_materials(registry)), terrain(engine::make_terrain(kind, seed, registry, ores)) {}

    const engine::GeneratedChunk& chunk(engine::ChunkPos pos) {
        // A std::map keeps its elements in place, so a returned chunk reference stays valid while
        // further chunks are added.
        const auto [entry, is_new] = chunks_.try_emplace(pos);
        if (is_new) terrain->generate(pos, entry->second);
        return entry->second;
    }

    ContentId at(NodePos pos) {
        const auto chunk_pos = engine::ChunkPos::of(pos);
        return chunk(chunk_pos).content[chunk_pos.area().index(pos)];
    }

    // Declaration order matters: the registry takes the guard, and the materials must be
    // registered before make_terrain() reads the registry.
    engine::CallbackGuard guard{[](auto, auto) {}};
    engine::ContentRegistry registry{guard};
    const engine::Materials materials;
    const std::unique_ptr<engine::Terrain> terrain;

private:
    // Returns its argument so that registration can happen inside the constructor's initializer
    // list.
    static Registry& with_materials(Registry& registry) {
        for (const std::string name :
             {"stone", "dirt", "dirt_with_grass", "sand", "gravel", "water_source", "desert_sand", "desert_stone",
              "tree", "leaves", "apple", "jungletree", "jungleleaves", "junglegrass"}) {
            registry.register_node({.name = "kit:" + name});
            registry.register_alias("mapgen_" + name, "kit:" + name);
        }
        return registry;
    }

    std::map<engine::ChunkPos, engine::GeneratedChunk> chunks_;
};

}  // namespace orvane::test

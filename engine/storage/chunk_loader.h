#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event_handlers.h"
#include "engine/core/log.h"
#include "engine/map/voxel_map.h"
#include "engine/objects/object_store.h"
#include "engine/storage/world_store.h"

namespace orvane::engine {

// Moves chunks, with their entities, between the store and the running world.
class ChunkLoader {
public:
    ChunkLoader(WorldStore&, Terrain&, VoxelMap&, ObjectStore&, EventHandlers&, Log&, int view_range);

    // Loads or generates the chunks in view of these places, and unloads all others.
    // A chunk that cannot be read is reported and stays unloaded, so nothing ever overwrites it.
    void keep_around(std::span<const Vec3> viewers);

    // Puts whatever has changed in the loaded chunks into the store.
    void store_changes();

    // A line for the operator each time that a damaged chunk is met, since the last call.
    std::vector<std::string> take_damage_reports() { return std::exchange(damage_reports_, {}); }

    // The chunks met damaged since the loader was made.
    std::size_t damaged_chunks() const { return damaged_.size(); }

private:
    // The chunks from `min` to `max`.
    struct View {
        ChunkPos min, max;

        bool operator==(const View&) const = default;
    };

    struct Arrival {
        ChunkPos pos;
        bool is_new = false;
        std::string entities;
    };

    View view_from(Vec3) const;
    std::set<ChunkPos> chunks_in_view() const;

    void unload_all_but(const std::set<ChunkPos>& wanted);
    void load(std::span<const ChunkPos> wanted);
    Arrival add_to_map(ChunkPos, GeneratedChunk& scratch);
    void activate(const Arrival&);
    void give_up(ChunkPos, const std::exception&);

    void store_entities(ChunkPos, std::string_view bytes);
    void store_blocks(ChunkPos);

    WorldStore& store_;
    Terrain& terrain_;
    VoxelMap& map_;
    ObjectStore& objects_;
    EventHandlers& events_;
    Log& log_;
    int view_range_;

    std::vector<View> views_;
    std::map<ChunkPos, std::size_t> loaded_;  // with a hash of the entities that the store has for each
    std::set<ChunkPos> unreadable_;           // tried again once they have been out of view
    std::set<ChunkPos> damaged_;
    std::vector<std::string> damage_reports_;
};

}  // namespace orvane::engine
